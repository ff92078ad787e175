// Message boxes on standard error.
#include "cli/draw/ConsoleUserServices.h"

#include <iostream>

#include "platform/WinTypes.h"

// Writes the box's text to standard error and answers IDOK without waiting for anyone.
int ConsoleUserServices::MessageBox(const std::string& text, const std::string& caption, unsigned) {
    std::cerr << caption << ": " << text << '\n';
    return IDOK;
}
