// Recording of message boxes.
#include "tests/support/RecordingUserServices.h"

#include "platform/WinTypes.h"

int RecordingUserServices::MessageBox(const std::string& text, const std::string& caption,
                                      unsigned type) {
    messages.push_back({text, caption, type});
    return IDOK;
}

std::vector<std::string> RecordingUserServices::Texts() const {
    std::vector<std::string> texts;
    for (const auto& message : messages) {
        texts.push_back(message.text);
    }
    return texts;
}
