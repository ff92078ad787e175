// A pen: line style, width in device units and colour. A plain value: a context copies what
// it needs when the pen is selected, and nothing has to be released.
#pragma once

#include <cstdint>

// A colour as red, green and blue bytes (0x00bbggrr).
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int GetGValue(COLORREF color) {
    return static_cast<int>((color >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF color) {
    return static_cast<int>((color >> 16) & 0xFF);
}

// Pen styles.
inline constexpr int PS_SOLID = 0;

class CPen {
public:
    // The stock pen every context starts with: solid, 1 unit wide, black.
    CPen() = default;
    CPen(int style, int width, COLORREF color) : m_nStyle(style), m_nWidth(width), m_color(color) {}

    int Style() const { return m_nStyle; }
    // In device units; 0 or less draws the thinnest line the device has.
    int Width() const { return m_nWidth; }
    COLORREF Color() const { return m_color; }

    friend bool operator==(const CPen&, const CPen&) = default;

private:
    int m_nStyle = PS_SOLID;
    int m_nWidth = 1;
    COLORREF m_color = RGB(0, 0, 0);
};
