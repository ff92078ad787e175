// Writing peaks as CSV.
#include "cli/CsvOutput.h"

#include <charconv>

namespace {

// As %.6f in the C locale, whatever the locale is.
std::string SixDecimals(double value) {
    char buffer[400];  // the longest double in fixed notation with six decimals fits
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, written.ptr);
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
