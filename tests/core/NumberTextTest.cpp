// The published number texts against printf's, digit for digit, ties included.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "core/NumberText.h"

namespace {

std::string Printf(const char* format, double value) {
    char text[512];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

TEST(NumberText, WritesWhatPrintfWrites) {
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> mass(0.0, 4.0e6);
    std::uniform_int_distribution<int> eighths(0, 1 << 20);
    for (int i = 0; i < 200000; ++i) {
        // Random masses, and values a power of two apart from a tie at the sixth decimal
        // (j / 128 is exactly halfway between two six-decimal texts).
        const double value = i % 2 == 0 ? mass(random) : eighths(random) / 128.0;
        ASSERT_EQ(FixedText(value, 6), Printf("%1.6f", value)) << value;
        ASSERT_EQ(FixedText(value, 6, 12), Printf("%12.6f", value)) << value;
        ASSERT_EQ(FixedText(value, 6, 15), Printf("%15.6f", value)) << value;
        ASSERT_EQ(ReadFixedText(FixedText(value, 6)), std::stod(Printf("%1.6f", value)));
    }
    EXPECT_EQ(FixedText(0.0078125, 6), "0.007812");  // a tie goes to the even digit
    EXPECT_EQ(ReadFixedText("Invalid Formula"), 0.0);
}

}  // namespace
