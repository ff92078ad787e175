// The isotope pattern engine on compositions written by hand: published patterns digit for
// digit, trimming, empty and underflowing compositions, the capacity and stopping.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "tests/core/PatternTestSupport.h"

namespace {

using IsotopePatternTest = IsotopeFixture;

// Where a test loops over both, one expected result serves the two, so they have to agree in the
// digits shown.
constexpr MergeSearch kSearches[] = {MergeSearch::Indexed, MergeSearch::Literal};

const char* Name(MergeSearch search) {
    return search == MergeSearch::Indexed ? "indexed" : "literal";
}

// The rows keep the order in which peaks arise, not mass order: for ClH both chlorine peaks take
// up light hydrogen first, then deuterium, so 36.98 follows 37.97.
TEST_F(IsotopePatternTest, PublishedPatternsInCreationOrder) {
    const struct {
        const char* name;
        Composition composition;
        // Intensities are scaled to a largest peak of 100. For Cl2 the heavier isotope has 0.3196
        // times the abundance of the lighter, which gives 2 x 0.3196 = 63.92 % and 0.3196 squared
        // = 10.22 %.
        std::vector<std::string> rows;
    } cases[] = {
        {"C6H6",
         Formula({{C, 6}, {H, 6}}),
         {"78.046950 100.000000", "79.050336 6.558444", "80.053733 0.179968", "81.057151 0.002653",
          "82.060607 0.000022", "83.066826 0.000000", "84.073084 0.000000"}},
        {"F", Formula({{F, 1}}), {"18.998403 100.000000"}},
        {"Cl2",
         Formula({{Cl, 2}}),
         {"69.937705 100.000000", "71.934755 63.921879", "73.931805 10.215017"}},
        // The gaps of the Cl pattern let deuterium's peaks come after the heavier ones.
        {"ClH",
         Formula({{Cl, 1}, {H, 1}}),
         {"35.976678 100.000000", "37.973728 31.960941", "36.982954 0.011501",
          "38.980004 0.003676"}},
    };
    for (const auto& c : cases) {
        for (const MergeSearch search : kSearches) {
            const Computed computed = Compute(c.composition, "0.000001", search);
            EXPECT_EQ(computed.result, PatternResult::Done) << c.name << " " << Name(search);
            EXPECT_EQ(PeakRows(computed.peaks), c.rows) << c.name << " " << Name(search);
        }
    }
}

// Of the 101 peaks 100 carbons can give, 12 remain. One heavy carbon is likelier than none: 100 x
// 0.0107 / 0.9893 = 1.0816, so the first peak reaches 1 / 1.0816 = 92.46 % of the second.
TEST_F(IsotopePatternTest, C100IsTrimmedAtBothEnds) {
    for (const MergeSearch search : kSearches) {
        const Computed computed = Compute(Formula({{C, 100}}), "0.000001", search);
        const std::vector<std::string> rows = PeakRows(computed.peaks);
        ASSERT_EQ(rows.size(), 12u) << Name(search);
        EXPECT_EQ(rows.front(), "1200.000000 92.457932") << Name(search);
        EXPECT_EQ(rows.back(), "1211.036903 0.000001") << Name(search);
        const auto largest = std::max_element(
            computed.peaks.begin(), computed.peaks.end(),
            [](const IsotopePeak& a, const IsotopePeak& b) { return a.fIntensity < b.fIntensity; });
        EXPECT_EQ(PeakRows({*largest}).front(), "1201.003355 100.000000") << Name(search);
    }
}

// Trimming starts at 11 peaks in a pass. With the limit 1e9, C9 ends at 10 peaks and is left
// alone, while C20 reaches 11 with its tenth atom and loses them all. Limits of 0, below 0 or
// without a number trim nothing here.
TEST_F(IsotopePatternTest, LimitDecidesWhatIsTrimmed) {
    // C20 has 21 peaks, the smallest 0.0107^20, still above 0 as a float.
    const struct {
        int carbons;
        const char* limit;
        int peaks;
    } cases[] = {
        {20, "0", 21},
        {20, "-1", 21},
        {20, "abc", 21},
        {20, "0.000001", 8},
        // A pass of 11 or more peaks with none above the threshold leaves nothing.
        {20, "1e9", 0},
        {9, "1e9", 10},
    };
    for (const auto& c : cases) {
        const Computed computed = Compute(Formula({{C, c.carbons}}), c.limit);
        EXPECT_EQ(computed.result, PatternResult::Done) << c.carbons << " " << c.limit;
        EXPECT_EQ(static_cast<int>(computed.peaks.size()), c.peaks) << c.carbons << " " << c.limit;
    }
}

TEST_F(IsotopePatternTest, EntriesWithoutAtomsAddNothing) {
    // Reference for the rows in which entries of 0 or fewer atoms are mixed with C6 and H6; it
    // uses the same limit so that the texts can match.
    const std::vector<std::string> benzene =
        PeakRows(Compute(Formula({{C, 6}, {H, 6}}), "0").peaks);
    const struct {
        const char* name;
        Composition composition;
        // True where no entry has an atom: the result is then no peaks at all, not a single peak
        // of mass 0.
        bool empty;
    } cases[] = {
        {"N0 C6 O0 H6 S0", Formula({{N, 0}, {C, 6}, {O, 0}, {H, 6}, {S, 0}}), false},
        {"C6 Cl-2 H6", Formula({{C, 6}, {Cl, -2}, {H, 6}}), false},
        {"C0", Formula({{C, 0}}), true},
        {"C0 H0 Sn0", Formula({{C, 0}, {H, 0}, {Sn, 0}}), true},
        {"no entries", Formula({}), true},
    };
    for (const auto& c : cases) {
        const Computed computed = Compute(c.composition, "0");
        EXPECT_EQ(computed.result, PatternResult::Done) << c.name;
        if (c.empty) {
            EXPECT_TRUE(computed.peaks.empty()) << c.name;
        } else {
            EXPECT_EQ(PeakRows(computed.peaks), benzene) << c.name;
        }
    }
}

TEST_F(IsotopePatternTest, UnderflowedTailsKeepTheirMasses) {
    // Far tails reach intensity 0 as floats, and two zero weights then meet in a merge.
    const struct {
        Composition composition;
        const char* limit;
    } cases[] = {
        {Formula({{He, 40}}), "0"},
        {Formula({{H, 200}}), "-1"},
        {Formula({{Sn, 30}, {Xe, 20}}), "-1"},
    };
    for (const auto& c : cases) {
        for (const MergeSearch search : kSearches) {
            const Computed computed = Compute(c.composition, c.limit, search, false);
            ASSERT_FALSE(computed.peaks.empty()) << FormulaText(c.composition);
            for (const IsotopePeak& peak : computed.peaks) {
                // A merged mass is the mean weighted by intensity, so two zero weights would
                // divide 0 by 0 and give NaN, which this check catches.
                EXPECT_TRUE(std::isfinite(peak.dMass))
                    << FormulaText(c.composition) << Name(search);
            }
        }
    }
}

TEST_F(IsotopePatternTest, CapacityOfAPass) {
    // Untrimmed, every tin atom widens the pattern by 12 whole masses, and past about 200
    // atoms the spread of the mass defects splits them: Sn296 fits, Sn297 does not.
    Computed computed = Compute(Formula({{Sn, 296}}), "-1");
    EXPECT_EQ(computed.result, PatternResult::Done);
    // Whole masses alone would give 296 x 12 + 1 = 3553 peaks; the others come from the splitting.
    EXPECT_EQ(computed.peaks.size(), 4969u);
    computed = Compute(Formula({{Sn, 297}}), "-1");
    EXPECT_EQ(computed.result, PatternResult::TooManyPeaks);
    // On overflow the caller gets no partial pattern.
    EXPECT_TRUE(computed.peaks.empty());
}

class RecordingProgress : public PatternProgress {
public:
    // Calls are counted from 1, so 0 stands for an observer that never stops the work.
    explicit RecordingProgress(int nAnswerFalseAt) : m_nAnswerFalseAt(nAnswerFalseAt) {}
    bool Continue(std::int64_t atomsDone, std::int64_t atomsTotal) override {
        calls.emplace_back(atomsDone, atomsTotal);
        // The call is recorded before the comparison, so it counts itself: with 2 the first answer
        // is true and the second false.
        return static_cast<int>(calls.size()) != m_nAnswerFalseAt;
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> calls;

private:
    int m_nAnswerFalseAt;
};

TEST_F(IsotopePatternTest, ProgressIsToldAndMayStop) {
    // The total is 400 + 0 + 600 = 1000 atoms; nitrogen adds none.
    const Composition composition = Formula({{C, 400}, {N, 0}, {H, 600}});
    RecordingProgress toEnd(0);
    EXPECT_EQ(Compute(composition, "0.000001", MergeSearch::Indexed, true, &toEnd).result,
              PatternResult::Done);
    ASSERT_GE(toEnd.calls.size(), 3u);
    EXPECT_EQ(toEnd.calls.front().first, 0) << "told when the work begins";
    EXPECT_EQ(toEnd.calls.back().first, 1000) << "and when it is over";
    for (std::size_t i = 0; i < toEnd.calls.size(); ++i) {
        EXPECT_EQ(toEnd.calls[i].second, 1000);
        if (i > 0) {
            // Strictly greater, so the same progress is not reported twice.
            EXPECT_GT(toEnd.calls[i].first, toEnd.calls[i - 1].first);
        }
    }

    for (const MergeSearch search : kSearches) {
        RecordingProgress stopper(2);
        const Computed computed = Compute(composition, "0.000001", search, true, &stopper);
        EXPECT_EQ(computed.result, PatternResult::Stopped) << Name(search);
        // Once told to stop, the engine must not ask again.
        EXPECT_EQ(stopper.calls.size(), 2u) << Name(search);
        // The peaks worked out so far are dropped.
        EXPECT_TRUE(computed.peaks.empty()) << Name(search);
    }
}

}  // namespace
