// The section and keys under which the formula and the intensity limit are stored.
#pragma once

inline constexpr const char* kIsoSection = "ISO";
inline constexpr const char* kFormulaKey = "Formula";
inline constexpr const char* kIntenLimitKey = "IntenLimit";
