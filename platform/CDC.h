// A drawing context: lines, texts, rectangles, pens and fonts on a device, the way the program's
// drawing code speaks. Drawing goes to the output side (this context's backend); measuring, the
// text extents and device caps, comes from the attribute context when one is set (a picture is laid
// out on a screen it is not drawn on), else from this context itself.
#pragma once

#include <string>

#include "platform/CFont.h"
#include "platform/CPen.h"
#include "platform/WinTypes.h"

// Background modes: TRANSPARENT leaves what is under a text; OPAQUE first fills the text's
// box with the background colour (white).
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Text alignment, horizontal: x is the text's left end, right end or centre; vertical: y is
// the text's top or its bottom.
inline constexpr unsigned TA_LEFT = 0;
inline constexpr unsigned TA_TOP = 0;
inline constexpr unsigned TA_RIGHT = 2;
inline constexpr unsigned TA_CENTER = 6;
inline constexpr unsigned TA_BOTTOM = 8;

// DrawText: where a text goes in its rectangle. Unless DT_NOCLIP is given, what overhangs the
// rectangle is cut off; a single line is placed at the top unless DT_VCENTER or DT_BOTTOM.
inline constexpr unsigned DT_LEFT = 0x0000;
inline constexpr unsigned DT_CENTER = 0x0001;
inline constexpr unsigned DT_RIGHT = 0x0002;
inline constexpr unsigned DT_VCENTER = 0x0004;
inline constexpr unsigned DT_BOTTOM = 0x0008;
inline constexpr unsigned DT_SINGLELINE = 0x0020;
inline constexpr unsigned DT_NOCLIP = 0x0100;

// GetDeviceCaps: the drawing surface in device units, and device units per inch.
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

class CDC {
public:
    // Fresh: position (0, 0), text aligned at its top left, opaque background, the stock pen
    // and the device's own font.
    CDC() = default;
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Returns the previous position.
    CPoint MoveTo(int x, int y);
    // A line with the selected pen from the current position, which then moves to (x, y).
    bool LineTo(int x, int y);
    // The text at (x, y) as the alignment and background mode stand.
    bool TextOut(int x, int y, const std::string& text);

    // One line of text placed in a rectangle by the DT_ flags; returns the text's height.
    int DrawText(const std::string& text, const CRect& rect, unsigned format);
    // Fills a rectangle (right and bottom edges excluded) with a colour.
    void FillSolidRect(const CRect& rect, COLORREF color);
    // A border one unit wide just inside a rectangle.
    void FrameRect(const CRect& rect, COLORREF color);

    // Width and height of a text in the font selected on the attribute side (on this context
    // when it measures itself).
    CSize GetTextExtent(const std::string& text) const;
    // HORZRES, VERTRES, LOGPIXELSX or LOGPIXELSY of the attribute side; 0 for anything else.
    int GetDeviceCaps(int index) const;

    // Each returns the previous setting.
    unsigned SetTextAlign(unsigned flags);
    int SetBkMode(int mode);
    unsigned GetTextAlign() const { return m_nTextAlign; }
    int GetBkMode() const { return m_nBkMode; }

    // Selects a pen (not owned; it must stay alive while selected) and returns the one
    // selected before, which the caller puts back when done. Null selects nothing and
    // returns null.
    CPen* SelectObject(CPen* pPen);
    const CPen& CurrentPen() const { return m_penInForce; }
    // The same for a font; a font never created selects nothing and returns null.
    CFont* SelectObject(CFont* pFont);
    const CFont& CurrentFont() const { return m_fontInForce; }

    // Measures on another context from now on (not owned; must outlive its use); null: on
    // this one again.
    void SetAttribDC(const CDC* pAttribDC) { m_pAttribDC = pAttribDC; }
    const CDC* GetAttribDC() const { return m_pAttribDC; }

protected:
    // The backend's part. Positions are device units; align and bkMode as set above.
    virtual void OutputMove(CPoint /*to*/) {}
    virtual void OutputLine(CPoint from, CPoint to, const CPen& pen) = 0;
    virtual void OutputText(CPoint at, const std::string& text, unsigned align, int bkMode) = 0;
    virtual void OutputPen(const CPen& /*pen*/) {}
    // A font not created stands for the device's own font.
    virtual void OutputFont(const CFont& /*font*/) {}
    // A text with its top left at `at`, cut off outside clip; by default drawn whole.
    virtual void OutputClippedText(CPoint at, const std::string& text, int bkMode,
                                   const CRect& /*clip*/) {
        OutputText(at, text, TA_LEFT | TA_TOP, bkMode);
    }
    virtual void OutputFill(const CRect& /*rect*/, COLORREF /*color*/) {}
    // This context's own measuring, used when no attribute context is set.
    virtual CSize MeasureText(const std::string& text) const = 0;
    virtual int DeviceCaps(int index) const = 0;

private:
    const CDC& Attrib() const { return m_pAttribDC ? *m_pAttribDC : *this; }

    CPoint m_position;
    unsigned m_nTextAlign = TA_LEFT | TA_TOP;
    int m_nBkMode = OPAQUE;
    CPen m_stockPen;
    CPen* m_pSelectedPen = &m_stockPen;
    CPen m_penInForce;  // a copy: what the selected pen was when selected
    CFont m_stockFont;  // never created: the device's own font
    CFont* m_pSelectedFont = &m_stockFont;
    CFont m_fontInForce;
    const CDC* m_pAttribDC = nullptr;
};
