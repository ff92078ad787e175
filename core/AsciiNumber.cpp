// Leading-number reading in the C locale, whatever locale the program runs in.
#include "core/AsciiNumber.h"

#include <locale.h>
#include <stdlib.h>

#include <string>

double AsciiToDouble(std::string_view text, std::size_t& used) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string terminated(text);
    char* end = nullptr;
    const double value = strtod_l(terminated.c_str(), &end, cLocale);
    used = static_cast<std::size_t>(end - terminated.c_str());
    return value;
}

double AsciiToDouble(std::string_view text) {
    std::size_t used = 0;
    return AsciiToDouble(text, used);
}
