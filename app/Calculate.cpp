// The Calculate command: expansion, pattern, masses and sort, in that order, each step done
// by the calculation state and shown by the dialog's controls.
#include "app/CCalculatorDlg.h"
#include "res/resource.h"

void CCalculatorDlg::OnCalculate() {
    UpdateData(true);  // a failed exchange has said so itself; the calculation goes on
    m_state.m_strFormula = m_strFormula;
    m_state.m_strIntenLimit = m_strIntenLimit;
    m_state.BeginCalculation();
    m_state.ExpandFormula();
    m_strFormula = m_state.m_strFormula;
    SetDlgItemText(IDC_NORMFORMULA, m_strFormula);
    m_state.CopyWorkingFormula();
    m_state.ComputeIsotopePattern();
    ShowPattern();
    InvalidateRect(nullptr, true);
    if (m_state.m_bFormulaError) {
        // Nothing of an earlier formula stays beside the refused one.
        m_state.m_bFormulaError = 0;
        m_strFormula.clear();
        m_state.m_strFormula.clear();
        for (const int id : {IDC_MONOMASS, IDC_AVGMASS, IDC_MASSPERCENT}) {
            SetDlgItemText(id, "");
        }
        return;
    }
    ShowMasses();
    m_listResults.SortByValue(0, true, 0, -1);
}

void CCalculatorDlg::ShowPattern() {
    m_listText.ResetContent();
    for (const std::string& line : m_state.m_arrTextLines) {
        m_listText.AddString(line);
    }
    m_listResults.DeleteAllItems();
    int row = 0;
    for (const PatternRow& patternRow : m_state.m_arrRows) {
        m_listResults.InsertItem(row, patternRow.mass);
        m_listResults.SetItemText(row, 1, patternRow.intensity);
        m_listResults.SetItemText(row, 2, patternRow.bar);
        ++row;
    }
    // The number columns are made for "12345678": a mass of ten million or "Invalid Formula"
    // widens its column so that it shows whole. A column never narrows here.
    for (const int column : {0, 1}) {
        const int width = m_listResults.GetColumnWidth(column);
        if (m_listResults.SetColumnWidth(column, LVSCW_AUTOSIZE) &&
            m_listResults.GetColumnWidth(column) < width) {
            m_listResults.SetColumnWidth(column, width);
        }
    }
}

void CCalculatorDlg::ShowMasses() {
    const size_t first = m_state.m_arrTextLines.size();
    m_state.AddMassLines();
    const std::vector<std::string>& lines = m_state.m_arrTextLines;
    SetDlgItemText(IDC_MONOMASS, lines[first]);
    SetDlgItemText(IDC_AVGMASS, lines[first + 1]);
    SetDlgItemText(IDC_MASSPERCENT, lines[first + 3]);
    for (size_t i = first; i < lines.size(); ++i) {
        m_listText.AddString(lines[i]);
    }
}

void CCalculatorDlg::MessageBoxes::ShowMessage(const CalculationMessage& message) {
    m_dlg.MessageBox(message.text, message.caption, MB_OK);
}
