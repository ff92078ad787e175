// User services for a program without a screen: a message box becomes one line on standard
// error, "caption: text", and is answered OK.
#pragma once

#include "platform/CUserServices.h"

class ConsoleUserServices final : public CUserServices {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
};
