// The Calculate command: expansion, pattern, masses and sort, in that order.
#include <cstring>

#include "app/CCalculatorDlg.h"
#include "res/resource.h"

void CCalculatorDlg::OnCalculate() {
    UpdateData(true);  // a failed exchange has said so itself; the calculation goes on
    m_strInputFormula = m_strFormula;
    m_arrPatternLines.clear();
    ExpandFormula();
    SetDlgItemText(IDC_NORMFORMULA, m_strFormula);
    std::strncpy(m_szFormula, m_strFormula.c_str(), 80);
    m_szFormula[80] = '\0';
    ComputeIsotopePattern();
    if (m_bFormulaError) {
        // The spectrum keeps its drawing and the mass labels their texts until next time.
        m_bFormulaError = 0;
        m_strFormula.clear();
        return;
    }
    InvalidateRect(nullptr, true);
    ShowMasses();
    m_listResults.SortByValue(0, true, 0, -1);
}
