// Playing recorded primitives back on a context.
#include "platform/DrawRecord.h"

#include "platform/CDC.h"

void PlayRecords(const std::vector<DrawRecord>& records, CDC& dc) {
    const unsigned oldAlign = dc.GetTextAlign();
    const int oldBkMode = dc.GetBkMode();
    CPen pen;
    CPen* const pOldPen = dc.SelectObject(&pen);
    CFont font;
    CFont* pOldFont = nullptr;
    for (const DrawRecord& record : records) {
        switch (record.kind) {
            case DrawRecord::Kind::Move:
                dc.MoveTo(record.at.x, record.at.y);
                break;
            case DrawRecord::Kind::Line:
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
                    pOldFont = pOldFont ? pOldFont : pPrevious;
                } else if (pOldFont) {
                    dc.SelectObject(pOldFont);  // back to the device's own font
                    pOldFont = nullptr;
                }
                break;
            case DrawRecord::Kind::Fill:
                dc.FillSolidRect(record.rect, record.color);
                break;
        }
    }
    dc.SelectObject(pOldPen);
    if (pOldFont) {
        dc.SelectObject(pOldFont);
    }
    dc.SetTextAlign(oldAlign);
    dc.SetBkMode(oldBkMode);
}
