// A picture recorded in memory: what is drawn on it is kept as vector primitives and, once
// the recording ends, written out as an SVG document with the same page rendered to PNG
// beside it. The picture's frame is the extent of what was drawn on the page (the reference's
// HORZRES by VERTRES); what runs off the page is cut.
#pragma once

#include <string>
#include <vector>

#include "platform/CDC.h"
#include "platform/DrawRecord.h"

// A finished picture: the vector form and the same page as pixels.
struct EnhancedPicture {
    std::string svg;
    std::string png;
};

class CMetaFileDC final : public CDC {
public:
    CMetaFileDC() = default;

    // Starts recording, laid out on the reference context (not owned; it must outlive the
    // recording): it measures unless an attribute context is set, and its LOGPIXELSY is the
    // picture's resolution, so the texts come out as large as they were measured.
    void CreateEnhanced(const CDC* pRefDC, const std::string& description);
    // Ends the recording and renders the picture; an empty picture is one white pixel.
    EnhancedPicture CloseEnhanced();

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
    void Include(int left, int top, int right, int bottom);

    const CDC* m_pRefDC = nullptr;
    std::string m_strDescription;
    std::vector<DrawRecord> m_records;
    bool m_bEmpty = true;
    CRect m_extent;  // of everything drawn, right and bottom exclusive
};
