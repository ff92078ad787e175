// Measuring like the dialog on the primary screen.
#include "platform/CClientDC.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QScreen>
#include <cmath>

#include "platform/QtPaintContext.h"

// Answers text sizes and device caps for a context that draws nothing. The constructor takes
// resolution and size from the primary screen and gives a one-pixel image that resolution;
// selecting a font resolves it against this image, and text is then measured with the resolved
// font on the same image.
struct CClientDC::Impl {
    int dpi = 96;
    QSize screenSize{800, 600};
    QImage device;  // carries the screen's resolution to the font metrics
    QFont deviceFont = QApplication::font();
    QFont font = deviceFont;
};

CClientDC::CClientDC() : m_pImpl(std::make_unique<Impl>()) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m_pImpl->dpi = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
        m_pImpl->screenSize = screen->size();
    }
    m_pImpl->device = QImage(1, 1, QImage::Format_RGB32);
    // An inch is 0.0254 m, so 96 dpi gives 3779.5, rounded to 3780 dots per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(m_pImpl->dpi / 0.0254));
    m_pImpl->device.setDotsPerMeterX(dotsPerMeter);
    m_pImpl->device.setDotsPerMeterY(dotsPerMeter);
}

CClientDC::~CClientDC() = default;

void CClientDC::OutputFont(const CFont& font) {
    // Built from the device font, not from the font selected before, so one selection does not
    // colour the next.
    m_pImpl->font = QtPaintContext::MakeFont(font, m_pImpl->deviceFont, &m_pImpl->device);
}

CSize CClientDC::MeasureText(const std::string& text) const {
    return QtPaintContext::TextExtent(QFontMetrics(m_pImpl->font, &m_pImpl->device), text);
}

int CClientDC::DeviceCaps(int index) const {
    switch (index) {
        case HORZRES:
            return m_pImpl->screenSize.width();
        case VERTRES:
            return m_pImpl->screenSize.height();
        case LOGPIXELSX:
        case LOGPIXELSY:
            return m_pImpl->dpi;
        default:
            return 0;
    }
}
