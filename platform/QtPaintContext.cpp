// Lines and texts on a QPainter, as the program's drawing code expects them.
#include "platform/QtPaintContext.h"

#include <QColor>
#include <QPaintDevice>
#include <QPen>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>

QtPaintContext::QtPaintContext(QPainter& painter, std::optional<QSize> deviceSize)
    : m_painter(painter), m_deviceSize(deviceSize), m_deviceFont(painter.font()) {}

void QtPaintContext::DrawLine(QPainter& painter, CPoint from, CPoint to, const CPen& pen) {
    const COLORREF color = pen.Color();
    QPen qtPen(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    qtPen.setWidth(std::max(pen.Width(), 0));  // 0: the device's thinnest line
    // Wide lines end round, as the stick spectrum was always drawn.
    qtPen.setCapStyle(Qt::RoundCap);
    qtPen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(qtPen);
    painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

QRect QtPaintContext::TextBox(const QFontMetrics& metrics, CPoint at, const std::string& text,
                              unsigned align) {
    const int width = metrics.horizontalAdvance(QString::fromStdString(text));
    int left = at.x;
    if ((align & TA_CENTER) == TA_CENTER) {
        left -= width / 2;
    } else if ((align & TA_CENTER) == TA_RIGHT) {
        left -= width;
    }
    const int top = (align & TA_BOTTOM) ? at.y - metrics.height() : at.y;
    return QRect(left, top, width, metrics.height());
}

void QtPaintContext::DrawText(QPainter& painter, CPoint at, const std::string& text, unsigned align,
                              int bkMode) {
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect box = TextBox(metrics, at, text, align);
    if (bkMode == OPAQUE) {
        painter.fillRect(box, Qt::white);
    }
    painter.setPen(QPen(Qt::black));
    painter.drawText(QPoint(box.left(), box.top() + metrics.ascent()),
                     QString::fromStdString(text));
}

void QtPaintContext::DrawClippedText(QPainter& painter, CPoint at, const std::string& text,
                                     int bkMode, const CRect& clip) {
    painter.save();
    painter.setClipRect(QRect(clip.left, clip.top, clip.Width(), clip.Height()), Qt::IntersectClip);
    DrawText(painter, at, text, TA_LEFT | TA_TOP, bkMode);
    painter.restore();
}

void QtPaintContext::Fill(QPainter& painter, const CRect& rect, COLORREF color) {
    painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()),
                     QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
}

QFont QtPaintContext::MakeFont(const CFont& font, const QFont& deviceFont,
                               const QPaintDevice* device) {
    LOGFONT description;
    if (!font.GetLogFont(&description)) {
        return deviceFont;
    }
    QFont made(deviceFont);
    if (description.lfFaceName[0] != '\0') {
        made.setFamily(QString::fromUtf8(description.lfFaceName));
    }
    if (description.lfWeight > 0) {
        made.setWeight(static_cast<QFont::Weight>(std::clamp(description.lfWeight, 1, 1000)));
    }
    made.setItalic(description.lfItalic != 0);
    made.setUnderline(description.lfUnderline != 0);
    made.setStrikeOut(description.lfStrikeOut != 0);
    const double height = std::abs(static_cast<double>(description.lfHeight));
    if (height >= 1) {
        made.setPixelSize(static_cast<int>(std::min(height, 1e6)));
    }
    if (description.lfHeight > 0) {
        // The face's cell is taller than its characters: shrink until the cell fits.
        const int cell = QFontMetrics(made, device).height();
        if (cell > 0 && cell != made.pixelSize()) {
            const double scaled = height * made.pixelSize() / cell;
            made.setPixelSize(std::max(1, static_cast<int>(std::lround(std::min(scaled, 1e6)))));
        }
    }
    return made;
}

CSize QtPaintContext::TextExtent(const QFontMetrics& metrics, const std::string& text) {
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

void QtPaintContext::OutputLine(CPoint from, CPoint to, const CPen& pen) {
    DrawLine(m_painter, from, to, pen);
}

void QtPaintContext::OutputText(CPoint at, const std::string& text, unsigned align, int bkMode) {
    DrawText(m_painter, at, text, align, bkMode);
}

void QtPaintContext::OutputFont(const CFont& font) {
    m_painter.setFont(MakeFont(font, m_deviceFont, m_painter.device()));
}

void QtPaintContext::OutputClippedText(CPoint at, const std::string& text, int bkMode,
                                       const CRect& clip) {
    DrawClippedText(m_painter, at, text, bkMode, clip);
}

void QtPaintContext::OutputFill(const CRect& rect, COLORREF color) {
    Fill(m_painter, rect, color);
}

CSize QtPaintContext::MeasureText(const std::string& text) const {
    return TextExtent(m_painter.fontMetrics(), text);
}

int QtPaintContext::DeviceCaps(int index) const {
    const QPaintDevice* device = m_painter.device();
    if (!device) {
        return 0;
    }
    QSize size = m_deviceSize.value_or(QSize(device->width(), device->height()));
    if (!m_deviceSize && device->devType() == QInternal::Widget) {
        // A window's context reports the screen it is on, not the window.
        if (const QScreen* screen = static_cast<const QWidget*>(device)->screen()) {
            size = screen->size();
        }
    }
    switch (index) {
        case HORZRES:
            return size.width();
        case VERTRES:
            return size.height();
        case LOGPIXELSX:
            return device->logicalDpiX();
        case LOGPIXELSY:
            return device->logicalDpiY();
        default:
            return 0;
    }
}
