// Writing peaks as CSV.
#include "cli/CsvOutput.h"

#include "core/NumberText.h"

namespace {

// Builds the CSV text in one string, the header first and then the peaks in list order; a nonzero
// charge adds the mz column to header and rows alike.
std::string SixDecimals(double value) {
    return FixedText(value, 6);
}

}  // namespace

std::string CsvTable(const tarnwick::Result& result) {
    const bool ion = result.charge != 0;
    std::string text = ion ? "mz,mass,intensity\n" : "mass,intensity\n";
    for (const tarnwick::Peak& peak : result.peaks) {
        if (ion) {
            text += SixDecimals(peak.mz) + ',';
        }
        text += SixDecimals(peak.mass) + ',' + SixDecimals(peak.intensity) + '\n';
    }
    return text;
}
