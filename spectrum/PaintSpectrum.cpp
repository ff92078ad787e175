// The stick spectrum in the dialog window: axes with fixed pixel margins inside
// m_rcSpectrum, an intensity scale of 0 to 100, every whole mass of the range labelled as room
// allows, one blue stick per row, the base peak labelled with its mass.
#include <string>

#include "app/CCalculatorDlg.h"
#include "core/AsciiNumber.h"
#include "platform/CDC.h"
#include "platform/CPen.h"
#include "spectrum/SpectrumMath.h"

void CCalculatorDlg::PaintSpectrum(CDC* pDC) {
    const int n = m_listResults.GetItemCount();
    if (n < 2 && m_listResults.GetItemText(0, 0) == "Invalid Formula") {
        return;  // a refused formula shows no spectrum at all
    }
    const int L = m_rcSpectrum.left;
    const int T = m_rcSpectrum.top;
    const int R = m_rcSpectrum.right;
    const int B = m_rcSpectrum.bottom;
    // With less room than the margins take, the scales would turn round: no plot.
    if (B - T < 40 || R - L < 30) {
        return;
    }
    const SpectrumRange span = ReadSpectrumRange(m_listResults);
    const int range = span.range;

    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextAlign(TA_CENTER);
    CPen stickPen(PS_SOLID, 2, RGB(0, 0, 255));
    const int wdd = pDC->GetTextExtent("dd").cx;

    // Axes, in the context's current pen.
    pDC->MoveTo(L + 20, B - 20);
    pDC->LineTo(L + 20, T + 20);
    pDC->MoveTo(L + 20, B - 20);
    pDC->LineTo(R - 10, B - 20);

    // Intensity scale: a major tick and label every 10, a minor tick half a step below each.
    const int step = (B - T - 40) / 10;
    const float half = step * 0.5;
    for (int i = 0; i <= 10; ++i) {
        const int v = 10 * i;
        const int y = (B - 20) - i * step;
        pDC->MoveTo(L + 20, y);
        pDC->LineTo(L + 15, y);
        if (v != 0) {
            const float minor = (B - 20) - i * step + half;
            pDC->MoveTo(L + 20, Trunc(minor));
            pDC->LineTo(L + 17, Trunc(minor));
        }
        pDC->TextOut(L + 3, (B - 27) - i * step, std::to_string(v));
    }
    pDC->TextOut(R - wdd, B - 5, "m/z");

    const float xScale = static_cast<float>(R - L - 30) / range;
    const float yScale = (B - T - 40) * 0.01;
    const int origin = span.first - 1;

    // Every whole mass from first - 1 to last + 4 gets a tick; a label only where it does not
    // crowd the previous one.
    float lastEnd = 0;
    for (int j = 0; j < range; ++j) {
        const int v = origin + j;
        if ((range > 100 && v % 10 != 0) || (range > 200 && v % 20 != 0)) {
            continue;
        }
        const float xf = (L + 20) + j * xScale;
        const int x = Trunc(xf);
        pDC->MoveTo(x, B - 20);
        pDC->LineTo(x, B - 15);
        const std::string label = std::to_string(v);
        const int wl = pDC->GetTextExtent(label).cx;
        if (wl + lastEnd < xf) {
            pDC->TextOut(x, B - 17, label);
            lastEnd = xf + 4;
        }
    }

    // The sticks stand 2 pixels right of the mass grid.
    CPen* pOldPen = pDC->SelectObject(&stickPen);
    for (int i = 0; i < n; ++i) {
        const double mass = AsciiToDouble(m_listResults.GetItemText(i, 0));
        const double intensity = AsciiToDouble(m_listResults.GetItemText(i, 1));
        const float xf = (L + 22) + (mass - origin) * xScale;
        const int x = Trunc(xf);
        const float top = (B - 20) - yScale * intensity;
        pDC->MoveTo(x, B - 20);
        pDC->LineTo(x, Trunc(top));
        if (intensity == 100.0) {
            pDC->TextOut(x, Trunc(top - 14), BaseMassLabel(mass));
        }
    }
    pDC->SelectObject(pOldPen);
}
