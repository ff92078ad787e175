// The lines of standard input: ended by LF, CR LF or CR alone (old Mac files).
#pragma once

#include <iosfwd>
#include <string>

class InputLines {
public:
    explicit InputLines(std::istream& in);
    // The next line without its ending; false at the end of input.
    bool Next(std::string& line);
    // Standard input is a terminal: each answer is wanted as soon as its line is typed.
    bool Interactive() const { return m_bInteractive; }

private:
    std::istream& m_in;
    bool m_bInteractive;
};
