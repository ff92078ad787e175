// The table printer's eight on/off options in one list, for comparing against expectations:
// resize, header, footer, truncate, column and line separators, red header and footer bands.
#pragma once

#include <vector>

#include "report/CListPrinter.h"

inline std::vector<int> PrinterFlags(const CListPrinter& printer) {
    return {printer.m_bResizeColumns,   printer.m_bPrintHeader,     printer.m_bPrintFooter,
            printer.m_bTruncateColumns, printer.m_bColumnSeparator, printer.m_bLineSeparator,
            printer.m_bHeaderBkgdRed,   printer.m_bFooterBkgdRed};
}
