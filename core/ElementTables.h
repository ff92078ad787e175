// The compiled-in chemical data: 95 element rows (H, D, He ... Pu) and their 299 isotope rows.
#pragma once

struct IsotopeEntry {
    double dMass;      // u
    float fAbundance;  // fraction of 1; an element's rows sum to 1
};

struct ElementEntry {
    const char* pszSymbol;
    int nIsotopes;                  // consecutive rows in g_isotopes, 1 to 10
    const IsotopeEntry* pIsotopes;  // null until LinkIsotopes runs
    double dMonoMass;               // mass of the most abundant isotope, u
    float fAvgMass;                 // standard atomic weight, u
};

inline constexpr int kElementCount = 95;
inline constexpr int kIsotopeCount = 299;

// Element index k (1-based, 0 = none) designates g_elements[k - 1].
// Rows are mutable only so that LinkIsotopes can set pIsotopes.
extern ElementEntry g_elements[kElementCount];

// One group per element in element-table order, each group in ascending mass.
extern const IsotopeEntry g_isotopes[kIsotopeCount];
