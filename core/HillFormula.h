// An element list written in Hill order, as chemical databases index formulas.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/FormulaToken.h"

// C first, then H, then the other elements alphabetically; without C, all alphabetically.
// A count of 1 is not written: "H10O9CuS" -> "CuH10O9S", "O2H2Ca" -> "CaH2O2".
std::string HillFormula(const std::vector<std::unique_ptr<FormulaToken>>& tokens);
