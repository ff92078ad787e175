// Making file names from typed text.
#include "platform/SafeFileName.h"

#include <cstddef>

namespace {

// What file systems take of one name (NAME_MAX on Linux, in bytes).
constexpr std::size_t kMaxNameBytes = 255;

bool IsForbidden(unsigned char c) {
    return c < 0x20 || c == 0x7F ||
           std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
}

// The length of the well-formed UTF-8 character at the start of text, 0 when there is none.
std::size_t CharacterLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range the second byte must lie in
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong form
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// Whole characters of name up to limit bytes.
std::string CutToBytes(const std::string& name, std::size_t limit) {
    std::size_t end = 0;
    while (end < name.size()) {
        const std::size_t length = CharacterLength(std::string_view(name).substr(end));
        if (end + length > limit) {
            break;
        }
        end += length;
    }
    return name.substr(0, end);
}

}  // namespace

std::string SafeFileName(std::string_view text, std::string_view extension) {
    std::string name;
    while (!text.empty()) {
        const std::size_t length = CharacterLength(text);
        if (length == 0 || (length == 1 && IsForbidden(static_cast<unsigned char>(text[0])))) {
            name += '_';
            text.remove_prefix(1);
        } else {
            name += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    name = CutToBytes(name, kMaxNameBytes);
    if (!extension.empty() && name.find('.') == std::string::npos) {
        const std::size_t room = extension.size() + 1;
        name = CutToBytes(name, kMaxNameBytes > room ? kMaxNameBytes - room : 0);
    }
    return name;
}
