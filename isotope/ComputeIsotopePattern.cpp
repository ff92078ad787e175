// The isotope pattern of the working formula, published as list rows, pattern lines and the
// title line.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/CCalculatorDlg.h"
#include "isotope/IsotopePattern.h"

namespace {

// Turns the working formula and the limit text into list rows and pattern lines. The earlier list
// contents are cleared before the formula is parsed, so a failure leaves the title line and at
// most an "Invalid Formula" row. The pattern is allocated, built and scaled in that order, and
// peaks are published only after a complete build.
constexpr const char* kMemCaption = "MEM Error";

std::string FormatPeakNumber(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%1.6f", value);
    return buffer;
}

std::string PatternLine(double mass, double intensity, const std::string& bar) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, " %12.6f %15.6f   |", mass, intensity);
    return buffer + bar;
}

}  // namespace

void CCalculatorDlg::ComputeIsotopePattern() {
    IsotopePattern pattern(ThresholdFromLimit(m_strIntenLimit));

    // The working formula: its first 80 characters, without blanks.
    m_szFormula[80] = '\0';
    // Blanks are closed up in place after the cut, so they count towards the 80 characters: a
    // formula typed with 5 blanks among its first 80 keeps 75.
    char* const pEnd = std::remove(m_szFormula, m_szFormula + std::strlen(m_szFormula), ' ');
    *pEnd = '\0';

    m_composition.nEntries = 0;
    m_listText.ResetContent();
    m_listResults.DeleteAllItems();
    m_listText.AddString(std::string("Isotope Pattern for : ") + m_szFormula);
    int row = m_listResults.GetItemCount();

    if (ParseFormula(m_szFormula) == 0) {
        m_listResults.InsertItem(0, "Invalid Formula");
        return;
    }
    if (!pattern.Allocate()) {
        MessageBox("Out of Memory!", kMemCaption, MB_OK);
        return;
    }
    // The progress object goes into the build, which can end early at the user's request; both
    // early ends return before a peak is listed.
    switch (pattern.Build(m_composition, MergeSearch::Indexed, m_pPatternProgress)) {
        case PatternResult::Done:
            break;
        case PatternResult::TooManyPeaks:
            MessageBox(
                "The isotope pattern has too many peaks. Raise the intensity limit and "
                "calculate again.",
                kMemCaption, MB_OK);
            return;
        case PatternResult::Stopped:
            return;  // the user stopped it: nothing to show, nothing to say
    }
    // Needed before the loop, whose star count takes intensities in percent: 50 gives 50 * 0.6 +
    // 0.5 = 30.5, cut to 30 stars.
    pattern.Scale();

    for (const IsotopePeak& peak : pattern) {
        const double intensity = peak.fIntensity;
        // 60 stars for the largest peak, none below 0.8333.
        const std::string bar(static_cast<size_t>(intensity * 0.6 + 0.5), '*');
        m_listResults.InsertItem(row, FormatPeakNumber(peak.dMass));
        m_listResults.SetItemText(row, 1, FormatPeakNumber(intensity));
        m_listResults.SetItemText(row, 2, bar);
        m_arrPatternLines.push_back(PatternLine(peak.dMass, intensity, bar));
        ++row;
    }
}
