// The recording context's bookkeeping and its fixed metrics.
#include "platform/CRecordingDC.h"

void CRecordingDC::OutputMove(CPoint to) {
    DrawRecord record;
    record.kind = DrawRecord::Kind::Move;
    record.at = to;
    m_records.push_back(record);
}

void CRecordingDC::OutputLine(CPoint from, CPoint to, const CPen& pen) {
    DrawRecord record;
    record.kind = DrawRecord::Kind::Line;
    record.from = from;
    record.at = to;
    record.pen = pen;
    m_records.push_back(record);
}

void CRecordingDC::OutputText(CPoint at, const std::string& text, unsigned align, int bkMode) {
    DrawRecord record;
    record.kind = DrawRecord::Kind::Text;
    record.at = at;
    record.text = text;
    record.align = align;
    record.bkMode = bkMode;
    m_records.push_back(record);
}

void CRecordingDC::OutputPen(const CPen& pen) {
    DrawRecord record;
    record.kind = DrawRecord::Kind::Pen;
    record.pen = pen;
    m_records.push_back(record);
}

void CRecordingDC::OutputFont(const CFont& font) {
    DrawRecord record;
    record.kind = DrawRecord::Kind::Font;
    record.font = font;
    m_records.push_back(record);
}

void CRecordingDC::OutputClippedText(CPoint at, const std::string& text, int bkMode,
                                     const CRect& clip) {
    DrawRecord record;
    record.kind = DrawRecord::Kind::Text;
    record.at = at;
    record.text = text;
    record.align = TA_LEFT | TA_TOP;
    record.bkMode = bkMode;
    record.clipped = true;
    record.rect = clip;
    m_records.push_back(record);
}

void CRecordingDC::OutputFill(const CRect& rect, COLORREF color) {
    DrawRecord record;
    record.kind = DrawRecord::Kind::Fill;
    record.rect = rect;
    record.color = color;
    m_records.push_back(record);
}

CSize CRecordingDC::MeasureText(const std::string& text) const {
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
        default:
            return 0;
    }
}
