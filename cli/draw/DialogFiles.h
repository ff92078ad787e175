// The spectrum and table files of tarnwick-cli, drawn by a main dialog that is never shown:
// the formula calculated again on it, then its page or table printed to the file.
#pragma once

#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "platform/CPrinterDC.h"

class CCalculatorDlg;

class DialogFiles final : public ResultFiles {
public:
    explicit DialogFiles(const CliOptions& options) : m_options(options) {}
    bool Write(const tarnwick::Result& result) override;

private:
    const CliOptions& m_options;
};

// SVG or PNG as the clipboard picture is made, PDF through the printer path of Print.
bool WriteSpectrum(CCalculatorDlg& dlg, const std::string& path, SpectrumFormat format);

// The result table as Print Table prints it with the print settings a first start has. A
// table without rows writes no file.
CPrinterDC::Outcome WriteTable(CCalculatorDlg& dlg, const std::string& path);
