// Formulas calculated on several threads at once, their outputs handed back in input order:
// each as soon as it and all before it are ready, with a bounded number in flight, so that
// an endless input streams in bounded memory.
#pragma once

#include <functional>
#include <string>

#include "cli/CliOptions.h"
#include "cli/FormulaOutput.h"

// The processors this process may run on.
int AvailableProcessors();

// Reads formulas from next until it gives false, calculates them on jobs threads, and calls
// write with each output in input order, one call at a time, from any of those threads.
void CalculateInOrder(const std::function<bool(std::string&)>& next, const CliOptions& options,
                      int jobs, const std::function<void(const FormulaOutput&)>& write);
