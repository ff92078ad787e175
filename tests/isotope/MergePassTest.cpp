// One pass on made-up elements whose isotopes lie at any distance from each other, so that
// contributions meet at every offset: peaks drift, come closer than the tolerance, leave
// mass order and cross whole masses. The indexed pass must match the literal one bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "isotope/MergeIndex.h"
#include "isotope/MergePass.h"

namespace {

// Sets the mass step from one source peak to the next: 0.9 to 1.1 for MassOrder, 0.2 to 0.5 for
// Crowded, exactly 10 for Wide. Shuffled draws a new mass below 200 for each peak, so a later peak
// can lie below an earlier one.
enum class Layout { MassOrder, Shuffled, Crowded, Wide };

// Owns the isotopes that an ElementEntry only points to, so it has to outlive each pass run on it.
struct Scenario {
    std::vector<IsotopeEntry> isotopes;
    std::vector<IsotopePeak> from;
};

// Each draw advances the shared generator, so adding, removing or reordering one changes all later
// scenarios of a seed. There is at least one isotope, which Difference needs for isotopes[0].
Scenario MakeScenario(std::mt19937& random, Layout layout) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Scenario s;
    // About one base in five lies between 1e6 and 4e6, where doubles are spaced far more coarsely
    // than in the usual 1 to 251, so rounding differences show.
    const double base = unit(random) < 0.2 ? 1e6 + 3e6 * unit(random) : 1.0 + 250.0 * unit(random);
    const int nIsotopes = std::uniform_int_distribution<int>(1, 10)(random);
    double mass = base;
    for (int i = 0; i < nIsotopes; ++i) {
        const double draw = unit(random);
        // Zero, vanishing and ordinary abundances.
        const float abundance = draw < 0.1 ? 0.0f : draw < 0.2 ? 1e-30f : static_cast<float>(draw);
        s.isotopes.push_back({mass, abundance});
        mass += 0.05 + 1.3 * unit(random);
    }
    const int nPeaks =
        layout == Layout::Wide ? 1000 : std::uniform_int_distribution<int>(1, 300)(random);
    double peakMass = 100.0 * unit(random);
    for (int i = 0; i < nPeaks; ++i) {
        const double draw = unit(random);
        // 1e-40f is below the smallest normal float, about 1.2e-38, so subnormal intensities are
        // covered too.
        const float intensity = draw < 0.1 ? 0.0f : draw < 0.15 ? 1e-40f : static_cast<float>(draw);
        s.from.push_back({peakMass, intensity});
        switch (layout) {
            case Layout::MassOrder:
                peakMass += 0.9 + 0.2 * unit(random);
                break;
            case Layout::Shuffled:
                peakMass = 200.0 * unit(random);
                break;
            case Layout::Crowded:
                peakMass += 0.2 + 0.3 * unit(random);
                break;
            case Layout::Wide:
                peakMass += 10.0;
                break;
        }
    }
    return s;
}

// Returns an empty text on agreement. The index belongs to the caller, so anything a pass leaves
// in it reaches the next call.
std::string Difference(const Scenario& s, MergeIndex& index) {
    const ElementEntry element{"Xx", static_cast<int>(s.isotopes.size()), s.isotopes.data(),
                               s.isotopes[0].dMass, 0.0f};
    std::vector<IsotopePeak> literal(kMaxPeaks), indexed(kMaxPeaks);
    int nLiteral = -1;
    int nIndexed = -1;
    const int nFrom = static_cast<int>(s.from.size());
    const bool literalFits = LiteralPass(s.from.data(), nFrom, element, literal.data(), nLiteral);
    const bool indexedFits =
        IndexedPass(s.from.data(), nFrom, element, indexed.data(), index, nIndexed);
    // When both passes overflow the comparison goes on: the counts and the peaks written up to
    // then must agree as well.
    if (literalFits != indexedFits) {
        return "one pass overflowed";
    }
    if (nLiteral != nIndexed) {
        return std::to_string(nIndexed) + " peaks indexed, " + std::to_string(nLiteral) +
               " literal";
    }
    // Comparing bits tells 0.0 from -0.0, which == would not.
    for (int i = 0; i < nLiteral; ++i) {
        if (std::bit_cast<std::uint64_t>(literal[i].dMass) !=
                std::bit_cast<std::uint64_t>(indexed[i].dMass) ||
            std::bit_cast<std::uint32_t>(literal[i].fIntensity) !=
                std::bit_cast<std::uint32_t>(indexed[i].fIntensity)) {
            return "peak " + std::to_string(i) + " differs";
        }
    }
    return {};
}

TEST(MergePass, APeakMovedBelowItsPredecessor) {
    // One isotope of mass 0 lets the current peaks arrive as they are. The third draws
    // peak 1 to 10.325, within the tolerance of peak 0; the heavy fourth carries it below
    // 10.0; the fifth then fits peak 0 only.
    const Scenario s{{{0.0, 1.0f}},
                     {{10.0, 1.0f}, {10.45, 1.0f}, {10.2, 1.0f}, {9.95, 1000.0f}, {10.38, 1.0f}}};
    MergeIndex index;
    ASSERT_TRUE(index.Allocate());
    EXPECT_EQ(Difference(s, index), "");
    std::vector<IsotopePeak> to(kMaxPeaks);
    const ElementEntry element{"Xx", 1, s.isotopes.data(), 0.0, 0.0f};
    int n = 0;
    // Difference only shows that the passes agree; this run shows that the input really produces
    // the inverted order.
    ASSERT_TRUE(LiteralPass(s.from.data(), 5, element, to.data(), n));
    EXPECT_EQ(n, 2);
    // Peak 1 ends near (2 * 10.325 + 1000 * 9.95) / 1002 = 9.951, peak 0 at (10.0 + 10.38) / 2 =
    // 10.19.
    EXPECT_LT(to[1].dMass, to[0].dMass);
    EXPECT_EQ(to[0].fIntensity, 2.0f);
}

TEST(MergePass, IndexedMatchesLiteral) {
    MergeIndex index;  // one for all rounds: every pass must leave it empty
    ASSERT_TRUE(index.Allocate());
    std::mt19937 random(1706);
    const Layout layouts[] = {Layout::MassOrder, Layout::Shuffled, Layout::Crowded};
    for (int round = 0; round < 1500; ++round) {
        const Layout layout = layouts[round % 3];
        EXPECT_EQ(Difference(MakeScenario(random, layout), index), "")
            << "round " << round << " layout " << static_cast<int>(layout);
    }
}

// Each overflow candidate is followed by a small shuffled scenario on the same index, where
// leftover entries would show as a difference.
TEST(MergePass, OverflowIsTheSameAndLeavesTheIndexEmpty) {
    MergeIndex index;
    ASSERT_TRUE(index.Allocate());
    std::mt19937 random(33);
    int overflows = 0;
    for (int round = 0; round < 12; ++round) {
        Scenario wide = MakeScenario(random, Layout::Wide);
        std::vector<IsotopePeak> to(kMaxPeaks);
        const ElementEntry element{"Xx", static_cast<int>(wide.isotopes.size()),
                                   wide.isotopes.data(), 0.0, 0.0f};
        int n = 0;
        // Counted here because Difference does not report an overflow that both passes share.
        overflows += LiteralPass(wide.from.data(), 1000, element, to.data(), n) ? 0 : 1;
        EXPECT_EQ(Difference(wide, index), "") << "round " << round;
        EXPECT_EQ(Difference(MakeScenario(random, Layout::Shuffled), index), "") << round;
    }
    // Without at least one real overflow the rounds above would prove nothing about it.
    EXPECT_GT(overflows, 0);
}

}  // namespace
