// The message box of the platform layer: a QMessageBox wide enough for its caption, which a
// window manager would otherwise cut short in the title bar ("Formula Error" as "F...r").
#pragma once

#include <memory>
#include <string>

class QMessageBox;

// A box with the text, the caption and an OK button; icon: MB_ICONQUESTION,
// MB_ICONEXCLAMATION or none.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, const std::string& caption,
                                            unsigned type);
