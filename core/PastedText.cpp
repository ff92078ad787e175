// Subscript digits and hydrate dots in UTF-8.
#include "core/PastedText.h"

#include <string_view>

// Walks the bytes once from left to right, replacing each whole mapped sequence by its one ASCII
// character and copying any other byte unchanged.
std::string PastedFormulaText(const std::string& text) {
    struct Mapping {
        std::string_view utf8;
        char ascii;
    };
    static constexpr Mapping kMappings[] = {
        {"\u2080", '0'}, {"\u2081", '1'}, {"\u2082", '2'}, {"\u2083", '3'}, {"\u2084", '4'},
        {"\u2085", '5'}, {"\u2086", '6'}, {"\u2087", '7'}, {"\u2088", '8'}, {"\u2089", '9'},
        {"\u00B7", '.'}, {"\u2022", '.'}, {"\u22C5", '.'},
    };
    // C2 and E2 are the lead bytes of the mapped sequences: U+00B7 is C2 B7, U+2080 is E2 82 80. A
    // mapping with another lead byte must be added here too.
    if (text.find_first_of("\xC2\xE2") == std::string::npos) {
        return text;  // plain ASCII, the usual case
    }
    std::string result;
    result.reserve(text.size());
    const std::string_view rest(text);
    for (size_t i = 0; i < rest.size();) {
        bool mapped = false;
        for (const Mapping& mapping : kMappings) {
            if (rest.substr(i, mapping.utf8.size()) == mapping.utf8) {
                result += mapping.ascii;
                i += mapping.utf8.size();
                mapped = true;
                break;
            }
        }
        if (!mapped) {
            result += rest[i++];
        }
    }
    return result;
}
