// The dialog's client area as a measuring reference: the dialog's font (the application's)
// at the primary screen's logical resolution, and the screen's full width and height in
// pixels as HORZRES and VERTRES. On Qt a window is painted only from its paint handler, so
// what is drawn here goes nowhere; it serves as the attribute context of a picture.
#pragma once

#include <memory>

#include "platform/CDC.h"

class CClientDC final : public CDC {
public:
    // Needs the Qt application object. With no screen at all: 800 x 600 pixels at 96 dpi.
    CClientDC();
    ~CClientDC() override;

protected:
    void OutputLine(CPoint, CPoint, const CPen&) override {}
    void OutputText(CPoint, const std::string&, unsigned, int) override {}
    void OutputFont(const CFont& font) override;
    CSize MeasureText(const std::string& text) const override;
    int DeviceCaps(int index) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
