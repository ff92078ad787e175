// The application object: it points the settings at the user's profile and runs the main
// dialog modally; the program ends when the dialog closes.
#pragma once

#include "platform/CWinApp.h"

// The id under which the desktop knows the program: its desktop entry, icon and metainfo.
inline constexpr const char* kDesktopId = "org.fendrel.Tarnwick";

class CCalculatorApp : public CWinApp {
public:
    bool InitInstance() override;
};
