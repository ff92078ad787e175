// Reading the number at the start of a text exactly as C's atof does in the C locale, so a
// comma-decimal desktop locale does not change it: leading white space skipped, the longest
// leading part that forms a number used, 0 for a text without one. "  2e-3xyz" reads 0.002,
// "1,5" reads 1.
#pragma once

#include <cstddef>
#include <string_view>

double AsciiToDouble(std::string_view text);

// The same reading, also telling how many bytes of the text formed the number (0: none).
double AsciiToDouble(std::string_view text, std::size_t& used);
