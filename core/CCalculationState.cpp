// Construction of a calculation state, and the calculation as one call.
#include "core/CCalculationState.h"

#include <cstring>

#include "core/AbbreviationTable.h"
#include "core/ElementTables.h"
#include "core/NumberText.h"
#include "core/RowSort.h"

// Takes a typed formula to masses and an isotope pattern. Calculate clears earlier results,
// expands the formula into the element list, copies the rebuilt text into the fixed scan buffer,
// then makes the pattern and the mass lines. These steps hand their results on through members, so
// their order matters. Rows stay in creation order; SortedRows sorts a copy.
CCalculationState::CCalculationState() {
    m_nElements = kElementCount;
    m_nIsotopes = kIsotopeCount;
    m_nAbbreviations = kAbbreviationCount;
    LinkIsotopes();
}

void CCalculationState::BeginCalculation() {
    // Must precede the expansion, which overwrites m_strFormula with the rebuilt text.
    m_strInputFormula = m_strFormula;
    m_arrPatternLines.clear();
    m_arrTextLines.clear();
    m_arrRows.clear();
    m_arrMessages.clear();
    m_arrIgnored.clear();
    m_bPatternIncomplete = 0;
}

void CCalculationState::CopyWorkingFormula() {
    // With 80 or more characters strncpy writes no terminator, hence the explicit one after it.
    std::strncpy(m_szFormula, m_strFormula.c_str(), 80);
    m_szFormula[80] = '\0';
}

bool CCalculationState::Calculate() {
    BeginCalculation();
    ExpandFormula();
    CopyWorkingFormula();
    ComputeIsotopePattern();
    if (m_bFormulaError) {
        // Reset so that a refusal does not carry over to this state's next calculation.
        m_bFormulaError = 0;
        m_strFormula.clear();
        return false;
    }
    // Has to follow the pattern, which empties m_arrTextLines before adding its title.
    AddMassLines();
    return true;
}

std::vector<PatternRow> CCalculationState::SortedRows() const {
    std::vector<PatternRow> rows = m_arrRows;
    // Each row's key read once, and exchanged with its row: the same order as reading it
    // from the text at every comparison, as the list does.
    std::vector<double> keys;
    keys.reserve(rows.size());
    for (const PatternRow& row : rows) {
        keys.push_back(ReadFixedText(row.mass));
    }
    if (rows.size() > 1) {
        QuickSortRows(
            0, static_cast<int>(rows.size()) - 1, true,
            [&keys](int row) { return keys[static_cast<size_t>(row)]; },
            [&rows, &keys](int a, int b) {
                std::swap(rows[static_cast<size_t>(a)], rows[static_cast<size_t>(b)]);
                std::swap(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]);
            });
    }
    return rows;
}

void CCalculationState::Message(const std::string& text, const std::string& caption) {
    m_arrMessages.push_back({text, caption});
    if (m_pMessageSink) {
        m_pMessageSink->ShowMessage(m_arrMessages.back());
    }
}
