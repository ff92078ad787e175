// The results as text: tab-separated for the clipboard, column-aligned for the report file.
// Lines end with a line feed alone; rows are given in the order the list shows them.
#pragma once

#include <string>
#include <vector>

#include "core/PatternRow.h"

std::string ClipboardText(const std::vector<std::string>& textLines,
                          const std::vector<PatternRow>& rows);

// "Isotope Pattern Report for   : <typed>     -> <normalised>" heads the rows, under the
// column headings "Mass" (or massHeading, padded to 14 characters), "Intensity", "Isotope Pattern".
std::string ReportText(const std::vector<std::string>& textLines, const std::string& inputFormula,
                       const std::string& formula, const std::vector<PatternRow>& rows,
                       const std::string& massHeading = "Mass");
