// Resource ids: dialog templates, controls, icon and bitmaps.
#pragma once

inline constexpr int IDR_MAINFRAME = 128;  // the program icon
inline constexpr int IDB_SORT_UP = 135;    // header arrow: ascending
inline constexpr int IDB_SORT_DOWN = 136;  // header arrow: descending

inline constexpr int IDD_ABOUTBOX = 101;
inline constexpr int IDD_PRINTSETUP = 176;
inline constexpr int IDD_CALCULATOR = 198;

// The window menu's About entry.
inline constexpr int IDM_ABOUTBOX = 0x0010;

// Main window.
inline constexpr int IDC_FORMULA = 1000;       // formula edit
inline constexpr int IDC_COPY = 1002;          // "Copy"
inline constexpr int IDC_INTENLIMIT = 1003;    // intensity limit edit
inline constexpr int IDC_NORMFORMULA = 1004;   // normalised formula label
inline constexpr int IDC_CALCULATE = 1013;     // "Calculate"
inline constexpr int IDC_PRINT = 1032;         // "Print"
inline constexpr int IDC_SAVEAS = 1033;        // "SaveAs"
inline constexpr int IDC_HELPBUTTON = 1049;    // "HELP"
inline constexpr int IDC_PRINTTABLE = 1050;    // "Print Table"
inline constexpr int IDC_MONOMASS = 1051;      // monoisotopic mass label
inline constexpr int IDC_AVGMASS = 1052;       // average mass label
inline constexpr int IDC_MASSPERCENT = 1053;   // mass percent label
inline constexpr int IDC_TEXTLIST = 1067;      // hidden list of result lines
inline constexpr int IDC_COPYSPEC = 1068;      // copies the spectrum page as a picture
inline constexpr int IDC_SPECTRUMAREA = 1074;  // hidden group box marking the spectrum
inline constexpr int IDC_PRINTSETUP = 1128;    // "Print setup"
inline constexpr int IDC_RESULTLIST = 2029;    // the isotope pattern rows

// Print setup.
inline constexpr int IDC_SAMPLE = 1074;  // the "Sample" group box
inline constexpr int IDC_CHECKTC = 1087;
inline constexpr int IDC_CHECKPH = 1088;
inline constexpr int IDC_CHECKRC = 1089;
inline constexpr int IDC_CHECKLS = 1090;
inline constexpr int IDC_CHECKCS = 1091;
inline constexpr int IDC_CHECKPL = 1092;
inline constexpr int IDC_FOOTERFONT = 1093;
inline constexpr int IDC_HEADERFONT = 1094;
inline constexpr int IDC_CHECKPF = 1095;
inline constexpr int IDC_CHECKPHR = 1096;
inline constexpr int IDC_CHECKPFR = 1097;
inline constexpr int IDC_LISTFONT = 1098;
