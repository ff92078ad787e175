// One pass on made-up elements whose isotopes lie at any distance from each other, so that
// contributions meet at every offset: peaks drift, come closer than the tolerance, leave
// mass order and cross whole masses. Every indexed pass must match the literal one bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/LanePass.h"
#include "core/MergeIndex.h"
#include "core/MergePass.h"

namespace {

enum class Layout { MassOrder, Shuffled, Crowded, Wide };

struct Scenario {
    std::vector<IsotopeEntry> isotopes;
    std::vector<IsotopePeak> from;
};

Scenario MakeScenario(std::mt19937& random, Layout layout) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Scenario s;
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

// The passes beside the literal one: on rows two contributions at a time, and on columns
// with each lane count this processor runs.
struct IndexedVariant {
    const char* name;
    int lanes;  // 0: on rows
};
constexpr IndexedVariant kVariants[] = {{"two lanes", 0}, {"four lanes", 4}, {"eight lanes", 8}};

// Runs one variant on rows copied to columns and back; false when it overflowed.
bool RunVariant(const IndexedVariant& variant, const std::vector<IsotopePeak>& from,
                const ElementEntry& element, MergeIndex& index, std::vector<IsotopePeak>& to,
                int& n) {
    const int nFrom = static_cast<int>(from.size());
    if (variant.lanes == 0) {
        return IndexedPass(from.data(), nFrom, element, to.data(), index, n);
    }
    std::vector<double> fromMass(kMaxPeaks + kLaneOverhang), toMass(kMaxPeaks + kLaneOverhang);
    std::vector<float> fromIntensity(kMaxPeaks + kLaneOverhang),
        toIntensity(kMaxPeaks + kLaneOverhang);
    for (int i = 0; i < nFrom; ++i) {
        fromMass[i] = from[i].dMass;
        fromIntensity[i] = from[i].fIntensity;
    }
    const bool fits =
        LanePassFor(variant.lanes)(fromMass.data(), fromIntensity.data(), nFrom, element,
                                   toMass.data(), toIntensity.data(), index, n);
    for (int i = 0; i < n; ++i) {
        to[i] = {toMass[i], toIntensity[i]};
    }
    return fits;
}

// Empty when every variant this processor runs agrees with the literal pass, bit for bit.
std::string Difference(const Scenario& s, MergeIndex& index) {
    const ElementEntry element{"Xx", static_cast<int>(s.isotopes.size()), s.isotopes.data(),
                               s.isotopes[0].dMass, 0.0f};
    std::vector<IsotopePeak> literal(kMaxPeaks);
    int nLiteral = -1;
    const int nFrom = static_cast<int>(s.from.size());
    const bool literalFits = LiteralPass(s.from.data(), nFrom, element, literal.data(), nLiteral);
    for (const IndexedVariant& variant : kVariants) {
        if (variant.lanes != 0 && !LanePassFor(variant.lanes)) {
            continue;
        }
        const std::string name = std::string(variant.name) + ": ";
        std::vector<IsotopePeak> indexed(kMaxPeaks);
        int nIndexed = -1;
        if (RunVariant(variant, s.from, element, index, indexed, nIndexed) != literalFits) {
            return name + "one pass overflowed";
        }
        if (nLiteral != nIndexed) {
            return name + std::to_string(nIndexed) + " peaks indexed, " + std::to_string(nLiteral) +
                   " literal";
        }
        for (int i = 0; i < nLiteral; ++i) {
            if (std::bit_cast<std::uint64_t>(literal[i].dMass) !=
                    std::bit_cast<std::uint64_t>(indexed[i].dMass) ||
                std::bit_cast<std::uint32_t>(literal[i].fIntensity) !=
                    std::bit_cast<std::uint32_t>(indexed[i].fIntensity)) {
                return name + "peak " + std::to_string(i) + " differs";
            }
        }
    }
    return {};
}

// One isotope of mass 0 and abundance 1: the current peaks arrive as contributions just as
// they are, so that a test can place each one.
TEST(MergePass, ScriptedContributions) {
    const struct {
        const char* name;
        std::vector<IsotopePeak> contributions;
        int peaks;  // as the literal scan leaves them
    } cases[] = {
        // The third draws peak 1 to 10.325, within the tolerance of peak 0; the heavy fourth
        // carries it below 10.0; the fifth then fits peak 0 only.
        {"a peak moved below its predecessor",
         {{10.0, 1}, {10.45, 1}, {10.2, 1}, {9.95, 1000}, {10.38, 1}},
         2},
        // Six peaks, then joins to 1, 2 and 3 start a run; 4.75 fits peak 4 but also peak
        // 5, which the scan takes.
        {"a run that reaches two peaks",
         {{0.75, 1},
          {1.75, 1},
          {2.75, 1},
          {3.75, 1},
          {4.5, 1},
          {5.0, 1},
          {1.75, 1},
          {2.75, 1},
          {3.75, 1},
          {4.75, 1}},
         6},
        // 5.3 draws peak 5 to within the tolerance of peak 4; in the run that follows,
        // 4.95 carries it below peak 4, and 5.38 then fits peak 4 only.
        {"a run that breaks the mass order",
         {{1, 1},
          {2, 1},
          {3, 1},
          {4, 1},
          {5, 1},
          {5.45, 1},
          {6.5, 1},
          {7.5, 1},
          {5.3, 1000},
          {2, 1},
          {3, 1},
          {4, 1},
          {4.8, 0.001f},
          {4.95, 1e6f},
          {6.5, 1},
          {5.38, 1}},
         8},
    };
    const IsotopeEntry isotope{0.0, 1.0f};
    const ElementEntry element{"Xx", 1, &isotope, 0.0, 0.0f};
    MergeIndex index;
    ASSERT_TRUE(index.Allocate());
    for (const auto& c : cases) {
        const Scenario s{{isotope}, c.contributions};
        EXPECT_EQ(Difference(s, index), "") << c.name;
        std::vector<IsotopePeak> to(kMaxPeaks);
        int n = 0;
        ASSERT_TRUE(
            LiteralPass(s.from.data(), static_cast<int>(s.from.size()), element, to.data(), n));
        EXPECT_EQ(n, c.peaks) << c.name;
    }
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
        overflows += LiteralPass(wide.from.data(), 1000, element, to.data(), n) ? 0 : 1;
        EXPECT_EQ(Difference(wide, index), "") << "round " << round;
        EXPECT_EQ(Difference(MakeScenario(random, Layout::Shuffled), index), "") << round;
    }
    EXPECT_GT(overflows, 0);
}

}  // namespace
