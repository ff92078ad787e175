// The peaks of a result as CSV, for spreadsheets and data frames.
#pragma once

#include <string>

#include "tarnwick/Calculation.h"

// "mass,intensity" (an ion's: "mz,mass,intensity") and one line per peak in list order,
// numbers with six decimals and a '.' whatever the locale: "78.046950,100.000000".
std::string CsvTable(const tarnwick::Result& result);
