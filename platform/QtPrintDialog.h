// The print dialog the platform shows for a request (inside the platform layer only): Qt's
// own dialog on a printer, offering no more than the request allows.
#pragma once

#include <QPrintDialog>
#include <memory>

#include "platform/CUserServices.h"

// The dialog, not yet shown, for the printer (which must outlive it).
std::unique_ptr<QPrintDialog> MakePrintDialog(QPrinter& printer, const PrintDialogRequest& request,
                                              QWidget* pParent);
