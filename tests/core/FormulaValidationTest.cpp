// The strict scan into the composition, its refusals, and counts too large to hold.
#include <cstring>

#include "tests/core/StateFixture.h"

namespace {

// Calls the strict scan without expanding first, so the text reaches it as written, and reads the
// outcome from the shared state.
class FormulaValidation : public StateFixture {
protected:
    // Scans text as the pattern computation does; "(7, 6) (1, 6)" lists the pairs.
    int Parse(const char* text) {
        // Even a refused scan leaves pairs in the table, so the count goes back to 0 first; Pairs
        // reads no further than this count.
        state.m_composition.nEntries = 0;
        return state.ParseFormula(text);
    }

    std::string Pairs() const {
        std::string text;
        for (int i = 0; i < state.m_composition.nEntries; ++i) {
            // nElement is a table number, not the atomic number: D has its own entry, 2, so carbon
            // is 7 rather than 6.
            const CompositionEntry& e = state.m_composition.entries[i];
            text += (i ? " (" : "(") + std::to_string(e.nElement) + ", " +
                    std::to_string(e.nCount) + ")";
        }
        return text;
    }
};

// Nothing is merged here: CHH gives hydrogen two pairs of 1. A count of 0 is kept as 0, and the
// largest int still fits.
TEST_F(FormulaValidation, AcceptsSymbolsWithCounts) {
    const struct {
        const char* text;
        const char* pairs;
    } cases[] = {
        {"C6H6", "(7, 6) (1, 6)"},
        {"H2O", "(1, 2) (9, 1)"},
        {"NaCl", "(12, 1) (18, 1)"},
        {"D2O", "(2, 2) (9, 1)"},
        {"C007", "(7, 7)"},
        {"C0", "(7, 0)"},
        {"CHH", "(7, 1) (1, 1) (1, 1)"},
        {"Cu", "(30, 1)"},
        {"Zn", "(31, 1)"},
        {"Pu2147483647", "(95, 2147483647)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.text), 1) << c.text;
        EXPECT_EQ(Pairs(), c.pairs) << c.text;
        EXPECT_EQ(state.m_bFormulaError, 0) << c.text;
    }
    EXPECT_TRUE(state.m_arrMessages.empty());
}

TEST_F(FormulaValidation, RefusesWithOneMessageAndKeepsEarlierPairs) {
    const struct {
        const char* text;
        // A pair is stored once the character after it proves acceptable. In C6H6+ the sign
        // directly follows H6, so carbon alone is left; C6h leaves nothing, while CX keeps carbon.
        const char* pairs;
    } cases[] = {
        {"", ""},
        {"Hex", ""},
        {"Xy", ""},
        {"c6h6", ""},
        {"C6H6+", "(7, 6)"},
        {"6C", ""},
        {"CX", "(7, 1)"},
        {"Q", ""},
        {"C6h", ""},
        {"C 6", ""},
        {"H\xC3\xA9", ""},
        {"NaClx", "(12, 1)"},
        {"C2147483648", ""},
        {"H2C99999999999", "(1, 2)"},
    };
    for (const auto& c : cases) {
        state.m_arrMessages.clear();
        // Without this the flag set by the row before would satisfy the check below.
        state.m_bFormulaError = 0;
        EXPECT_EQ(Parse(c.text), 0) << c.text;
        EXPECT_EQ(Pairs(), c.pairs) << c.text;
        EXPECT_EQ(state.m_bFormulaError, 1) << c.text;
        ASSERT_EQ(state.m_arrMessages.size(), 1u) << c.text;
        EXPECT_EQ(state.m_arrMessages[0].text, "Bad Formula");
        EXPECT_EQ(state.m_arrMessages[0].caption, "Formula Error");
    }
}

TEST_F(FormulaValidation, FiftiethPairWarnsAndTheScanGoesOn) {
    // The fiftieth pair is stored and the scan still succeeds; the message is a warning, so the
    // error flag stays 0.
    EXPECT_EQ(Parse(std::string(50, 'H').c_str()), 1);
    EXPECT_EQ(state.m_composition.nEntries, 50);
    ASSERT_EQ(state.m_arrMessages.size(), 1u);
    EXPECT_EQ(state.m_arrMessages[0].text, "Formula too long");
    EXPECT_EQ(state.m_arrMessages[0].caption, "Formula Error");
    EXPECT_EQ(state.m_bFormulaError, 0);

    // Beyond the table's room the pairs are dropped, never written past its end.
    state.m_arrMessages.clear();
    EXPECT_EQ(Parse(std::string(60, 'H').c_str()), 1);
    EXPECT_EQ(state.m_composition.nEntries, 50);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Formula too long"});
}

// The whole path a Calculate takes, from typed text to the cut, blank-free working text.
class CountOverflow : public FormulaValidation {
protected:
    int ExpandAndParse(const std::string& typed) {
        Expand(typed);
        std::strncpy(state.m_szFormula, state.m_strFormula.c_str(), 80);
        // strncpy writes no terminator when the source has 80 characters or more, so the cut has
        // to end the text itself.
        state.m_szFormula[80] = '\0';
        return Parse(state.m_szFormula);
    }
};

TEST_F(CountOverflow, CountsThatDoNotFitAreRefused) {
    const struct {
        const char* typed;
        // Sums and products too large for an int stop at 2147483648, one above the largest: 65536
        // times 65536 would be 4294967296, and 99 to the fifth 9509900499. Typed digits that are
        // not merged or multiplied stay as they are. 2147483647 itself is accepted.
        const char* normalised;
        int accepted;
    } cases[] = {
        {"C99999999999", "C99999999999", 0},    {"C2147483647C", "C2147483648", 0},
        {"(C65536)65536", "C2147483648", 0},    {"((((C99)99)99)99)99", "C2147483648", 0},
        {"C2147483647.2H", "H2C2147483647", 1},
    };
    for (const auto& c : cases) {
        state.m_arrMessages.clear();
        state.m_bFormulaError = 0;
        EXPECT_EQ(ExpandAndParse(c.typed), c.accepted) << c.typed;
        EXPECT_EQ(state.m_strFormula, c.normalised) << c.typed;
        EXPECT_EQ(state.m_arrMessages.size(), c.accepted ? 0u : 1u) << c.typed;
    }
}

TEST_F(CountOverflow, ACountBeyondTheCutIsRefusedToo) {
    // 40 two-letter elements fill the first 80 characters; the oversized count comes after.
    const std::string typed =
        "HeLiBeNeNaMgAlSiClArCaScTiCrMnFeCoNiCuZnGaGeAsSeBrKrRbSrZrNbMoTcRuRhPdAgCdInSnSb"
        "U99999999999";
    // The cut text by itself is 40 valid symbols, so the refusal cannot come from it alone, and
    // its 40 pairs stay in the table.
    ASSERT_EQ(ExpandAndParse(typed), 0);
    EXPECT_EQ(state.m_composition.nEntries, 40);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Bad Formula"});
}

}  // namespace
