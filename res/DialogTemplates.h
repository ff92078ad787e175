// The program's dialog templates: the main window, the About box and the print setup.
#pragma once

#include "platform/DialogTemplate.h"

extern const DialogTemplate g_dlgCalculator;  // 198
extern const DialogTemplate g_dlgAbout;       // 101
extern const DialogTemplate g_dlgPrintSetup;  // 176
