// Recorded primitives: making them, and playing them back on a context.
#include "platform/DrawRecord.h"

#include "platform/CDC.h"

// Builds one record per drawing primitive and replays a list of them on another context. Each
// factory fills in what its kind uses and leaves the other members at their defaults; PlayRecords
// walks the list and reads members according to the kind. Records hold pen and font objects of
// their own rather than pointers to the caller's. A pen or font record acts on what follows it, so
// the order of the list matters.
DrawRecord DrawRecord::Move(CPoint to) {
    DrawRecord record;
    record.kind = Kind::Move;
    record.at = to;
    return record;
}

DrawRecord DrawRecord::Line(CPoint from, CPoint to, const CPen& pen) {
    DrawRecord record;
    record.kind = Kind::Line;
    record.from = from;
    record.at = to;
    record.pen = pen;
    return record;
}

DrawRecord DrawRecord::Text(CPoint at, const std::string& text, unsigned align, int bkMode) {
    DrawRecord record;
    record.kind = Kind::Text;
    record.at = at;
    record.text = text;
    record.align = align;
    record.bkMode = bkMode;
    return record;
}

DrawRecord DrawRecord::ClippedText(CPoint at, const std::string& text, int bkMode,
                                   const CRect& clip) {
    // Text supplies the kind and the fixed top-left anchor; only the clip is added.
    DrawRecord record = Text(at, text, TA_LEFT | TA_TOP, bkMode);
    record.clipped = true;
    record.rect = clip;
    return record;
}

DrawRecord DrawRecord::Pen(const CPen& pen) {
    DrawRecord record;
    record.kind = Kind::Pen;
    record.pen = pen;
    return record;
}

DrawRecord DrawRecord::Font(const CFont& font) {
    DrawRecord record;
    record.kind = Kind::Font;
    record.font = font;
    return record;
}

DrawRecord DrawRecord::Fill(const CRect& rect, COLORREF color) {
    DrawRecord record;
    record.kind = Kind::Fill;
    record.rect = rect;
    record.color = color;
    return record;
}

void PlayRecords(const std::vector<DrawRecord>& records, CDC& dc) {
    const unsigned oldAlign = dc.GetTextAlign();
    const int oldBkMode = dc.GetBkMode();
    CPen pen;
    // Selecting a default pen gives every playback the same start and yields the context's
    // previous pen for the end.
    CPen* const pOldPen = dc.SelectObject(&pen);
    CFont font;
    CFont* pOldFont = nullptr;
    for (const DrawRecord& record : records) {
        switch (record.kind) {
            case DrawRecord::Kind::Move:
                dc.MoveTo(record.at.x, record.at.y);
                break;
            case DrawRecord::Kind::Line:
                // The move makes the line independent of the position left by earlier records.
                dc.MoveTo(record.from.x, record.from.y);
                dc.LineTo(record.at.x, record.at.y);
                break;
            case DrawRecord::Kind::Text:
                dc.SetTextAlign(record.align);
                dc.SetBkMode(record.bkMode);
                dc.TextOut(record.at.x, record.at.y, record.text);
                break;
            case DrawRecord::Kind::Pen:
                pen = record.pen;
                dc.SelectObject(&pen);  // the context copies the pen as it stands
                break;
            case DrawRecord::Kind::Font:
                font = record.font;
                if (font.IsCreated()) {
                    CFont* const pPrevious = dc.SelectObject(&font);
                    // Only the first selection returns the context's own font. A second font
                    // record in a row would get back the local font, so the pointer kept first
                    // must not be overwritten.
                    pOldFont = pOldFont ? pOldFont : pPrevious;
                } else if (pOldFont) {
                    dc.SelectObject(pOldFont);  // back to the device's own font
                    // Cleared so that the next created font saves the context's font afresh, and
                    // the end does not restore it twice.
                    pOldFont = nullptr;
                }
                break;
            case DrawRecord::Kind::Fill:
                dc.FillSolidRect(record.rect, record.color);
                break;
        }
    }
    // The selected pen and font are locals of this function, so the context has to be given its
    // own back before they go.
    dc.SelectObject(pOldPen);
    if (pOldFont) {
        dc.SelectObject(pOldFont);
    }
    dc.SetTextAlign(oldAlign);
    dc.SetBkMode(oldBkMode);
}
