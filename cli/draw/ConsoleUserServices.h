// User services for a program without a screen: a message box becomes one line on standard
// error, "caption: text", and is answered OK; dialogs are cancelled, the clipboard is busy.
#pragma once

#include "platform/CUserServices.h"

class ConsoleUserServices final : public CUserServices {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    // Nobody to ask: every Save dialog is cancelled.
    bool GetSaveFileName(const SaveFileRequest&, std::string&) override { return false; }
    // No clipboard without a desktop: it is always busy.
    bool SetClipboardText(const std::string&) override { return false; }
    bool SetClipboardPicture(const std::string&, const std::string&) override { return false; }
    // Every print dialog is cancelled.
    std::unique_ptr<CPrinterDC> PrintDialog(const PrintDialogRequest&) override { return nullptr; }
    // And every font dialog.
    bool FontDialog(LOGFONT&, int&) override { return false; }
};
