// The state every drawing context keeps, in front of its backend.
#include "platform/CDC.h"

// Keeps position, alignment, background mode, pen and font, and hands each drawing call to the
// backend's Output functions with the state it needs. Measuring goes through the attribute context
// instead, so a text can be placed by one device's metrics and drawn on another. Setters and
// selections return the former value, which lets a caller restore it afterwards.
CPoint CDC::MoveTo(int x, int y) {
    const CPoint previous = m_position;
    m_position = {x, y};
    OutputMove(m_position);
    return previous;
}

bool CDC::LineTo(int x, int y) {
    const CPoint from = m_position;
    m_position = {x, y};
    OutputLine(from, m_position, m_penInForce);
    return true;
}

bool CDC::TextOut(int x, int y, const std::string& text) {
    OutputText({x, y}, text, m_nTextAlign, m_nBkMode);
    return true;
}

CSize CDC::GetTextExtent(const std::string& text) const {
    return Attrib().MeasureText(text);
}

int CDC::GetDeviceCaps(int index) const {
    return Attrib().DeviceCaps(index);
}

unsigned CDC::SetTextAlign(unsigned flags) {
    const unsigned previous = m_nTextAlign;
    m_nTextAlign = flags;
    return previous;
}

int CDC::SetBkMode(int mode) {
    const int previous = m_nBkMode;
    m_nBkMode = mode;
    return previous;
}

CPen* CDC::SelectObject(CPen* pPen) {
    if (!pPen) {
        return nullptr;
    }
    CPen* const pPrevious = m_pSelectedPen;
    m_pSelectedPen = pPen;
    // A copy is taken, so later changes to the caller's pen show only once it is selected again.
    m_penInForce = *pPen;
    OutputPen(m_penInForce);
    return pPrevious;
}

CFont* CDC::SelectObject(CFont* pFont) {
    // The stock font is never created, yet it must pass: it is what the first selection returns,
    // and the caller hands it back to restore the context.
    if (!pFont || (!pFont->IsCreated() && pFont != &m_stockFont)) {
        return nullptr;
    }
    CFont* const pPrevious = m_pSelectedFont;
    m_pSelectedFont = pFont;
    m_fontInForce = *pFont;
    OutputFont(m_fontInForce);
    return pPrevious;
}

int CDC::DrawText(const std::string& text, const CRect& rect, unsigned format) {
    const CSize extent = GetTextExtent(text);
    CPoint at{rect.left, rect.top};
    if (format & DT_CENTER) {
        // In a rectangle from 10 to 110, a text 40 wide starts at 10 + (100 - 40) / 2 = 40. A text
        // wider than the rectangle overhangs it on both sides.
        at.x = rect.left + (rect.Width() - extent.cx) / 2;
    } else if (format & DT_RIGHT) {
        at.x = rect.right - extent.cx;
    }
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) {
        at.y = rect.top + (rect.Height() - extent.cy) / 2;
    } else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) {
        at.y = rect.bottom - extent.cy;
    }
    if (format & DT_NOCLIP) {
        // The point is already the text's top left, so the context's own alignment is bypassed;
        // applying it as well would shift the text twice.
        OutputText(at, text, TA_LEFT | TA_TOP, m_nBkMode);
    } else {
        OutputClippedText(at, text, m_nBkMode, rect);
    }
    return extent.cy;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color) {
    if (rect.Width() > 0 && rect.Height() > 0) {
        OutputFill(rect, color);
    }
}

void CDC::FrameRect(const CRect& rect, COLORREF color) {
    if (rect.Width() <= 0 || rect.Height() <= 0) {
        return;
    }
    // The top and bottom strips take the corners and the sides run between them. In a rectangle
    // one unit high the sides get a negative height, which FillSolidRect drops.
    FillSolidRect({rect.left, rect.top, rect.right, rect.top + 1}, color);
    FillSolidRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    FillSolidRect({rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1}, color);
    FillSolidRect({rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1}, color);
}
