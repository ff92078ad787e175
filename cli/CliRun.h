// tarnwick-cli's work: every formula of the command line, or every line of standard input,
// calculated and written in the chosen format, with its messages on standard error.
#pragma once

#include <iosfwd>
#include <string>

#include "cli/CliOptions.h"

namespace tarnwick {
struct Result;
}

// Writes the spectrum and table files of a calculation; the program without a window has
// none, and asks its drawing helper to run instead.
class ResultFiles {
public:
    virtual ~ResultFiles() = default;
    // False when a file was asked for and not written; its message is on standard error.
    virtual bool Write(const tarnwick::Result& result) = 0;
};

// Calculates and writes; returns the exit status: 0 when all were accepted, 1 when any was
// not, 3 when a file could not be written, 4 when the output could not.
int RunCalculations(const CliOptions& options, std::istream& in, std::ostream& out,
                    std::ostream& err, ResultFiles* pFiles = nullptr);
