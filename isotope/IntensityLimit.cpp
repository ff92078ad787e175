// The intensity limit text, read like atof but in every locale alike: the application's C
// locale follows the environment and may want a decimal comma.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "isotope/IsotopePattern.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a number from_chars found out of range is too large rather than too small: the
// sign of its decimal order of magnitude decides, as that is beyond +-300.
bool TooLarge(const char* p, const char* pEnd) {
    std::int64_t order = 0;
    bool significant = false;
    for (; p < pEnd && IsDigit(*p); ++p) {
        significant = significant || *p != '0';
        order += significant ? 1 : 0;
    }
    if (p < pEnd && *p == '.') {
        for (++p; p < pEnd && IsDigit(*p); ++p) {
            significant = significant || *p != '0';
            order -= significant ? 0 : 1;
        }
    }
    if (p < pEnd && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = p < pEnd && *p == '-';
        if (p < pEnd && (*p == '-' || *p == '+')) {
            ++p;
        }
        std::int64_t exponent = 0;
        for (; p < pEnd && IsDigit(*p); ++p) {
            exponent = std::min<std::int64_t>(exponent * 10 + (*p - '0'), 1'000'000'000);
        }
        order += negative ? -exponent : exponent;
    }
    return order > 0;
}

double ReadNumber(const std::string& text) {
    const char* p = text.data();
    const char* const pEnd = p + text.size();
    while (p < pEnd && IsBlank(*p)) {
        ++p;
    }
    bool negative = false;
    if (p < pEnd && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // from_chars takes a minus of its own, which would let "+-1" through.
    if (p == pEnd || *p == '+' || *p == '-') {
        return 0.0;
    }
    double value = 0.0;
    const auto [pStop, error] = std::from_chars(p, pEnd, value);
    if (error == std::errc::invalid_argument) {
        return 0.0;
    }
    if (error == std::errc::result_out_of_range) {
        value = TooLarge(p, pStop) ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

float ThresholdFromLimit(const std::string& limitText) {
    const float v = static_cast<float>(ReadNumber(limitText));
    // Thousandths of the absolute probability; the float product is rounded to float.
    return v > 0.0f ? v * 0.001f : v;
}
