// A drawing context over an active QPainter on any QPaintDevice: for the platform's own code
// and the window. The device's own font is the painter's font when the context is made. In a paint
// handler: QPainter painter(this); QtPaintContext dc(painter); then draw through &dc (for example
// the dialog's PaintSpectrum(&dc)).
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QSize>
#include <optional>

#include "platform/CDC.h"

class QtPaintContext final : public CDC {
public:
    // Draws with the painter (not owned; it stays active while the context is used) and
    // measures in the painter's font on its device. HORZRES and VERTRES are the device's size
    // in device units (for a widget: its screen's size in pixels) unless a size is given.
    explicit QtPaintContext(QPainter& painter, std::optional<QSize> deviceSize = std::nullopt);

    // For a window: black ink is drawn in the palette's window-text colour and pure blue in a
    // blue that keeps 3:1 contrast against its window colour, so a dark theme stays readable.
    // Pictures and printers keep black on white.
    void UseScreenColours(const QPalette& palette) { m_screenPalette = palette; }
    // The colour a pen or text of that colour is drawn in on a window of that palette.
    static QColor ScreenInk(COLORREF color, const QPalette& palette);

    // The drawing itself, shared with the other Qt-backed contexts. A text is drawn in black
    // with its top at the given y; OPAQUE fills its box with white first.
    static void DrawLine(QPainter& painter, CPoint from, CPoint to, const CPen& pen);
    static void DrawText(QPainter& painter, CPoint at, const std::string& text, unsigned align,
                         int bkMode, const QColor& ink = Qt::black);
    // The same, cut off outside clip.
    static void DrawClippedText(QPainter& painter, CPoint at, const std::string& text, int bkMode,
                                const CRect& clip);
    static void Fill(QPainter& painter, const CRect& rect, COLORREF color);
    static CSize TextExtent(const QFontMetrics& metrics, const std::string& text);
    // The Qt font for a font selected on a device; deviceFont when it was never created. A
    // cell height (above 0) is met by scaling the pixel size to the face's metrics.
    static QFont MakeFont(const CFont& font, const QFont& deviceFont, const QPaintDevice* device);
    // The other way: a Qt font's weight, slant, underline, strike-out and face into a font
    // record; its size is the caller's to set, in the record's units.
    static void CopyFontStyle(const QFont& from, LOGFONT& to);
    // The text's box as DrawText lays it out.
    static QRect TextBox(const QFontMetrics& metrics, CPoint at, const std::string& text,
                         unsigned align);

protected:
    void OutputLine(CPoint from, CPoint to, const CPen& pen) override;
    void OutputText(CPoint at, const std::string& text, unsigned align, int bkMode) override;
    void OutputFont(const CFont& font) override;
    void OutputClippedText(CPoint at, const std::string& text, int bkMode,
                           const CRect& clip) override;
    void OutputFill(const CRect& rect, COLORREF color) override;
    CSize MeasureText(const std::string& text) const override;
    int DeviceCaps(int index) const override;

private:
    QPainter& m_painter;
    std::optional<QSize> m_deviceSize;
    QFont m_deviceFont;
    std::optional<QPalette> m_screenPalette;
};
