// A context that draws nothing and keeps every primitive with its coordinates, measuring
// with fixed, known metrics whatever the font: tests read back exactly what a drawing did.
#pragma once

#include <vector>

#include "platform/CDC.h"
#include "platform/DrawRecord.h"

struct RecordingMetrics {
    int charWidth = 8;    // every byte of a text is this wide
    int textHeight = 16;  // every text, the empty one too, is this high
    int horzRes = 800;
    int vertRes = 600;
    int logPixelsY = 96;  // LOGPIXELSX too
};

class CRecordingDC final : public CDC {
public:
    explicit CRecordingDC(const RecordingMetrics& metrics = {}) : m_metrics(metrics) {}

    const std::vector<DrawRecord>& Records() const { return m_records; }
    void Clear() { m_records.clear(); }

protected:
    void OutputMove(CPoint to) override;
    void OutputLine(CPoint from, CPoint to, const CPen& pen) override;
    void OutputText(CPoint at, const std::string& text, unsigned align, int bkMode) override;
    void OutputPen(const CPen& pen) override;
    void OutputFont(const CFont& font) override;
    void OutputClippedText(CPoint at, const std::string& text, int bkMode,
                           const CRect& clip) override;
    void OutputFill(const CRect& rect, COLORREF color) override;
    CSize MeasureText(const std::string& text) const override;
    int DeviceCaps(int index) const override;

private:
    RecordingMetrics m_metrics;
    std::vector<DrawRecord> m_records;
};
