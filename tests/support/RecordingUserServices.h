// A stand-in for the person at the screen: it records every message box, file, font and
// print dialog and clipboard content, and answers as scripted (OK, the path set in savePath,
// the font set in fontAnswer, a PDF printer writing to printPath, a free clipboard).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/CUserServices.h"

// A picture put on the clipboard, in its two forms.
struct ClipboardPicture {
    std::string svg;
    std::string png;
};

// The font dialog's answer: the font chosen and its size in tenths of a point.
struct ChosenFont {
    LOGFONT font;
    int pointSizeTenths = 0;
};

struct ShownMessage {
    std::string text;
    std::string caption;
    unsigned type = 0;
};

// Installed for its lifetime.
class RecordingUserServices final : public CUserServices {
public:
    RecordingUserServices() : m_scope(*this) {}

    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    bool GetSaveFileName(const SaveFileRequest& request, std::string& path) override;
    bool SetClipboardText(const std::string& text) override;
    bool SetClipboardPicture(const std::string& svg, const std::string& png) override;
    std::unique_ptr<CPrinterDC> PrintDialog(const PrintDialogRequest& request) override;
    bool FontDialog(LOGFONT& font, int& pointSizeTenths) override;

    // The message texts shown, in order.
    std::vector<std::string> Texts() const;

    std::vector<ShownMessage> messages;
    std::vector<SaveFileRequest> saveRequests;
    std::optional<std::string> savePath;  // the answer to a Save dialog; none: Cancel
    bool clipboardBusy = false;
    std::optional<std::string> clipboard;  // what the clipboard holds
    std::optional<ClipboardPicture> clipboardPicture;
    std::vector<PrintDialogRequest> printRequests;
    // The PDF file a chosen printer writes, in the orientation asked for; none: Cancel.
    std::optional<std::string> printPath;
    std::vector<LOGFONT> fontRequests;     // the fonts the dialogs started from
    std::optional<ChosenFont> fontAnswer;  // none: Cancel

private:
    CUserServices::Scope m_scope;
};
