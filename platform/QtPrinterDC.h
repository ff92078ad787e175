// The printer context over a QPrinter that the platform's own code set up (the print
// dialog's choice), and the way back to that printer.
#pragma once

#include <QPrinter>
#include <memory>

#include "platform/CPrinterDC.h"

// Takes the printer over; the context prints on it from then on.
std::unique_ptr<CPrinterDC> MakePrinterDC(std::unique_ptr<QPrinter> printer);

// The printer a context prints on (owned by the context).
QPrinter& PrinterOf(CPrinterDC& dc);
