// The drawing context of a dialog's window while it paints: valid only inside the dialog's
// OnPaint, which the window calls from its paint event.
#pragma once

#include <memory>

class CDC;
class CDialog;

class CPaintDC {
public:
    explicit CPaintDC(CDialog* pWnd);  // the dialog must have its window
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    CDC* Context();

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
