// The results as text: tab-separated for the clipboard, column-aligned for the report file.
// Lines end with a line feed alone.
#include <algorithm>

#include "app/CCalculatorDlg.h"
#include "platform/CAtomicFile.h"
#include "platform/CUserServices.h"
#include "platform/SafeFileName.h"

namespace {

// The result lines with every ':' turned into a TAB; the "Mass Percent" heading gets no line
// feed, so the percentages continue on its line.
std::string ConvertedResultLines(const CListBox& lines) {
    std::string text;
    for (const std::string& line : lines.Lines()) {
        std::string converted = line;
        std::replace(converted.begin(), converted.end(), ':', '\t');
        text += converted;
        if (converted.rfind("Mass Percent", 0) != 0) {
            text += '\n';
        }
    }
    return text;
}

}  // namespace

std::string CCalculatorDlg::ClipboardText() const {
    std::string text = ConvertedResultLines(m_listText) + '\n';
    for (int row = 0; row < m_listResults.GetItemCount(); ++row) {
        text += m_listResults.GetItemText(row, 0) + '\t' + m_listResults.GetItemText(row, 1) +
                '\t' + m_listResults.GetItemText(row, 2) + '\n';
    }
    return text;
}

std::string CCalculatorDlg::ReportText() const {
    std::string text = ConvertedResultLines(m_listText) + '\n';
    text += "Isotope Pattern Report for   : " + m_strInputFormula + "     -> " + m_strFormula;
    text += "\nMass          Intensity            Isotope Pattern \n";
    text += std::string(67, '-') + '\n';
    for (int row = 0; row < m_listResults.GetItemCount(); ++row) {
        std::string intensity = m_listResults.GetItemText(row, 1);
        if (intensity.size() < 13) {
            intensity.resize(13, ' ');
        }
        text += m_listResults.GetItemText(row, 0) + "    " + intensity +
                m_listResults.GetItemText(row, 2) + '\n';
    }
    return text;
}

void CCalculatorDlg::OnCopy() {
    CUserServices::Current().SetClipboardText(ClipboardText());  // a busy clipboard is ignored
}

void CCalculatorDlg::OnSaveAs() {
    const SaveFileRequest request{SafeFileName("iso distribution of " + m_strInputFormula, "txt"),
                                  "txt", "All Files (*.*)|*.*|Text files (*.txt)|*.txt|", true};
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
