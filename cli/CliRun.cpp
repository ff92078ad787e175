// The formulas of a tarnwick-cli run, in order.
#include "cli/CliRun.h"

#include <functional>
#include <istream>
#include <ostream>

#include "cli/FormulaOutput.h"
#include "cli/InputLines.h"
#include "cli/OrderedBatch.h"

int RunCalculations(const CliOptions& options, std::istream& in, std::ostream& out,
                    std::ostream& err, ResultFiles* pFiles) {
    bool allAccepted = true;
    bool filesWritten = true;
    const auto write = [&](const FormulaOutput& output) {
        allAccepted = allAccepted && output.accepted;
        // Standard error flushes standard output first: only when it has something to say.
        if (!output.err.empty()) {
            err << output.err;
        }
        if (pFiles && output.accepted && !pFiles->Write(output.result)) {
            filesWritten = false;
        }
        out << output.out;
    };
    InputLines lines(in);
    std::size_t nextFormula = 0;
    const std::function<bool(std::string&)> next = [&](std::string& formula) {
        if (options.formulas.empty()) {
            return lines.Next(formula);
        }
        if (nextFormula == options.formulas.size()) {
            return false;
        }
        formula = options.formulas[nextFormula++];
        return true;
    };
    // A terminal is answered line by line, and the files of one formula are drawn here; a
    // single formula is not worth starting threads for.
    const bool interactive = options.formulas.empty() && lines.Interactive();
    const bool single = options.formulas.size() == 1;
    const int jobs = options.jobs > 0 ? options.jobs : AvailableProcessors();
    if (jobs > 1 && !interactive && !pFiles && !single) {
        CalculateInOrder(next, options, jobs, write);
    } else {
        for (std::string formula; next(formula);) {
            write(CalculateForOutput(formula, options));
            if (interactive) {
                out.flush();
            }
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
