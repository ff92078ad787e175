// A painter on the dialog's window, as a drawing context.
#include "platform/CPaintDC.h"

#include <QPainter>

#include "platform/CDialog.h"
#include "platform/DialogWidget.h"
#include "platform/QtPaintContext.h"

// Keeps a QPainter open on the dialog's window for the object's lifetime and lends out a context
// that draws through it in the window's palette colours.
struct CPaintDC::Impl {
    explicit Impl(QWidget* widget) : painter(widget), dc(painter) {}
    // Must stay declared before dc, which is built on it.
    QPainter painter;
    QtPaintContext dc;
};

CPaintDC::CPaintDC(CDialog* pWnd) : m_pImpl(std::make_unique<Impl>(pWnd->Window())) {
    m_pImpl->dc.UseScreenColours(pWnd->Window()->palette());
}

CPaintDC::~CPaintDC() = default;

CDC* CPaintDC::Context() {
    return &m_pImpl->dc;
}
