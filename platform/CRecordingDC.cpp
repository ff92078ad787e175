// The recording context's bookkeeping and its fixed metrics.
#include "platform/CRecordingDC.h"

// Appends one DrawRecord per output call to m_records, so the list keeps the order of the calls
// until it is cleared. Measurements and device queries are answered from m_metrics and leave no
// record.
void CRecordingDC::OutputMove(CPoint to) {
    m_records.push_back(DrawRecord::Move(to));
}

void CRecordingDC::OutputLine(CPoint from, CPoint to, const CPen& pen) {
    m_records.push_back(DrawRecord::Line(from, to, pen));
}

void CRecordingDC::OutputText(CPoint at, const std::string& text, unsigned align, int bkMode) {
    m_records.push_back(DrawRecord::Text(at, text, align, bkMode));
}

void CRecordingDC::OutputPen(const CPen& pen) {
    m_records.push_back(DrawRecord::Pen(pen));
}

void CRecordingDC::OutputFont(const CFont& font) {
    m_records.push_back(DrawRecord::Font(font));
}

void CRecordingDC::OutputClippedText(CPoint at, const std::string& text, int bkMode,
                                     const CRect& clip) {
    m_records.push_back(DrawRecord::ClippedText(at, text, bkMode, clip));
}

void CRecordingDC::OutputFill(const CRect& rect, COLORREF color) {
    m_records.push_back(DrawRecord::Fill(rect, color));
}

CSize CRecordingDC::MeasureText(const std::string& text) const {
    // With the default metrics "abc" measures 24 by 16 and an empty text 0 by 16. A character that
    // takes two bytes in UTF-8 counts as two widths.
    return {m_metrics.charWidth * static_cast<int>(text.size()), m_metrics.textHeight};
}

int CRecordingDC::DeviceCaps(int index) const {
    switch (index) {
        case HORZRES:
            return m_metrics.horzRes;
        case VERTRES:
            return m_metrics.vertRes;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return m_metrics.logPixelsY;
        // An index outside the four above reports 0 instead of failing.
        default:
            return 0;
    }
}
