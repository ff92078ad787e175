// Resource ids: dialog templates, controls and icons.
#pragma once

inline constexpr int IDD_CALCULATOR = 198;

inline constexpr int IDC_FORMULA = 1000;      // formula edit
inline constexpr int IDC_INTENLIMIT = 1003;   // intensity limit edit
inline constexpr int IDC_NORMFORMULA = 1004;  // normalised formula label
inline constexpr int IDC_MONOMASS = 1051;     // monoisotopic mass label
inline constexpr int IDC_AVGMASS = 1052;      // average mass label
inline constexpr int IDC_MASSPERCENT = 1053;  // mass percent label
inline constexpr int IDC_TEXTLIST = 1067;     // hidden list of result lines
