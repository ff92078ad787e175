// Copy and SaveAs: the results as text, with the rows in the order the list shows them.
#include "app/CCalculatorDlg.h"
#include "core/ReportText.h"
#include "platform/CAtomicFile.h"
#include "platform/CUserServices.h"
#include "platform/SafeFileName.h"

std::vector<PatternRow> CCalculatorDlg::ListRows() const {
    std::vector<PatternRow> rows;
    for (int row = 0; row < m_listResults.GetItemCount(); ++row) {
        rows.push_back({m_listResults.GetItemText(row, 0), m_listResults.GetItemText(row, 1),
                        m_listResults.GetItemText(row, 2)});
    }
    return rows;
}

std::string CCalculatorDlg::ClipboardText() const {
    return ::ClipboardText(m_listText.Lines(), ListRows());
}

std::string CCalculatorDlg::ReportText() const {
    return ::ReportText(m_listText.Lines(), m_state.m_strInputFormula, m_strFormula, ListRows());
}

void CCalculatorDlg::OnCopy() {
    CUserServices::Current().SetClipboardText(ClipboardText());  // a busy clipboard is ignored
}

void CCalculatorDlg::OnSaveAs() {
    const SaveFileRequest request{
        SafeFileName("iso distribution of " + m_state.m_strInputFormula, "txt"), "txt",
        "All Files (*.*)|*.*|Text files (*.txt)|*.txt|", true};
    std::string path;
    if (CUserServices::Current().GetSaveFileName(request, path)) {
        WriteReport(path);
    }
}

// Written whole or not at all: a failed write leaves any earlier file as it was.
void CCalculatorDlg::WriteReport(const std::string& path) {
    CAtomicFile file;
    if (!file.Open(path) || !file.Write(ReportText()) || !file.Commit()) {
        MessageBox("Invalid drive or directory", "File error", MB_OK | MB_ICONQUESTION);
    }
}
