// Recording of what the program asks of the person.
#include "tests/support/RecordingUserServices.h"

#include "platform/WinTypes.h"

// Answers each request from fields the test sets beforehand and keeps what was asked for later
// checks. Message boxes, dialogs and their requests are logged before the answer is chosen, so
// cancelled ones are recorded too. Clipboard calls keep only the latest content.
int RecordingUserServices::MessageBox(const std::string& text, const std::string& caption,
                                      unsigned type) {
    messages.push_back({text, caption, type});
    return IDOK;
}

bool RecordingUserServices::GetSaveFileName(const SaveFileRequest& request, std::string& path) {
    saveRequests.push_back(request);
    // On Cancel the caller's path stays as it was.
    if (!savePath) {
        return false;
    }
    path = *savePath;
    return true;
}

bool RecordingUserServices::SetClipboardText(const std::string& text) {
    // A busy clipboard refuses the text and keeps its earlier content.
    if (clipboardBusy) {
        return false;
    }
    clipboard = text;
    return true;
}

bool RecordingUserServices::SetClipboardPicture(const std::string& svg, const std::string& png) {
    if (clipboardBusy) {
        return false;
    }
    clipboardPicture = ClipboardPicture{svg, png};
    return true;
}

std::unique_ptr<CPrinterDC> RecordingUserServices::PrintDialog(const PrintDialogRequest& request) {
    printRequests.push_back(request);
    return printPath ? CPrinterDC::CreatePdf(*printPath, request.landscape) : nullptr;
}

bool RecordingUserServices::FontDialog(LOGFONT& font, int& pointSizeTenths) {
    // Copied first, because the answer below overwrites the caller's font.
    fontRequests.push_back(font);
    if (!fontAnswer) {
        return false;
    }
    font = fontAnswer->font;
    pointSizeTenths = fontAnswer->pointSizeTenths;
    return true;
}

std::vector<std::string> RecordingUserServices::Texts() const {
    std::vector<std::string> texts;
    for (const auto& message : messages) {
        texts.push_back(message.text);
    }
    return texts;
}
