// The isotope pattern of the working formula, published as list rows, pattern lines and the
// title line.
#include <algorithm>
#include <cstring>
#include <optional>

#include "core/CCalculationState.h"
#include "core/IsotopePattern.h"
#include "core/NumberText.h"

namespace {

constexpr const char* kMemCaption = "MEM Error";

std::string FormatPeakNumber(double value) {
    return FixedText(value, 6);  // "%1.6f"
}

// " %12.6f %15.6f   |" and the bar.
std::string PatternLine(double mass, double intensity, const std::string& bar) {
    return ' ' + FixedText(mass, 6, 12) + ' ' + FixedText(intensity, 6, 15) + "   |" + bar;
}

}  // namespace

void CCalculationState::ComputeIsotopePattern() {
    // The work area is kept for the thread's life, so that a batch does not take a quarter
    // megabyte from the heap and give it back for every formula. A computation inside
    // another (a window handling events while it runs) gets one of its own.
    thread_local IsotopePattern t_pattern(0.0f);
    thread_local bool t_bInUse = false;
    std::optional<IsotopePattern> ownPattern;
    IsotopePattern& pattern = t_bInUse ? ownPattern.emplace(0.0f) : t_pattern;
    const bool bShared = !t_bInUse;
    t_bInUse = true;
    struct Release {
        bool bShared;
        ~Release() {
            if (bShared) {
                t_bInUse = false;
            }
        }
    } release{bShared};
    pattern.SetThreshold(ThresholdFromLimit(m_strIntenLimit));

    // The working formula: its first 80 characters, without blanks.
    m_szFormula[80] = '\0';
    char* const pEnd = std::remove(m_szFormula, m_szFormula + std::strlen(m_szFormula), ' ');
    *pEnd = '\0';

    m_composition.nEntries = 0;
    m_arrTextLines.clear();
    m_arrRows.clear();
    m_arrTextLines.push_back(std::string("Isotope Pattern for : ") + m_szFormula);

    if (ParseFormula(m_szFormula) == 0) {
        m_arrRows.push_back({"Invalid Formula", "", ""});
        return;
    }
    // The pattern is of the atoms the masses count: the whole element list, zero counts and
    // all, not the scanned text that may be cut.
    m_composition.nEntries = 0;
    for (const auto& token : m_arrTokens) {
        AddCompositionEntry(FindElement(token->m_strSymbol.c_str()),
                            static_cast<int>(token->m_nCount));
    }
    if (m_arrTokens.size() > static_cast<size_t>(kMaxCompositionEntries)) {
        m_bFormulaError = 1;  // the pattern could not hold every element ("Formula too long")
        m_arrRows.push_back({"Invalid Formula", "", ""});
        return;
    }
    if (!pattern.Allocate()) {
        m_bPatternIncomplete = 1;
        Message("Out of Memory!", kMemCaption);
        return;
    }
    const PatternResult result =
        pattern.Build(m_composition, MergeSearch::Indexed, m_pPatternProgress);
    m_bPatternIncomplete = result != PatternResult::Done;
    switch (result) {
        case PatternResult::Done:
            break;
        case PatternResult::TooManyPeaks:
            Message(
                "The isotope pattern has too many peaks. Raise the intensity limit and "
                "calculate again.",
                kMemCaption);
            return;
        case PatternResult::Stopped:
            return;  // the user stopped it: nothing to show, nothing to say
    }
    pattern.Scale();

    for (const IsotopePeak& peak : pattern) {
        const double intensity = peak.fIntensity;
        // 60 stars for the largest peak, none below 0.8333.
        const std::string bar(static_cast<size_t>(intensity * 0.6 + 0.5), '*');
        m_arrRows.push_back(
            {FormatPeakNumber(peak.dMass), FormatPeakNumber(intensity), bar, peak.dMass});
        m_arrPatternLines.push_back(PatternLine(peak.dMass, intensity, bar));
    }
}
