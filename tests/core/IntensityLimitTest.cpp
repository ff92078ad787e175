// The threshold read from the intensity limit text.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/IsotopePattern.h"

namespace {

// Comparing bits tells -0 from 0 and shows a difference of one last place, where comparing floats
// would take the two zeros as equal.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// Reading stops at the first character that cannot belong to the number, so 1,5 counts as 1, and
// text without a number gives 0. A positive value is multiplied by 0.001, but a negative one is
// passed on unscaled: -0.5e1 becomes -5.
TEST(IntensityLimit, ReadLikeAtofInThousandths) {
    const float kInf = std::numeric_limits<float>::infinity();
    const struct {
        const char* text;
        // The products are worked out in float so that they round as the threshold does. The two
        // long rows go beyond a float's range and end at 0 and infinity.
        float threshold;
    } cases[] = {
        // A float product, one unit in the last place above the float nearest 1e-9.
        {"0.000001", 1e-6f * 0.001f},
        {"0", 0.0f},
        {"-1", -1.0f},
        {"-0.5e1", -5.0f},
        {"abc", 0.0f},
        {"", 0.0f},
        {"  2e-3xyz", 2e-3f * 0.001f},
        {"\t\n 3", 3.0f * 0.001f},
        {"+0.5", 0.5f * 0.001f},
        {".5", 0.5f * 0.001f},
        {"1,5", 0.001f},
        {"+-1", 0.0f},
        {"- 1", 0.0f},
        {"1e", 0.001f},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e-400", 0.0f},
        {"0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000001e99",
         0.0f},
        {"100000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000e-99",
         kInf},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Bits(ThresholdFromLimit(c.text)), Bits(c.threshold)) << '"' << c.text << '"';
    }
}

}  // namespace
