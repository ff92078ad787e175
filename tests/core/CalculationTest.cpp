// A whole calculation on the state: one composition for masses and pattern, the working
// text, and the library's entry point.
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tarnwick/Calculation.h"
#include "tests/core/StateFixture.h"

namespace {

using Calculation = StateFixture;

// Prints a mass with six decimals, the form in which the rows hold theirs, so that numbers can be
// compared with row texts.
std::string Fixed6(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%1.6f", value);
    return text;
}

// Zero counts and a normalised text past the 80 characters the pattern's title keeps: the
// pattern is of the very atoms the masses count.
TEST_F(Calculation, MassesAndPatternDescribeTheSameAtoms) {
    // 41 symbols of two letters make 82 characters, so a pattern worked out from a text cut at 80
    // would lose the Te.
    const std::string pastTheCut =
        "HeLiBeNeNaMgAlSiClArCaScTiCrMnFeCoNiCuZnGaGeAsSeBrKrRbSrZrNbMoTcRuRhPdAgCdInSnSbTe";
    // The c_str() is needed because all items of the braced list must have one type, here const
    // char*.
    for (const std::string typed : {"C0H6", "H2O1N0", "(C0)H2", pastTheCut.c_str()}) {
        state.m_strFormula = typed;
        state.m_strIntenLimit = "1";
        ASSERT_TRUE(state.Calculate()) << typed;
        // Equal sizes must be certain before the loop uses one index for both lists; it then also
        // checks that their order agrees.
        ASSERT_EQ(state.m_composition.nEntries, static_cast<int>(state.m_arrTokens.size()));
        for (int i = 0; i < state.m_composition.nEntries; ++i) {
            const FormulaToken& token = *state.m_arrTokens[static_cast<size_t>(i)];
            EXPECT_EQ(state.m_composition.entries[i].nElement,
                      state.FindElement(token.m_strSymbol.c_str()))
                << typed;
            EXPECT_EQ(state.m_composition.entries[i].nCount, token.m_nCount) << typed;
        }
    }
    // C0H6 is CH6 throughout: its lightest peak is its monoisotopic mass.
    state.m_strFormula = "C0H6";
    ASSERT_TRUE(state.Calculate());
    // This holds because hydrogen's lightest isotope is also its most abundant one, and the C with
    // count 0 adds nothing to either side.
    EXPECT_EQ(state.m_arrRows.front().mass, Fixed6(state.ComputeMasses().monoisotopic));
    EXPECT_EQ(state.m_arrTextLines.front(), "Isotope Pattern for : C0H6");
}

TEST_F(Calculation, BlanksInTheWorkingTextAreRemoved) {
    // Expand fills the list of atoms first; only the working text is then overwritten, and the
    // pattern is computed directly, without a new Calculate that would replace that text.
    Expand("C6H6");
    std::strcpy(state.m_szFormula, "C6 H6");
    state.ComputeIsotopePattern();
    EXPECT_EQ(state.m_arrTextLines.front(), "Isotope Pattern for : C6H6");
    EXPECT_EQ(std::string(state.m_szFormula), "C6H6");
    EXPECT_EQ(state.m_arrRows.size(), 7u);
}

TEST(CalculationApi, AcceptedRefusedAndTooManyPeaks) {
    const tarnwick::Result water = tarnwick::Calculate("CuSO4.5H2O");
    ASSERT_TRUE(water.accepted);
    // The part after the dot is multiplied by its leading 5 and merged: H is 5 * 2 = 10 and O is 4
    // + 5 = 9.
    EXPECT_EQ(water.normalised, "H10O9CuS");
    EXPECT_EQ(Fixed6(water.peaks.front().mass), Fixed6(water.monoisotopic));
    EXPECT_EQ(water.peaks.size(), water.peaksInCreationOrder.size());
    EXPECT_EQ(water.report.rfind("Isotope Pattern for \t H10O9CuS\n", 0), 0u);
    EXPECT_NE(water.copy.find("\t100.000000\t"), std::string::npos);

    // Unknown names are skipped and reported in order of appearance, the bracket's count going
    // with them. What is left, one Co, is enough to be accepted.
    const tarnwick::Result cobalt = tarnwick::Calculate("Co(Bpy)2Xx");
    EXPECT_TRUE(cobalt.accepted) << "Co alone is a formula";
    EXPECT_EQ(cobalt.normalised, "Co");
    EXPECT_EQ(cobalt.ignored, (std::vector<std::string>{"Bpy", "Xx"}));

    const tarnwick::Result bad = tarnwick::Calculate("2H2O");
    EXPECT_FALSE(bad.accepted);
    ASSERT_EQ(bad.messages.size(), 1u);
    EXPECT_EQ(bad.messages[0].text, "Bad Formula");
    EXPECT_EQ(bad.messages[0].caption, "Formula Error");

    // Tin has ten isotopes, so 297 atoms give a vast number of combinations. The refusal comes
    // after the formula was read: the normalised text is there, but no peaks are.
    const tarnwick::Result tooMany = tarnwick::Calculate("Sn297", "-1");
    EXPECT_FALSE(tooMany.accepted);
    EXPECT_EQ(tooMany.normalised, "Sn297");
    EXPECT_TRUE(tooMany.peaks.empty());
    ASSERT_EQ(tooMany.messages.size(), 1u);
    EXPECT_EQ(tooMany.messages[0].caption, "MEM Error");
}

// Each thread gets exactly what one thread alone gets.
TEST(CalculationApi, ThreadsCalculatingAtOnceAgreeWithOneThread) {
    const std::vector<std::string> formulas = {
        "C254H377N65O75S6", "CuSO4.5H2O", "H(Gly)3OH", "C6H6", "Cl2", "2H2O", "(C0)"};
    // Computed before any thread starts, so these reports come from one thread working alone.
    std::vector<std::string> expected;
    for (const std::string& formula : formulas) {
        expected.push_back(tarnwick::Calculate(formula).report);
    }
    // Sized once and never resized while the threads run. Each thread adds only to its own entry,
    // so no lock is needed.
    std::vector<std::vector<std::string>> got(8);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < got.size(); ++t) {
        // The thread number is captured by value because the loop goes on changing t; everything
        // else is captured by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 5; ++round) {
                for (size_t i = 0; i < formulas.size(); ++i) {
                    // Thread 0 starts with formula 0 and thread 3 with formula 3; with seven
                    // formulas, thread 7 starts at 0 again, beside thread 0.
                    const size_t k = (i + t) % formulas.size();  // different formulas at once
                    if (tarnwick::Calculate(formulas[k]).report != expected[k]) {
                        got[t].push_back(formulas[k]);
                    }
                }
            }
        });
    }
    // All threads must have ended before their lists of mismatches are read.
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const auto& mismatches : got) {
        // The message is put together only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(mismatches.empty()) << mismatches.front();
    }
}

}  // namespace
