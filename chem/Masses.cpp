// The monoisotopic mass, the average molecular weight and the mass percent of each element,
// from the element list.
#include <cstdio>

#include "app/CCalculatorDlg.h"
#include "chem/ElementTables.h"
#include "res/resource.h"

namespace {

std::string Format(const char* pszFormat, double value) {
    char buffer[512];  // " %9.8f" of the largest reachable mass needs well under 40
    std::snprintf(buffer, sizeof buffer, pszFormat, value);
    return buffer;
}

}  // namespace

void CCalculatorDlg::ShowMasses() {
    // The element row of each entry, or null for a symbol not in the table.
    std::vector<const ElementEntry*> rows;
    for (const auto& token : m_arrTokens) {
        const int index = FindElement(token->m_strSymbol.c_str());
        rows.push_back(index != 0 ? &g_elements[index - 1] : nullptr);
    }

    double mono = 0.0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]) {
            mono += static_cast<double>(m_arrTokens[i]->m_nCount) * rows[i]->dMonoMass;
        }
    }
    const std::string monoLine = "Monoisotopic Mwt : " + Format(" %9.8f", mono);
    SetDlgItemText(IDC_MONOMASS, monoLine);
    m_listText.AddString(monoLine);

    double average = 0.0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]) {
            average += static_cast<double>(m_arrTokens[i]->m_nCount) *
                       static_cast<double>(rows[i]->fAvgMass);
        }
    }
    const std::string averageLine = "Average Mwt        : " + Format(" %5.4f", average);
    SetDlgItemText(IDC_AVGMASS, averageLine);
    m_listText.AddString(averageLine);

    m_listText.AddString("Mass Percent      : ");

    // With a weight of 0, as for (C0), every element shows 0.00 rather than 0/0.
    std::string percentLine;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) {
            continue;
        }
        const double part =
            static_cast<double>(m_arrTokens[i]->m_nCount) * static_cast<double>(rows[i]->fAvgMass);
        const double percent = average != 0.0 ? part / average * 100.0 : 0.0;
        percentLine += m_arrTokens[i]->m_strSymbol + Format(" %5.2f", percent) + "%,  ";
    }
    percentLine.erase(percentLine.find_last_not_of(", ") + 1);
    SetDlgItemText(IDC_MASSPERCENT, percentLine);
    m_listText.AddString(percentLine);
}
