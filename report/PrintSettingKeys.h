// Where the print settings are stored: their section and keys, the keys of each font, and
// the ranges of what the program itself stores (anything else is read as the default).
#pragma once

#include <cstddef>

inline constexpr const char* kPrintSection = "Spectrum Globals";

inline constexpr const char* kKeyResizeColumns = "CheckRC";
inline constexpr const char* kKeyTruncateColumns = "CheckTC";
inline constexpr const char* kKeyColumnSeparator = "CheckCS";
inline constexpr const char* kKeyLineSeparator = "CheckLS";
inline constexpr const char* kKeyPrintHeader = "CheckPH";
inline constexpr const char* kKeyPrintFooter = "CheckPF";
inline constexpr const char* kKeyLandscape = "CheckPL";
inline constexpr const char* kKeyHeaderBkgdRed = "CheckPHR";
inline constexpr const char* kKeyFooterBkgdRed = "CheckPFR";

// A font's three keys: "MIHeader Font Face", "MIHeader Font height", "MIHeader Font pointsize".
struct FontKeys {
    const char* face;
    const char* height;
    const char* pointSize;
};

inline constexpr FontKeys kHeaderFontKeys = {"MIHeader Font Face", "MIHeader Font height",
                                             "MIHeader Font pointsize"};
inline constexpr FontKeys kFooterFontKeys = {"MIFooter Font Face", "MIFooter Font height",
                                             "MIFooter Font pointsize"};
inline constexpr FontKeys kListFontKeys = {"MIList Font Face", "MIList Font height",
                                           "MIList Font pointsize"};

inline constexpr const char* kDefaultFace = "Times New Roman";

// A font dialog offers 1 to 1638 points; such a size in screen pixels (a LOGFONT height,
// either sign) stays within 16384 on screens up to 720 dpi. A face fits the table printer's
// 254-byte field.
inline constexpr int kMaxPointSize = 1638;
inline constexpr int kMaxFontHeight = 16384;
inline constexpr std::size_t kMaxFaceBytes = 254;
