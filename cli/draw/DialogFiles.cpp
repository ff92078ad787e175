// Drawing tarnwick-cli's files on a dialog that is never shown.
#include "cli/draw/DialogFiles.h"

#include <iostream>
#include <memory>

#include "app/CCalculatorDlg.h"
#include "platform/CAtomicFile.h"
#include "platform/CMetaFileDC.h"
#include "platform/CPrinterDC.h"
#include "res/resource.h"
#include "tarnwick/Calculation.h"

// Draws the spectrum and table files from the state of a dialog that has just repeated the
// calculation. DialogFiles::Write sets up a new dialog for each result, runs OnCalculate and only
// then calls WriteSpectrum and WriteTable for the paths that are set. A failed file is reported
// and makes the result false, but the other is still tried.
bool WriteSpectrum(CCalculatorDlg& dlg, const std::string& path, SpectrumFormat format) {
    if (format == SpectrumFormat::Pdf) {
        const std::unique_ptr<CPrinterDC> pPrinter = CPrinterDC::CreatePdf(path);
        return dlg.PrintSpectrum(pPrinter.get(), 1) != 0;
    }
    const EnhancedPicture picture = dlg.SpectrumPicture();
    CAtomicFile file;
    // Commit is reached only after opening and writing have both succeeded.
    return file.Open(path) &&
           file.Write(format == SpectrumFormat::Svg ? picture.svg : picture.png) && file.Commit();
}

CPrinterDC::Outcome WriteTable(CCalculatorDlg& dlg, const std::string& path) {
    dlg.InitListPrinter();  // with nothing stored: the settings of a first start
    const DEVMODE* pDevMode = dlg.m_printer.m_hDevMode.get();
    // dmOrientation counts only when dmFields marks it as set; otherwise the page is not
    // landscape.
    const bool bLandscape = pDevMode && (pDevMode->dmFields & DM_ORIENTATION) &&
                            pDevMode->dmOrientation == DMORIENT_LANDSCAPE;
    dlg.m_printer.m_hPrinterDC = CPrinterDC::CreatePdf(path, bLandscape);
    const int printed = dlg.PrintTable();
    const CPrinterDC::Outcome outcome = dlg.m_printer.m_hPrinterDC->LastOutcome();
    // A zero from PrintTable is a failure whatever the printer's last outcome says.
    return printed != 0 ? outcome : CPrinterDC::Outcome::Failed;
}

bool DialogFiles::Write(const tarnwick::Result& result) {
    CCalculatorDlg dlg;
    dlg.m_state.m_pMessageSink = nullptr;  // the text run has told its messages already
    dlg.InitResultList();
    dlg.SetDlgItemText(IDC_FORMULA, result.formula);
    dlg.SetDlgItemText(IDC_INTENLIMIT, m_options.limit);
    dlg.OnCalculate();
    bool written = true;
    const auto fail = [&written](const std::string& path) {
        std::cerr << "tarnwick-cli: cannot write " << path << '\n';
        written = false;
    };
    if (!m_options.spectrumPath.empty() &&
        !WriteSpectrum(dlg, m_options.spectrumPath, m_options.spectrumFormat)) {
        fail(m_options.spectrumPath);
    }
    if (!m_options.tablePath.empty()) {
        const CPrinterDC::Outcome table = WriteTable(dlg, m_options.tablePath);
        if (table == CPrinterDC::Outcome::NothingToPrint) {
            std::cerr << "tarnwick-cli: the table has no rows; nothing written to "
                      << m_options.tablePath << '\n';
            // An empty table counts as not written, which RunCalculations turns into exit status
            // 3.
            written = false;
        } else if (table != CPrinterDC::Outcome::Printed) {
            fail(m_options.tablePath);
        }
    }
    return written;
}
