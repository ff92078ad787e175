// One entry of the element list: an element symbol with its digits and atom count.
#pragma once

#include <cstdint>
#include <string>

// Atom counts saturate here: 2^31 is the first count a 32-bit field cannot hold, and its
// decimal form is a count the validation refuses, so an oversized formula never wraps round.
inline constexpr std::int64_t kCountLimit = std::int64_t{1} << 31;

// a * b and a + b for counts in [0, kCountLimit], saturating at kCountLimit.
std::int64_t MultiplyCounts(std::int64_t a, std::int64_t b);
std::int64_t AddCounts(std::int64_t a, std::int64_t b);
// The decimal value of a digit string ("" is 0), saturating at kCountLimit.
std::int64_t DigitValue(const std::string& digits);

struct FormulaToken {
    std::string m_strText;      // m_strSymbol followed by m_strDigits
    std::string m_strSymbol;    // the uppercase letter and the lowercase letters collected with it
    std::string m_strDigits;    // digits as collected, or the decimal form of the count
    std::int64_t m_nCount = 0;  // 0 until the token has met an uppercase letter
};
