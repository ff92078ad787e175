// What tarnwick-cli writes for one formula: its bytes for standard output in the chosen
// format and its lines for standard error, made from the library's result alone.
#pragma once

#include <string>

#include "cli/CliOptions.h"
#include "tarnwick/Calculation.h"

// The window's formula edit takes no more than this.
inline constexpr size_t kMaxFormulaLength = 1024;

struct FormulaOutput {
    tarnwick::Result result;
    bool accepted = false;  // read, its pattern complete, and nothing ignored under --strict
    std::string out;        // for standard output
    std::string err;        // for standard error, whole lines
};

FormulaOutput CalculateForOutput(const std::string& formula, const CliOptions& options);

// The JSON line of a result (no line feed); message: why it was not accepted, or empty.
std::string JsonResult(const tarnwick::Result& result, bool accepted, const std::string& message);
