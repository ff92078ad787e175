// The spectrum page on any device: a title, the pattern lines down the left, the result lines
// in the upper right, and below them the stick spectrum scaled to the device's whole drawing
// surface. Everything is measured in the device's units on its attribute side.
#include <string>

#include "app/CCalculatorDlg.h"
#include "core/AsciiNumber.h"
#include "platform/CDC.h"
#include "platform/CPen.h"
#include "spectrum/SpectrumMath.h"

void CCalculatorDlg::DrawSpectrum(CDC* pDC) {
    // Margins of four text widths' worth and a bottom line one text height up.
    CSize extent = pDC->GetTextExtent("dddd");
    const int W = extent.cx;
    int H = extent.cy;
    const int Xl = W;
    const int Xr = pDC->GetDeviceCaps(HORZRES) - W;
    const int Yb = pDC->GetDeviceCaps(VERTRES) - H;

    const int n = m_listResults.GetItemCount();
    if (n < 1) {
        return;
    }
    const SpectrumRange span = ReadSpectrumRange(m_listResults);
    const int range = span.range;

    // The title, with the context's settings as they stand.
    pDC->TextOut(2 * W, 1, "Isotope Model for : " + m_state.m_strInputFormula);

    extent = pDC->GetTextExtent("dddd");
    H = extent.cy;
    int y = H + 1;
    for (const std::string& line : m_state.m_arrPatternLines) {
        pDC->TextOut(0, y, line);
        y += H;
    }
    // The result lines stand right-aligned in the plot's upper right corner; y stays put.
    for (int k = 0; k < m_listText.GetCount(); ++k) {
        const std::string line = m_listText.GetText(k);
        const CSize lineExtent = pDC->GetTextExtent(line);
        pDC->TextOut(Xr - lineExtent.cx, y + k * lineExtent.cy, line);
    }

    const CSize ddExtent = pDC->GetTextExtent("dd");
    const int wdd = ddExtent.cx;
    const int hdd = ddExtent.cy;
    const int P = Yb - 2 * hdd - y;  // the plot's height
    // Text that fills the page leaves no room: the scales would be zero or turned round.
    if (P <= 0 || Xr - 2 * wdd - Xl <= 0) {
        return;
    }

    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextAlign(TA_CENTER);
    CPen axisPen(PS_SOLID, H / 10, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&axisPen);

    const int x0 = Xl + wdd;
    const int y0 = Yb - hdd;
    pDC->MoveTo(x0, y0);
    pDC->LineTo(x0, y + hdd);
    pDC->MoveTo(x0, y0);
    pDC->LineTo(Xr - wdd, y0);

    // Intensity scale: labels centred on their ticks, a minor tick every half step.
    const int step = P / 10;
    for (int i = 0; i <= 10; ++i) {
        const int yi = y0 - i * step;
        pDC->MoveTo(x0, yi);
        pDC->LineTo(Xl + 5, yi);
        pDC->TextOut(Xl - wdd, (Yb - hdd / 2 - hdd) - i * step, std::to_string(10 * i));
    }
    for (int i = 1; i <= 20; ++i) {
        const int yi = Trunc(y0 - i * step * 0.5);
        pDC->MoveTo(x0, yi);
        pDC->LineTo(Xl + wdd / 2, yi);
    }

    // Without pattern lines (a refused formula) the page ends with the empty axes.
    const int N = static_cast<int>(m_state.m_arrPatternLines.size());
    if (N < 1) {
        pDC->SelectObject(pOldPen);
        return;
    }

    const float xScale = static_cast<float>(Xr - 2 * wdd - Xl) / range;
    const float yScale = P * 0.01;
    const int origin = span.first - 2;
    pDC->TextOut(Xr, Yb, "m/z");

    // Only the peaks' whole masses are labelled, fewer as the range grows; a label that would
    // crowd the previous one is left out, its tick stays.
    float lastEnd = 0;
    const int h = hdd;  // every text is measured in the one font
    for (int i = 0; i < N; ++i) {
        const int v = Trunc(AsciiToDouble(m_listResults.GetItemText(i, 0)));
        if ((range > 20 && v % 2 != 0) || (range > 100 && v % 10 != 0) ||
            (range > 200 && v % 20 != 0)) {
            continue;
        }
        const float xf = x0 + (v - origin) * xScale;
        const int x = Trunc(xf);
        const std::string label = std::to_string(v);
        const int wl = pDC->GetTextExtent(label).cx;
        pDC->MoveTo(x, y0);
        pDC->LineTo(x, Yb - h / 2);
        if (wl + lastEnd < xf) {
            pDC->TextOut(x, Yb - h / 2, label);
            lastEnd = xf + 4;
        }
    }

    pDC->SelectObject(pOldPen);
    CPen stickPen(PS_SOLID, h / 8, RGB(0, 0, 255));
    pOldPen = pDC->SelectObject(&stickPen);
    for (int i = 0; i < N; ++i) {
        const double mass = AsciiToDouble(m_listResults.GetItemText(i, 0));
        const double intensity = AsciiToDouble(m_listResults.GetItemText(i, 1));
        const float xf = x0 + (mass - origin) * xScale;
        const int x = Trunc(xf);
        const float top = (Yb - h) - yScale * intensity;
        pDC->MoveTo(x, Yb - h);
        pDC->LineTo(x, Trunc(top));
        if (intensity == 100.0) {
            pDC->TextOut(x, Trunc(top - h), BaseMassLabel(mass));
        }
    }
    pDC->SelectObject(pOldPen);
}
