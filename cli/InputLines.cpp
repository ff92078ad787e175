// Reading input lines with any of the three endings.
#include "cli/InputLines.h"

#include <unistd.h>

#include <iostream>
#include <istream>

// Reads byte by byte; a last line without an ending still counts, but an empty rest is the end of
// input. Only std::cin itself on a terminal counts as interactive.
InputLines::InputLines(std::istream& in)
    : m_in(in), m_bInteractive(&in == &std::cin && isatty(STDIN_FILENO) != 0) {}

bool InputLines::Next(std::string& line) {
    line.clear();
    for (int c = m_in.get(); c != std::char_traits<char>::eof(); c = m_in.get()) {
        if (c == '\n') {
            return true;
        }
        if (c == '\r') {
            if (m_in.peek() == '\n') {
                m_in.get();
            }
            return true;
        }
        line += static_cast<char>(c);
    }
    return !line.empty();
}
