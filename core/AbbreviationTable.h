// Group, protecting-group and residue abbreviations with the formulas they stand for.
#pragma once

struct AbbreviationEntry {
    const char* pszAbbrev;       // an uppercase letter and up to six lowercase letters
    const char* pszFormula;      // element symbols with counts
    const char* pszDescription;  // words separated by 0xA0; never shown
};

inline constexpr int kAbbreviationCount = 108;

extern const AbbreviationEntry g_abbreviations[kAbbreviationCount];
