// A drawing context: lines, texts and pens on a device, the way the program's drawing code
// speaks. Drawing goes to the output side (this context's backend); measuring, the text
// extents and device caps, comes from the attribute context when one is set (a picture is
// laid out on a screen it is not drawn on), else from this context itself.
#pragma once

#include <string>

#include "platform/CPen.h"
#include "platform/WinTypes.h"

// Background modes: TRANSPARENT leaves what is under a text; OPAQUE first fills the text's
// box with the background colour (white).
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Text alignment, horizontal: x is the text's left end, right end or centre. Vertically the
// given y is always the top of the text.
inline constexpr unsigned TA_LEFT = 0;
inline constexpr unsigned TA_TOP = 0;
inline constexpr unsigned TA_RIGHT = 2;
inline constexpr unsigned TA_CENTER = 6;

// GetDeviceCaps: the drawing surface in device units, and device units per inch.
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

class CDC {
public:
    // Fresh: position (0, 0), text aligned at its top left, opaque background, the stock pen.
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

    // Width and height of a text in the current font, measured on the attribute side.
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
    const CDC* m_pAttribDC = nullptr;
};
