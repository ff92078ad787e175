// The normalised formula in Hill order.
#include <gtest/gtest.h>

#include "tarnwick/Calculation.h"

namespace {

TEST(HillFormula, CarbonThenHydrogenThenAlphabetical) {
    const struct {
        const char* typed;
        const char* hill;
    } cases[] = {
        {"CH3CH2OH", "C2H6O"},      {"C6H5Br", "C6H5Br"},  {"CCl4", "CCl4"},
        {"CuSO4.5H2O", "CuH10O9S"}, {"Ca(OH)2", "CaH2O2"}, {"NaCl", "ClNa"},
        {"H(Gly)3OH", "C6H11N3O4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tarnwick::Calculate(c.typed).hill, c.hill) << c.typed;
    }
    // A refused formula has no Hill text.
    EXPECT_EQ(tarnwick::Calculate("Xx").hill, "");
}

}  // namespace
