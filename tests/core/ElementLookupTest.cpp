// Finding elements by symbol and linking them to their isotope rows.
#include "core/ElementTables.h"
#include "tests/core/StateFixture.h"

namespace {

using ElementLookup = StateFixture;

TEST_F(ElementLookup, FindsSymbolsExactlyAsWritten) {
    // The index counts from 1, so that 0 can mean "not found": H is row 0 of the table and gives
    // 1. Case must match, a trailing blank is not trimmed, and Am lies past Pu, the last row.
    const struct {
        const char* symbol;
        int index;
    } cases[] = {{"H", 1}, {"D", 2},  {"He", 3}, {"Cl", 18}, {"U", 93}, {"Pu", 95},
                 {"h", 0}, {"HE", 0}, {"CL", 0}, {"Am", 0},  {"", 0},   {"He ", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(state.FindElement(c.symbol), c.index) << '"' << c.symbol << '"';
    }
}

TEST_F(ElementLookup, EveryElementPointsAtItsOwnIsotopeGroup) {
    EXPECT_EQ(g_elements[1].pIsotopes, &g_isotopes[2]);  // D
    EXPECT_EQ(g_elements[1].pIsotopes->dMass, 2.014101778);
    EXPECT_EQ(g_elements[1].pIsotopes->fAbundance, 1.0f);
    EXPECT_EQ(g_elements[2].pIsotopes, &g_isotopes[3]);     // He
    EXPECT_EQ(g_elements[94].pIsotopes, &g_isotopes[298]);  // Pu, the last row
    // Each group must end where the next begins, leaving neither gap nor overlap. The loop stops
    // one short because the last element has no successor.
    for (int i = 0; i + 1 < kElementCount; ++i) {
        EXPECT_EQ(g_elements[i].pIsotopes + g_elements[i].nIsotopes, g_elements[i + 1].pIsotopes)
            << g_elements[i].pszSymbol;
    }
}

}  // namespace
