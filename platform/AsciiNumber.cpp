// Leading-number reading in the C locale, whatever locale the program runs in.
#include "platform/AsciiNumber.h"

#include <locale.h>
#include <stdlib.h>

#include <string>

double AsciiToDouble(std::string_view text) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string terminated(text);
    return strtod_l(terminated.c_str(), nullptr, cLocale);
}
