// Recording a picture and writing it as SVG (through QSvgGenerator) and PNG.
#include "platform/CMetaFileDC.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "platform/QtPaintContext.h"

namespace {

std::string Bytes(const QByteArray& data) {
    // The size is passed explicitly because PNG data contains zero bytes, at which a plain C
    // string would end.
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}

// Plays the records with the picture's font, measuring on the device drawn on.
void Render(QPainter& painter, const std::vector<DrawRecord>& records) {
    // Both renderings begin with the application's font, whatever a new painter would have chosen
    // for its device.
    painter.setFont(QApplication::font());
    QtPaintContext dc(painter);
    PlayRecords(records, dc);
}

}  // namespace

void CMetaFileDC::CreateEnhanced(const CDC* pRefDC, const std::string& description) {
    m_pRefDC = pRefDC;
    m_strDescription = description;
    m_records.clear();
    m_bEmpty = true;
    m_extent = {};
}

void CMetaFileDC::Include(int left, int top, int right, int bottom) {
    // The first rectangle replaces the extent instead of joining it; otherwise the point (0, 0) of
    // the cleared extent would be part of every frame.
    if (m_bEmpty) {
        m_extent = {left, top, right, bottom};
        m_bEmpty = false;
        return;
    }
    m_extent.left = std::min(m_extent.left, left);
    m_extent.top = std::min(m_extent.top, top);
    m_extent.right = std::max(m_extent.right, right);
    m_extent.bottom = std::max(m_extent.bottom, bottom);
}

void CMetaFileDC::OutputMove(CPoint to) {
    m_records.push_back(DrawRecord::Move(to));
}

void CMetaFileDC::OutputLine(CPoint from, CPoint to, const CPen& pen) {
    m_records.push_back(DrawRecord::Line(from, to, pen));
    // A pen of width 5 reaches 5 / 2 + 1 = 3 units to each side, one of width 0 or 1 reaches 1.
    // The min and max below allow for lines drawn right to left or upwards.
    const int half = std::max(pen.Width(), 1) / 2 + 1;  // round ends reach past the points
    Include(std::min(from.x, to.x) - half, std::min(from.y, to.y) - half,
            std::max(from.x, to.x) + half, std::max(from.y, to.y) + half);
}

void CMetaFileDC::OutputText(CPoint at, const std::string& text, unsigned align, int bkMode) {
    m_records.push_back(DrawRecord::Text(at, text, align, bkMode));
    const CSize extent = GetTextExtent(text);
    int left = at.x;
    // TA_CENTER includes TA_RIGHT's bit, so it serves as the mask and is compared whole. A text 41
    // wide at x = 100 starts at 80 when centred and at 59 when right-aligned.
    if ((align & TA_CENTER) == TA_CENTER) {
        left -= extent.cx / 2;
    } else if ((align & TA_CENTER) == TA_RIGHT) {
        left -= extent.cx;
    }
    const int top = (align & TA_BOTTOM) ? at.y - extent.cy : at.y;
    Include(left, top, left + extent.cx, top + extent.cy);
}

void CMetaFileDC::OutputFont(const CFont& font) {
    m_records.push_back(DrawRecord::Font(font));
}

void CMetaFileDC::OutputClippedText(CPoint at, const std::string& text, int bkMode,
                                    const CRect& clip) {
    m_records.push_back(DrawRecord::ClippedText(at, text, bkMode, clip));
    // The whole clip rectangle counts towards the frame, even where the text fills only part of
    // it.
    Include(clip.left, clip.top, clip.right, clip.bottom);
}

void CMetaFileDC::OutputFill(const CRect& rect, COLORREF color) {
    m_records.push_back(DrawRecord::Fill(rect, color));
    Include(rect.left, rect.top, rect.right, rect.bottom);
}

void CMetaFileDC::OutputPen(const CPen& pen) {
    // Pens, like moves and fonts, leave no mark themselves, so they are recorded without widening
    // the extent.
    m_records.push_back(DrawRecord::Pen(pen));
}

CSize CMetaFileDC::MeasureText(const std::string& text) const {
    return m_pRefDC ? m_pRefDC->GetTextExtent(text) : CSize{};
}

int CMetaFileDC::DeviceCaps(int index) const {
    return m_pRefDC ? m_pRefDC->GetDeviceCaps(index) : 0;
}

EnhancedPicture CMetaFileDC::CloseEnhanced() {
    // The page bounds the picture as paper does: what runs off it (a long title) is cut.
    const QRect page(0, 0, GetDeviceCaps(HORZRES), GetDeviceCaps(VERTRES));
    const QRect drawn =
        m_bEmpty ? QRect()
                 : QRect(m_extent.left, m_extent.top, m_extent.Width(), m_extent.Height());
    QRect frame = drawn.intersected(page);
    // Reached when nothing was drawn, when all of it lies off the page, or when there is no
    // reference and the page is therefore 0 by 0. The image needs at least one pixel.
    if (frame.isEmpty()) {
        frame = QRect(0, 0, 1, 1);
    }
    const int dpi = std::max(DeviceCaps(LOGPIXELSY), 1);
    EnhancedPicture picture;

    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    {
        // The block makes the painter finish before the generator goes and before the buffer is
        // read: the document is only complete once painting has ended.
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(frame.size());
        // The view box starts at the frame's corner, so the records play at their recorded
        // coordinates without being shifted.
        generator.setViewBox(frame);
        generator.setResolution(dpi);
        generator.setDescription(QString::fromStdString(m_strDescription));
        QPainter painter(&generator);
        Render(painter, m_records);
    }
    picture.svg = Bytes(svg.data());

    QImage image(frame.size(), QImage::Format_RGB32);
    // Dots per inch over metres per inch: 96 / 0.0254 rounds to 3780.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // An image's pixels start at (0, 0), so a frame beginning at (40, 30) is drawn shifted by
        // (-40, -30). This painter too must be gone before the image is saved.
        painter.translate(-frame.topLeft());
        Render(painter, m_records);
    }
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    picture.png = Bytes(png.data());

    m_records.clear();
    // The old extent may stay, since the next Include overwrites it while this flag is set.
    m_bEmpty = true;
    return picture;
}
