// Decimal texts of the numbers the program publishes, in the C locale whatever the user's:
// FixedText(78.04695019, 6) is "78.046950", as printf's "%1.6f" writes it, and
// FixedText(78.5, 6, 12) "   78.500000", as "%12.6f". Both round the exact binary value to
// nearest, ties to even; std::to_chars does it without printf's cost.
#pragma once

#include <string>
#include <string_view>

std::string FixedText(double value, int precision, int width = 0);

// The number a FixedText wrote (or any plain decimal); 0 for a text that is none.
double ReadFixedText(std::string_view text);
