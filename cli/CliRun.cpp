// The formulas of a tarnwick-cli run, in order.
#include "cli/CliRun.h"

#include <istream>
#include <ostream>

#include "cli/FormulaOutput.h"
#include "cli/InputLines.h"

int RunCalculations(const CliOptions& options, std::istream& in, std::ostream& out,
                    std::ostream& err, ResultFiles* pFiles) {
    bool allAccepted = true;
    bool filesWritten = true;
    const auto calculate = [&](const std::string& formula) {
        const FormulaOutput output = CalculateForOutput(formula, options);
        allAccepted = allAccepted && output.accepted;
        err << output.err;
        if (pFiles && output.accepted && !pFiles->Write(output.result)) {
            filesWritten = false;
        }
        out << output.out;
    };
    if (options.formulas.empty()) {
        InputLines lines(in);
        for (std::string line; lines.Next(line);) {
            calculate(line);
            if (lines.Interactive()) {
                out.flush();
            }
        }
    } else {
        for (const std::string& formula : options.formulas) {
            calculate(formula);
        }
    }
    if (!out.flush()) {
        err << "tarnwick-cli: cannot write the standard output\n";
        return 4;
    }
    if (!filesWritten) {
        return 3;
    }
    return allAccepted ? 0 : 1;
}
