// Saturating arithmetic on atom counts.
#include "core/FormulaToken.h"

#include <algorithm>

std::int64_t MultiplyCounts(std::int64_t a, std::int64_t b) {
    // Both factors are at most 2^31, so the product fits in 64 bits before it is clamped.
    return std::min(a * b, kCountLimit);
}

std::int64_t AddCounts(std::int64_t a, std::int64_t b) {
    return std::min(a + b, kCountLimit);
}

std::int64_t DigitValue(const std::string& digits) {
    std::int64_t value = 0;
    for (char c : digits) {
        value = std::min(value * 10 + (c - '0'), kCountLimit);
    }
    return value;
}
