// The clipboard text and the text report of a calculation.
#include "core/ReportText.h"

#include <algorithm>

namespace {

// The result lines with every ':' turned into a TAB; the "Mass Percent" heading gets no line
// feed, so the percentages continue on its line.
std::string ConvertedResultLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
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

std::string ClipboardText(const std::vector<std::string>& textLines,
                          const std::vector<PatternRow>& rows) {
    std::string text = ConvertedResultLines(textLines) + '\n';
    for (const PatternRow& row : rows) {
        text += row.mass + '\t' + row.intensity + '\t' + row.bar + '\n';
    }
    return text;
}

std::string ReportText(const std::vector<std::string>& textLines, const std::string& inputFormula,
                       const std::string& formula, const std::vector<PatternRow>& rows,
                       const std::string& massHeading) {
    std::string text = ConvertedResultLines(textLines) + '\n';
    text += "Isotope Pattern Report for   : " + inputFormula + "     -> " + formula;
    std::string heading = massHeading;
    heading.resize(std::max<size_t>(heading.size(), 14), ' ');
    text += "\n" + heading + "Intensity            Isotope Pattern \n";
    text += std::string(67, '-') + '\n';
    for (const PatternRow& row : rows) {
        std::string intensity = row.intensity;
        if (intensity.size() < 13) {
            intensity.resize(13, ' ');
        }
        text += row.mass + "    " + intensity + row.bar + '\n';
    }
    return text;
}
