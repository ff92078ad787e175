// Every indexed merge search against the literal scan: the same peaks, bit for bit, on
// patterns in mass order and on patterns whose gaps put new peaks below older ones.
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/core/PatternTestSupport.h"

namespace {

using MergeSearchTest = IsotopeFixture;

constexpr MergeSearch kIndexed[] = {MergeSearch::TwoLanes, MergeSearch::FourLanes,
                                    MergeSearch::EightLanes};

// Empty when every indexed search this processor runs agrees with the literal scan, else
// where one first differs.
std::string Difference(const Composition& composition, const std::string& limit) {
    const Computed literal = Compute(composition, limit, MergeSearch::Literal, false);
    for (const MergeSearch search : kIndexed) {
        if (!MergeSearchRuns(search)) {
            continue;
        }
        const Computed indexed = Compute(composition, limit, search, false);
        const std::string name = FormulaText(composition) + "limit " + limit + ", search " +
                                 std::to_string(static_cast<int>(search)) + ": ";
        if (indexed.result != literal.result) {
            return name + "results differ";
        }
        if (indexed.peaks.size() != literal.peaks.size()) {
            return name + std::to_string(indexed.peaks.size()) + " peaks indexed, " +
                   std::to_string(literal.peaks.size()) + " literal";
        }
        for (std::size_t i = 0; i < indexed.peaks.size(); ++i) {
            const IsotopePeak& a = indexed.peaks[i];
            const IsotopePeak& b = literal.peaks[i];
            if (std::bit_cast<std::uint64_t>(a.dMass) != std::bit_cast<std::uint64_t>(b.dMass) ||
                std::bit_cast<std::uint32_t>(a.fIntensity) !=
                    std::bit_cast<std::uint32_t>(b.fIntensity)) {
                return name + "peak " + std::to_string(i) + " differs";
            }
        }
    }
    return {};
}

const char* const kLimits[] = {"0", "-1", "0.000001", "0.001", "0.1"};

TEST_F(MergeSearchTest, OutOfMassOrderFormulas) {
    const Composition cases[] = {
        Formula({{Cl, 1}, {H, 1}}),           Formula({{H, 1}, {Cl, 1}}),
        Formula({{Cl, 2}, {H, 3}}),           Formula({{Cl, 6}, {H, 40}}),
        Formula({{Br, 4}, {D, 2}, {H, 9}}),   Formula({{S, 8}, {H, 30}, {Cl, 3}}),
        Formula({{Sn, 3}, {H, 12}, {Sn, 2}}), Formula({{Hg, 2}, {F, 3}, {H, 25}}),
        Formula({{Se, 5}, {He, 7}, {C, 9}}),  Formula({{Xe, 4}, {H, 2}, {Cl, 5}, {H, 7}}),
    };
    for (const Composition& composition : cases) {
        for (const char* limit : kLimits) {
            EXPECT_EQ(Difference(composition, limit), "");
        }
    }
}

// From a small molecule to a protein of about 1 MDa at the default limit, where the runs
// carry nearly every contribution.
TEST_F(MergeSearchTest, ProteinLadder) {
    const Composition ladder[] = {
        Formula({{C, 254}, {H, 377}, {N, 65}, {O, 75}, {S, 6}}),
        Formula({{C, 6464}, {H, 9950}, {N, 1706}, {O, 2014}, {S, 44}}),
        Formula({{C, 45000}, {H, 70000}, {N, 12000}, {O, 14000}, {S, 250}}),
    };
    for (const Composition& composition : ladder) {
        EXPECT_EQ(Difference(composition, "0.000001"), "");
    }
}

TEST_F(MergeSearchTest, SeededRandomCompositions) {
    // Light elements in larger numbers, heavy many-isotope ones in smaller.
    const struct {
        int element;
        int maxCount;
    } pool[] = {
        {H, 80}, {D, 6},  {He, 12}, {C, 60}, {N, 20}, {O, 20}, {F, 8},  {S, 10}, {Cl, 10},
        {Se, 6}, {Br, 8}, {Sn, 6},  {Xe, 6}, {Hg, 6}, {26, 5}, {29, 5}, {63, 4}, {93, 4},
    };
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> entriesOf(1, 5);
    std::uniform_int_distribution<std::size_t> elementOf(0, std::size(pool) - 1);
    std::uniform_int_distribution<std::size_t> limitOf(0, std::size(kLimits) - 1);
    for (int round = 0; round < 400; ++round) {
        Composition composition;
        composition.nEntries = entriesOf(random);
        for (int i = 0; i < composition.nEntries; ++i) {
            const auto& pick = pool[elementOf(random)];
            composition.entries[i] = {pick.element,
                                      std::uniform_int_distribution<int>(0, pick.maxCount)(random)};
        }
        EXPECT_EQ(Difference(composition, kLimits[limitOf(random)]), "");
    }
}

}  // namespace
