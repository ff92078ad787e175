// The state every drawing context keeps, in front of its backend.
#include "platform/CDC.h"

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
    m_penInForce = *pPen;
    OutputPen(m_penInForce);
    return pPrevious;
}
