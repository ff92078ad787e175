// Formulas pasted from papers and web pages, read as their writers meant them.
#pragma once

#include <string>

// "C₆H₆" -> "C6H6", "CuSO4·5H2O" -> "CuSO4.5H2O": Unicode subscript digits become digits, and
// the middle dot, the bullet and the dot operator become the hydrate period. Every other byte
// stays as it is.
std::string PastedFormulaText(const std::string& text);
