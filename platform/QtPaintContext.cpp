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

namespace {

// Draws lines, texts and fills through a QPainter by turning the platform's value types into Qt's.
// The static functions do the work on whatever painter they are given, and the Output overrides
// apply them to m_painter together with the context's own state. TextBox lays out a text for
// DrawText, so the background box and the glyphs share one position. The painter's font is shared
// state: OutputFont replaces it, and later texts and measurements use the new one.
QColor AsQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(const QColor& color) {
    // Undoes the sRGB curve, straight near black and a power above, because the weights below hold
    // for linear light.
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights sum to 1, so black gives 0, white 1 and pure blue just 0.0722.
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so the argument order does not matter. The 0.05 keeps the
    // divisor above zero; black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Pure blue, lightened towards white on a dark background until it stands out 3:1.
QColor ReadableBlue(const QColor& background) {
    QColor blue(0, 0, 255);
    // On white, pure blue already has about 8.6:1 and stays as it is. On black it starts at about
    // 2.4:1 and stops at step 4 with (51, 51, 255). Step 20 is white, which bounds the loop.
    for (int step = 1; step <= 20 && Contrast(blue, background) < 3.0; ++step) {
        const int mix = 255 * step / 20;
        blue = QColor(mix, mix, 255);
    }
    return blue;
}

}  // namespace

// The font is copied now because OutputFont later overwrites the painter's own.
QtPaintContext::QtPaintContext(QPainter& painter, std::optional<QSize> deviceSize)
    : m_painter(painter), m_deviceSize(deviceSize), m_deviceFont(painter.font()) {}

QColor QtPaintContext::ScreenInk(COLORREF color, const QPalette& palette) {
    // Just the exact values are replaced; a nearly black or nearly blue colour passes through
    // unchanged.
    if (color == RGB(0, 0, 0)) {
        return palette.color(QPalette::WindowText);
    }
    if (color == RGB(0, 0, 255)) {
        return ReadableBlue(palette.color(QPalette::Window));
    }
    return AsQColor(color);
}

// Leaves its pen set on the painter; a caller that needs the old one must save it first.
void QtPaintContext::DrawLine(QPainter& painter, CPoint from, CPoint to, const CPen& pen) {
    QPen qtPen(AsQColor(pen.Color()));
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
    // TA_RIGHT is one of the bits in TA_CENTER, so the whole masked value is compared; a plain bit
    // test would take centred text for right-aligned. At x = 100 a text 41 wide starts at 80 when
    // centred and at 59 when right-aligned.
    if ((align & TA_CENTER) == TA_CENTER) {
        left -= width / 2;
    } else if ((align & TA_CENTER) == TA_RIGHT) {
        left -= width;
    }
    const int top = (align & TA_BOTTOM) ? at.y - metrics.height() : at.y;
    return QRect(left, top, width, metrics.height());
}

void QtPaintContext::DrawText(QPainter& painter, CPoint at, const std::string& text, unsigned align,
                              int bkMode, const QColor& ink) {
    // Taken from the painter's current font, so the font must be set before the text is drawn.
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect box = TextBox(metrics, at, text, align);
    if (bkMode == OPAQUE) {
        painter.fillRect(box, Qt::white);
    }
    painter.setPen(QPen(ink));
    // Qt places text by its baseline, while the box is known by its top: top 34 with an ascent of
    // 12 gives baseline 46.
    painter.drawText(QPoint(box.left(), box.top() + metrics.ascent()),
                     QString::fromStdString(text));
}

void QtPaintContext::DrawClippedText(QPainter& painter, CPoint at, const std::string& text,
                                     int bkMode, const CRect& clip) {
    // Saving and restoring keeps both the clip and the pen set by DrawText from reaching later
    // drawing.
    painter.save();
    // Intersecting keeps a clip already set on the painter in force.
    painter.setClipRect(QRect(clip.left, clip.top, clip.Width(), clip.Height()), Qt::IntersectClip);
    DrawText(painter, at, text, TA_LEFT | TA_TOP, bkMode);
    painter.restore();
}

void QtPaintContext::Fill(QPainter& painter, const CRect& rect, COLORREF color) {
    painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()),
                     QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
}

void QtPaintContext::CopyFontStyle(const QFont& from, LOGFONT& to) {
    to.lfWeight = from.weight();
    to.lfItalic = from.italic() ? 1 : 0;
    to.lfUnderline = from.underline() ? 1 : 0;
    to.lfStrikeOut = from.strikeOut() ? 1 : 0;
    SetFaceName(to, from.family().toStdString());
}

QFont QtPaintContext::MakeFont(const CFont& font, const QFont& deviceFont,
                               const QPaintDevice* device) {
    LOGFONT description;
    if (!font.GetLogFont(&description)) {
        return deviceFont;
    }
    // Starting from the device font means that an empty face name, a weight of 0 or a height of 0
    // keeps the device's own value.
    QFont made(deviceFont);
    if (description.lfFaceName[0] != '\0') {
        made.setFamily(QString::fromUtf8(description.lfFaceName));
    }
    if (description.lfWeight > 0) {
        // Qt 6 accepts weights from 1 to 1000.
        made.setWeight(static_cast<QFont::Weight>(std::clamp(description.lfWeight, 1, 1000)));
    }
    made.setItalic(description.lfItalic != 0);
    made.setUnderline(description.lfUnderline != 0);
    made.setStrikeOut(description.lfStrikeOut != 0);
    // Converted to double before abs, since the most negative integer has no positive counterpart.
    // The sign is looked at below: a negative height is the character height and is used directly.
    const double height = std::abs(static_cast<double>(description.lfHeight));
    if (height >= 1) {
        made.setPixelSize(static_cast<int>(std::min(height, 1e6)));
    }
    if (description.lfHeight > 0) {
        // The face's cell is taller than its characters: shrink until the cell fits.
        const int cell = QFontMetrics(made, device).height();
        if (cell > 0 && cell != made.pixelSize()) {
            // One proportional step, not a search: a height of 20 whose cell measures 24 becomes
            // 20 * 20 / 24 = 16.7, rounded to 17 pixels.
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
    if (!m_screenPalette) {
        DrawLine(m_painter, from, to, pen);
        return;
    }
    // The ink goes back into a CPen because DrawLine takes its colour from the pen; style and
    // width are kept.
    const QColor ink = ScreenInk(pen.Color(), *m_screenPalette);
    DrawLine(m_painter, from, to,
             CPen(pen.Style(), pen.Width(), RGB(ink.red(), ink.green(), ink.blue())));
}

void QtPaintContext::OutputText(CPoint at, const std::string& text, unsigned align, int bkMode) {
    DrawText(m_painter, at, text, align, bkMode,
             m_screenPalette ? ScreenInk(RGB(0, 0, 0), *m_screenPalette) : QColor(Qt::black));
}

void QtPaintContext::OutputFont(const CFont& font) {
    // Built on the saved device font, not the painter's current one, so nothing of the previously
    // selected font carries over.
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
    // A size given by the caller wins over the screen's. The type check is what makes the cast to
    // QWidget valid.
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
            // Resolution comes from the device even when a size was given.
            return device->logicalDpiX();
        case LOGPIXELSY:
            return device->logicalDpiY();
        default:
            return 0;
    }
}
