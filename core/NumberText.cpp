// Fixed-point texts through std::to_chars and std::from_chars.
#include "core/NumberText.h"

#include <charconv>

std::string FixedText(double value, int precision, int width) {
    char buffer[400];  // the largest double in fixed notation with a few decimals fits
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    const std::string_view digits(buffer, static_cast<size_t>(written.ptr - buffer));
    std::string text;
    if (static_cast<int>(digits.size()) < width) {
        text.assign(static_cast<size_t>(width) - digits.size(), ' ');
    }
    text += digits;
    return text;
}

double ReadFixedText(std::string_view text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
