// Lines and texts on a QPainter, as the program's drawing code expects them.
#include "platform/QtPaintContext.h"

#include <QColor>
#include <QPaintDevice>
#include <QPen>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>

QtPaintContext::QtPaintContext(QPainter& painter, std::optional<QSize> deviceSize)
    : m_painter(painter), m_deviceSize(deviceSize) {}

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
    return QRect(left, at.y, width, metrics.height());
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

CSize QtPaintContext::TextExtent(const QFontMetrics& metrics, const std::string& text) {
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

void QtPaintContext::OutputLine(CPoint from, CPoint to, const CPen& pen) {
    DrawLine(m_painter, from, to, pen);
}

void QtPaintContext::OutputText(CPoint at, const std::string& text, unsigned align, int bkMode) {
    DrawText(m_painter, at, text, align, bkMode);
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
