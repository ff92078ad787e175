// The monoisotopic mass, the average molecular weight and the mass percent of each element,
// from the element list.
#include <cstdio>

#include "core/CCalculationState.h"
#include "core/ElementTables.h"

namespace {

std::string Format(const char* pszFormat, double value) {
    char buffer[512];  // " %9.8f" of the largest reachable mass needs well under 40
    std::snprintf(buffer, sizeof buffer, pszFormat, value);
    return buffer;
}

}  // namespace

MassSummary CCalculationState::ComputeMasses() const {
    // Each entry's element row; an entry whose symbol is not in the table counts nowhere.
    struct Part {
        const FormulaToken* token;
        const ElementEntry* row;
    };
    std::vector<Part> parts;
    for (const auto& token : m_arrTokens) {
        if (const int index = FindElement(token->m_strSymbol.c_str()); index != 0) {
            parts.push_back({token.get(), &g_elements[index - 1]});
        }
    }
    MassSummary summary;
    for (const Part& part : parts) {
        summary.monoisotopic += static_cast<double>(part.token->m_nCount) * part.row->dMonoMass;
    }
    for (const Part& part : parts) {
        summary.average +=
            static_cast<double>(part.token->m_nCount) * static_cast<double>(part.row->fAvgMass);
    }
    for (const Part& part : parts) {
        const double weight =
            static_cast<double>(part.token->m_nCount) * static_cast<double>(part.row->fAvgMass);
        summary.percents.push_back({part.token->m_strSymbol, summary.average != 0.0
                                                                 ? weight / summary.average * 100.0
                                                                 : 0.0});
    }
    return summary;
}

void CCalculationState::AddMassLines() {
    const MassSummary summary = ComputeMasses();
    m_arrTextLines.push_back("Monoisotopic Mwt : " + Format(" %9.8f", summary.monoisotopic));
    m_arrTextLines.push_back("Average Mwt        : " + Format(" %5.4f", summary.average));
    m_arrTextLines.push_back("Mass Percent      : ");
    std::string percentLine;
    for (const ElementPercent& element : summary.percents) {
        percentLine += element.symbol + Format(" %5.2f", element.percent) + "%,  ";
    }
    percentLine.erase(percentLine.find_last_not_of(", ") + 1);
    m_arrTextLines.push_back(percentLine);
}
