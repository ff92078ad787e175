// Fonts: LOGFONT describes one the way the program stores and edits it, CFont is one made
// from such a description and selected into a drawing context. Plain values: a context
// copies what it needs when a font is selected, and nothing has to be released.
#pragma once

#include <optional>
#include <string_view>

inline constexpr int LF_FACESIZE = 32;  // the face name's bytes, its terminating zero included

// Weights and the one character set Qt needs to hear of.
inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
inline constexpr unsigned char DEFAULT_CHARSET = 1;

struct LOGFONT {
    // In the logical units of the device it is made for: below 0 the characters' height, above
    // 0 the whole cell's height (ascent and descent), 0 the device's default size.
    int lfHeight = 0;
    int lfWidth = 0;  // 0: as the face has it
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = FW_DONTCARE;
    unsigned char lfItalic = 0;
    unsigned char lfUnderline = 0;
    unsigned char lfStrikeOut = 0;
    unsigned char lfCharSet = DEFAULT_CHARSET;
    unsigned char lfOutPrecision = 0;
    unsigned char lfClipPrecision = 0;
    unsigned char lfQuality = 0;
    unsigned char lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};

    friend bool operator==(const LOGFONT&, const LOGFONT&) = default;
};

// Copies a face name into the record, cut to fit its field.
void SetFaceName(LOGFONT& font, std::string_view face);

// The stock system font, which on Qt is the application's default font: its face, weight and
// style, and its cell height in screen pixels.
LOGFONT GetSystemFont();

class CFont {
public:
    // No font yet; selecting it selects nothing.
    CFont() = default;

    // Always succeeds on Qt, which substitutes a face it does not have.
    bool CreateFontIndirect(const LOGFONT& font);
    bool DeleteObject();
    bool IsCreated() const { return m_font.has_value(); }
    // The description the font was made from; false when there is none.
    bool GetLogFont(LOGFONT* pFont) const;

    friend bool operator==(const CFont&, const CFont&) = default;

private:
    std::optional<LOGFONT> m_font;
};
