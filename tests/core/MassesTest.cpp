// The mass lines: monoisotopic mass, average weight and mass percent.
#include "tests/core/StateFixture.h"

namespace {

using Masses = StateFixture;

// LiH shows how the two masses differ: the average lies below the monoisotopic mass because
// lithium's lighter isotope pulls it down. The C0 rows need brackets to keep the count at 0; H0
// outside them counts as 1, hence hydrogen's mass in the last row.
TEST_F(Masses, LinesForExpandedFormulas) {
    const struct {
        const char* typed;
        const char* mono;
        const char* average;
        const char* percent;
    } cases[] = {
        {"C6H6", "Monoisotopic Mwt :  78.04695019", "Average Mwt        :  78.1118",
         "C 92.26%,  H  7.74%"},
        {"H2O", "Monoisotopic Mwt :  18.01056468", "Average Mwt        :  18.0153",
         "H 11.19%,  O 88.81%"},
        {"CH3CH2OH", "Monoisotopic Mwt :  46.04186481", "Average Mwt        :  46.0684",
         "C 52.14%,  H 13.13%,  O 34.73%"},
        {"C6", "Monoisotopic Mwt :  72.00000000", "Average Mwt        :  72.0642", "C 100.00%"},
        {"LiH", "Monoisotopic Mwt :  8.02382903", "Average Mwt        :  7.9489",
         "Li 87.32%,  H 12.68%"},
        // A weight of 0 shows 0.00 for each element, not "nan".
        {"(C0)", "Monoisotopic Mwt :  0.00000000", "Average Mwt        :  0.0000", "C  0.00%"},
        {"(C0)H0", "Monoisotopic Mwt :  1.00782503", "Average Mwt        :  1.0079",
         "C  0.00%,  H 100.00%"},
    };
    for (const auto& c : cases) {
        // AddMassLines appends, so lines of the row before would stay in front.
        state.m_arrTextLines.clear();
        Expand(c.typed);
        state.AddMassLines();
        const std::vector<std::string> lines = {c.mono, c.average,
                                                "Mass Percent      : ", c.percent};
        // Whole lists are compared, which also fixes the order and the number of lines.
        EXPECT_EQ(state.m_arrTextLines, lines) << c.typed;
    }
}

TEST_F(Masses, LinesAreAppendedAfterWhatTheListHolds) {
    state.m_arrTextLines.push_back("Isotope Pattern for : C6H6");
    Expand("C6H6");
    state.AddMassLines();
    // One line from before plus the four added; the assertion guards the indexing below.
    ASSERT_EQ(state.m_arrTextLines.size(), 5u);
    EXPECT_EQ(state.m_arrTextLines[0], "Isotope Pattern for : C6H6");
    EXPECT_EQ(state.m_arrTextLines[4], "C 92.26%,  H  7.74%");
}

}  // namespace
