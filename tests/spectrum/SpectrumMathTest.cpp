// Reading the range back from the rows, and truncating positions.
#include "spectrum/SpectrumMath.h"

#include <cmath>
#include <limits>

#include "tests/spectrum/SpectrumTestSupport.h"
#include "tests/support/CalculatorFixture.h"

namespace {

// Checks the number handling behind the mass scale. Three tests call free functions that read a
// leading whole number from text, cut a double to an int and format a mass label. The last one
// fills the dialog's result list and reads first, last and range back from it.
TEST(SpectrumMath, LeadingWholeNumber) {
    const std::pair<const char*, int> cases[] = {
        {"78.046950", 78},
        {"1200.000000", 1200},
        {"Invalid Formula", 0},
        {"", 0},
        {"  42x", 42},
        {"-3.5", -3},
        {".5", 0},
        {"99999999999999", 1000000000},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(LeadingWholeNumber(text), expected) << text;
    }
}

// Magnitudes beyond 2^27 are clamped to that bound with their sign kept, infinity included, and
// NaN becomes 0.
TEST(SpectrumMath, TruncIsTowardZeroAndBounded) {
    EXPECT_EQ(Trunc(39.99999f), 39);
    EXPECT_EQ(Trunc(-349.5), -349);
    EXPECT_EQ(Trunc(std::nan("")), 0);
    EXPECT_EQ(Trunc(1e300), 1 << 27);
    EXPECT_EQ(Trunc(-std::numeric_limits<double>::infinity()), -(1 << 27));
}

TEST(SpectrumMath, BaseMassLabel) {
    EXPECT_EQ(BaseMassLabel(78.04695), "78.0469");
    EXPECT_EQ(BaseMassLabel(1.5), "1.5000");
}

class SpectrumRangeOfRows : public CalculatorFixture {};

TEST_F(SpectrumRangeOfRows, SmallestAndLargestMassOfAllRowsInAnyOrder) {
    struct Case {
        std::vector<std::pair<double, double>> rows;
        int first, last, range;
    };
    // The range is last - first + 6, so 84 - 78 + 6 = 12, and an empty list gives 0 - 0 + 6 = 6.
    // In the final case the largest mass sits in the middle row, so looking only at the end rows
    // would miss 95.
    const Case cases[] = {
        {{{78.04, 100}, {84.07, 0}}, 78, 84, 12},
        {{{18.99, 100}}, 18, 18, 6},
        {{}, 0, 0, 6},
        // Re-sorted by intensity or by falling mass: the same range.
        {{{73.93, 10}, {71.93, 63}, {69.93, 100}}, 69, 73, 10},
        {{{84.07, 0}, {78.04, 100}, {79.05, 6}}, 78, 84, 12},
        {{{84.07, 0}, {81.05, 0}, {78.04, 100}}, 78, 84, 12},
        {{{90.5, 1}, {95.5, 2}, {84.5, 100}}, 84, 95, 17},
    };
    for (const Case& c : cases) {
        FillRows(dlg, c.rows);
        const SpectrumRange span = ReadSpectrumRange(dlg.m_listResults);
        EXPECT_EQ(span.first, c.first) << c.rows.size();
        EXPECT_EQ(span.last, c.last) << c.rows.size();
        EXPECT_EQ(span.range, c.range) << c.rows.size();
    }
}

}  // namespace
