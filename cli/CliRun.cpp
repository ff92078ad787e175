// Calculating formulas for tarnwick-cli and writing their results.
#include "cli/CliRun.h"

#include <iostream>
#include <istream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/CCalculatorDlg.h"
#include "platform/AsciiNumber.h"
#include "platform/CAtomicFile.h"
#include "platform/CMetaFileDC.h"
#include "platform/CPrinterDC.h"
#include "res/resource.h"

bool CalculateFormula(CCalculatorDlg& dlg, const std::string& formula, const std::string& limit) {
    dlg.InitResultList();
    dlg.SetDlgItemText(IDC_FORMULA, formula);
    dlg.SetDlgItemText(IDC_INTENLIMIT, limit);
    dlg.OnCalculate();
    return !dlg.m_strFormula.empty();  // a refused formula leaves it empty, an accepted never
}

bool WriteSpectrum(CCalculatorDlg& dlg, const std::string& path, SpectrumFormat format) {
    if (format == SpectrumFormat::Pdf) {
        const std::unique_ptr<CPrinterDC> pPrinter = CPrinterDC::CreatePdf(path);
        return dlg.PrintSpectrum(pPrinter.get(), 1) != 0;
    }
    const EnhancedPicture picture = dlg.SpectrumPicture();
    CAtomicFile file;
    return file.Open(path) &&
           file.Write(format == SpectrumFormat::Svg ? picture.svg : picture.png) && file.Commit();
}

bool WriteTable(CCalculatorDlg& dlg, const std::string& path) {
    dlg.InitListPrinter();  // with nothing stored: the settings of a first start
    const DEVMODE* pDevMode = dlg.m_printer.m_hDevMode.get();
    const bool bLandscape = pDevMode && (pDevMode->dmFields & DM_ORIENTATION) &&
                            pDevMode->dmOrientation == DMORIENT_LANDSCAPE;
    dlg.m_printer.m_hPrinterDC = CPrinterDC::CreatePdf(path, bLandscape);
    return dlg.PrintTable() != 0;
}

std::string JsonResult(const CCalculatorDlg& dlg, bool accepted) {
    nlohmann::ordered_json result;
    result["formula"] = dlg.m_strInputFormula;
    result["accepted"] = accepted;
    if (accepted) {
        const MassSummary masses = dlg.ComputeMasses();
        result["normalised"] = dlg.m_strFormula;
        result["monoisotopic"] = masses.monoisotopic;
        result["average"] = masses.average;
        nlohmann::ordered_json& percent = result["percent"] = nlohmann::ordered_json::object();
        for (const ElementPercent& element : masses.percents) {
            percent[element.symbol] = element.percent;
        }
        nlohmann::ordered_json& peaks = result["peaks"] = nlohmann::ordered_json::array();
        const CSortListCtrl& rows = dlg.m_listResults;
        for (int row = 0; row < rows.GetItemCount(); ++row) {
            peaks.push_back({{"mass", AsciiToDouble(rows.GetItemText(row, 0))},
                             {"intensity", AsciiToDouble(rows.GetItemText(row, 1))}});
        }
    }
    // Typed bytes that are not UTF-8 are shown as replacement characters.
    return result.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

int RunCalculations(const CliOptions& options, std::istream& in, std::ostream& out) {
    bool allAccepted = true;
    bool spectrumWritten = true;
    bool tableWritten = true;
    const auto calculate = [&](const std::string& formula) {
        CCalculatorDlg dlg;
        const bool accepted = CalculateFormula(dlg, formula, options.limit);
        allAccepted = allAccepted && accepted;
        if (!options.spectrumPath.empty() &&
            !WriteSpectrum(dlg, options.spectrumPath, options.spectrumFormat)) {
            std::cerr << "tarnwick-cli: cannot write " << options.spectrumPath << '\n';
            spectrumWritten = false;
        }
        if (!options.tablePath.empty() && !WriteTable(dlg, options.tablePath)) {
            std::cerr << "tarnwick-cli: cannot write " << options.tablePath << '\n';
            tableWritten = false;
        }
        switch (options.format) {
            case OutputFormat::Report:
                out << dlg.ReportText();
                break;
            case OutputFormat::Copy:
                out << dlg.ClipboardText();
                break;
            case OutputFormat::Json:
                out << JsonResult(dlg, accepted) << '\n';
                break;
        }
    };
    if (options.formulas.empty()) {
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();  // a line ended CR LF
            }
            calculate(line);
        }
    } else {
        for (const std::string& formula : options.formulas) {
            calculate(formula);
        }
    }
    if (!spectrumWritten || !tableWritten) {
        return 3;
    }
    return allAccepted ? 0 : 1;
}
