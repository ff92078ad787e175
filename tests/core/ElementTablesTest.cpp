// The compiled-in element and isotope tables, checked on their own.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "core/ElementTables.h"

namespace {

// Group starts computed from the counts alone, independent of pIsotopes.
std::array<int, kElementCount + 1> GroupStarts() {
    // One entry more than there are elements: the last one holds the end of the final group, so
    // starts[i + 1] is valid for every element.
    std::array<int, kElementCount + 1> starts{};
    // A running sum: H has 2 isotopes and D has 1, so D starts at 2 and He at 3.
    for (int i = 0; i < kElementCount; ++i)
        starts[i + 1] = starts[i] + g_elements[i].nIsotopes;
    return starts;
}

// Gives the row counted from 0, unlike FindElement, which counts from 1. An unknown symbol gives
// -1, which must not be used as an index.
int RowOf(const char* symbol) {
    for (int i = 0; i < kElementCount; ++i)
        if (std::strcmp(g_elements[i].pszSymbol, symbol) == 0)
            return i;
    return -1;
}

TEST(ElementTables, SizesAndGroupCountsAddUp) {
    EXPECT_EQ(std::size(g_elements), 95u);
    EXPECT_EQ(std::size(g_isotopes), 299u);
    // The entry after the last group is the sum of all counts, so it must equal the number of
    // isotope rows.
    EXPECT_EQ(GroupStarts()[kElementCount], 299);
    for (const ElementEntry& e : g_elements) {
        EXPECT_GE(e.nIsotopes, 1) << e.pszSymbol;
        EXPECT_LE(e.nIsotopes, 10) << e.pszSymbol;
    }
}

TEST(ElementTables, SymbolsAreWellFormedAndUnique) {
    for (int i = 0; i < kElementCount; ++i) {
        const std::string s = g_elements[i].pszSymbol;
        // A wrong length stops the test here, before the single letters are looked at.
        ASSERT_TRUE(s.size() == 1 || s.size() == 2) << i;
        EXPECT_TRUE(s[0] >= 'A' && s[0] <= 'Z') << s;
        if (s.size() == 2) {
            EXPECT_TRUE(s[1] >= 'a' && s[1] <= 'z') << s;
        }
        // RowOf returns the first match, so for a repeated symbol the later row would get the
        // earlier row's number and fail.
        EXPECT_EQ(RowOf(s.c_str()), i) << s << " appears twice";
    }
}

TEST(ElementTables, RowPositionsAndIsotopeCounts) {
    struct Case {
        const char* symbol;
        int row;
        int isotopes;
    };
    const Case cases[] = {
        {"H", 0, 2},   {"D", 1, 1},    {"He", 2, 2},  {"O", 8, 3},  {"S", 16, 4},
        {"Cl", 17, 2}, {"Sn", 50, 10}, {"Xe", 54, 9}, {"U", 92, 3}, {"Pu", 94, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowOf(c.symbol), c.row) << c.symbol;
        EXPECT_EQ(g_elements[c.row].nIsotopes, c.isotopes) << c.symbol;
    }
}

TEST(ElementTables, GroupStartsOfKnownElements) {
    const auto starts = GroupStarts();
    EXPECT_EQ(starts[RowOf("D")], 2);
    EXPECT_EQ(starts[RowOf("He")], 3);
    EXPECT_EQ(starts[RowOf("Li")], 5);
    EXPECT_EQ(starts[RowOf("Pu")], 298);
}

TEST(ElementTables, MassesStrictlyAscendWithinEachGroup) {
    const auto starts = GroupStarts();
    // The inner loop starts at a group's second row, so it never compares across groups. It must
    // not: the last row of H and the only row of D have the same mass, 2.014101778.
    for (int i = 0; i < kElementCount; ++i)
        for (int j = starts[i] + 1; j < starts[i + 1]; ++j)
            EXPECT_LT(g_isotopes[j - 1].dMass, g_isotopes[j].dMass) << g_elements[i].pszSymbol;
}

TEST(ElementTables, AbundancesSumToOne) {
    // Published compositions are rounded (Si's add up to 1.000001), and each
    // stored float may be off by up to one step near 1.
    const double tolerance = 1e-6 + std::ldexp(1.0, -23);
    const auto starts = GroupStarts();
    for (int i = 0; i < kElementCount; ++i) {
        double sum = 0.0;
        for (int j = starts[i]; j < starts[i + 1]; ++j) {
            EXPECT_GT(g_isotopes[j].fAbundance, 0.0f) << g_elements[i].pszSymbol;
            // Adding up in double precision keeps the sum from collecting rounding errors of its
            // own on top of those in the stored floats.
            sum += static_cast<double>(g_isotopes[j].fAbundance);
        }
        EXPECT_NEAR(sum, 1.0, tolerance) << g_elements[i].pszSymbol;
    }
}

TEST(ElementTables, MostAbundantIsotopeCarriesTheMonoisotopicMass) {
    const auto starts = GroupStarts();
    for (int i = 0; i < kElementCount; ++i) {
        // Starts with the lightest isotope and moves on only for a strictly greater abundance, so
        // of two equal ones the lighter would stay.
        int top = starts[i];
        for (int j = starts[i] + 1; j < starts[i + 1]; ++j)
            if (g_isotopes[j].fAbundance > g_isotopes[top].fAbundance)
                top = j;
        // Compared exactly, without a tolerance: both tables must hold the very same number for
        // this isotope.
        EXPECT_EQ(g_isotopes[top].dMass, g_elements[i].dMonoMass) << g_elements[i].pszSymbol;
    }
}

TEST(ElementTables, MonoisotopicIsNotAlwaysTheLightest) {
    struct Case {
        const char* symbol;
        double mono;
        int indexInGroup;  // position of the most abundant isotope
    };
    // Li starts at row 5 of the isotope table, so its most abundant isotope at position 1 is row
    // 6. Ni is the counterexample, where the lightest isotope is the most abundant one.
    const Case cases[] = {
        {"Li", 7.016004, 1},   {"B", 11.0093055, 1},   {"Ni", 57.9353479, 0},
        {"Se", 79.9165218, 4}, {"Te", 129.9062228, 7}, {"Sn", 119.9021966, 7},
    };
    const auto starts = GroupStarts();
    for (const Case& c : cases) {
        const int row = RowOf(c.symbol);
        // Guards the indexing below against the -1 of an unknown symbol.
        ASSERT_GE(row, 0) << c.symbol;
        EXPECT_EQ(g_elements[row].dMonoMass, c.mono) << c.symbol;
        EXPECT_EQ(g_isotopes[starts[row] + c.indexInGroup].dMass, c.mono) << c.symbol;
    }
}

TEST(ElementTables, SingleIsotopeElementsArePure) {
    const auto starts = GroupStarts();
    int singles = 0;
    for (int i = 0; i < kElementCount; ++i) {
        if (g_elements[i].nIsotopes != 1)
            continue;
        ++singles;
        EXPECT_EQ(g_isotopes[starts[i]].fAbundance, 1.0f) << g_elements[i].pszSymbol;
        EXPECT_EQ(g_isotopes[starts[i]].dMass, g_elements[i].dMonoMass) << g_elements[i].pszSymbol;
    }
    // D and Pu are among these, each having a single row in the table.
    EXPECT_EQ(singles, 33);
}

TEST(ElementTables, TellingIsotopeRows) {
    struct Case {
        const char* symbol;
        int indexInGroup;
        double mass;
        float abundance;
    };
    // The abundances carry the f suffix because they are compared exactly with stored floats; a
    // double such as 0.9893 would differ from the rounded float.
    const Case cases[] = {
        {"H", 0, 1.007825032, 0.999885f}, {"H", 1, 2.014101778, 0.000115f},
        {"D", 0, 2.014101778, 1.0f},      {"He", 0, 3.01602931, 0.00000137f},
        {"C", 0, 12.0, 0.9893f},          {"C", 1, 13.00335484, 0.0107f},
        {"O", 2, 17.9991604, 0.00205f},   {"Si", 1, 28.97649472, 0.046832f},
        {"S", 3, 35.96708088, 0.0002f},   {"Cl", 1, 36.9659026, 0.2422f},
        {"Br", 1, 80.916291, 0.4931f},    {"Sn", 0, 111.904821, 0.0097f},
        {"Sn", 9, 123.9052746, 0.0579f},  {"La", 1, 138.90547, 0.9991f},
        {"Ta", 0, 179.947466, 0.00012f},  {"U", 0, 234.03805381, 0.000055f},
        {"U", 1, 235.0439231, 0.0072f},   {"U", 2, 238.0507826, 0.992745f},
        {"Pu", 0, 244.064198, 1.0f},
    };
    const auto starts = GroupStarts();
    for (const Case& c : cases) {
        const int row = RowOf(c.symbol);
        ASSERT_GE(row, 0) << c.symbol;
        // A position past the group's end would silently read a row of the next element, so it
        // stops the test first.
        ASSERT_LT(c.indexInGroup, g_elements[row].nIsotopes) << c.symbol;
        const IsotopeEntry& iso = g_isotopes[starts[row] + c.indexInGroup];
        EXPECT_EQ(iso.dMass, c.mass) << c.symbol << " row " << c.indexInGroup;
        EXPECT_EQ(iso.fAbundance, c.abundance) << c.symbol << " row " << c.indexInGroup;
    }
}

TEST(ElementTables, AverageMassesAreSinglePrecision) {
    // 12.010700225830078 is the float nearest to 12.0107, widened to double. If the field were
    // changed to double it would hold 12.0107 itself and this check would fail.
    EXPECT_EQ(static_cast<double>(g_elements[RowOf("C")].fAvgMass), 12.010700225830078);
    EXPECT_EQ(static_cast<double>(g_elements[RowOf("H")].fAvgMass), 1.0079400539398193);
    EXPECT_EQ(g_elements[RowOf("D")].fAvgMass, 2.014f);
    EXPECT_EQ(g_elements[RowOf("Pm")].fAvgMass, 145.0f);
}

}  // namespace
