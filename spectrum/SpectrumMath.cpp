// Reading the spectrum's range from the rows, and truncating positions.
#include "spectrum/SpectrumMath.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/CListCtrl.h"

namespace {

// Both spectrum drawings get their scale and coordinates here: ReadSpectrumRange folds the whole
// masses that LeadingWholeNumber reads from column 0 into one range, and Trunc turns scaled
// positions into ints.
constexpr int kWholeLimit = 1000000000;
constexpr double kDeviceLimit = 1 << 27;  // far beyond any page, well within int

}  // namespace

int LeadingWholeNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Capping at every digit keeps the next product near 1e10 at most, too large for int but
        // fine for long long.
        value = std::min<long long>(kWholeLimit, value * 10 + (text[i] - '0'));
    }
    return static_cast<int>(negative ? -value : value);
}

SpectrumRange ReadSpectrumRange(const CListCtrl& list) {
    SpectrumRange result;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        const int mass = LeadingWholeNumber(list.GetItemText(row, 0));
        result.first = row == 0 ? mass : std::min(result.first, mass);
        result.last = row == 0 ? mass : std::max(result.last, mass);
    }
    // Adding 6 keeps the callers' division by range off zero: a single row at 18 gives 18, 18 and
    // 6.
    result.range = result.last - result.first + 6;
    return result;
}

int Trunc(double position) {
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(position)) {
        return 0;
    }
    return static_cast<int>(std::clamp(position, -kDeviceLimit, kDeviceLimit));
}

std::string BaseMassLabel(double mass) {
    char buffer[400];  // room for the largest double
    std::snprintf(buffer, sizeof buffer, "%4.4f", mass);
    return buffer;
}
