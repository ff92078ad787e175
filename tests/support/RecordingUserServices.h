// A stand-in for the person at the screen: it records every message box and answers OK.
#pragma once

#include <string>
#include <vector>

#include "platform/CUserServices.h"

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

    // The texts shown, in order.
    std::vector<std::string> Texts() const;

    std::vector<ShownMessage> messages;

private:
    CUserServices::Scope m_scope;
};
