// tarnwick-cli's work: one Calculate per formula on a fresh calculation state, through the
// code of the window's Calculate button, and its results in the chosen format.
#pragma once

#include <iosfwd>
#include <string>

#include "cli/CliOptions.h"
#include "platform/CPrinterDC.h"

class CCalculatorDlg;

// Calculates one formula with a limit text on a dialog that is never shown.
// False when the formula was refused.
bool CalculateFormula(CCalculatorDlg& dlg, const std::string& formula, const std::string& limit);

// Writes the spectrum page of the last calculation to path: SVG or PNG as the clipboard
// picture is made, PDF through the printer path of Print. False when the file could not be written.
bool WriteSpectrum(CCalculatorDlg& dlg, const std::string& path, SpectrumFormat format);

// Prints the result table of the last calculation to a PDF file at path, as Print Table
// prints it with the print settings a first start has. A table without rows writes no file.
CPrinterDC::Outcome WriteTable(CCalculatorDlg& dlg, const std::string& path);

// The JSON line of a calculation (no line feed).
std::string JsonResult(const CCalculatorDlg& dlg, bool accepted);

// Calculates every formula of the options (or every line of in) and writes the results to
// out, and the spectrum and table files when they are asked for. Returns the exit status: 0
// when all were accepted, 1 when any was refused, 3 when a file could not be written (or a
// table had no rows to print).
int RunCalculations(const CliOptions& options, std::istream& in, std::ostream& out);
