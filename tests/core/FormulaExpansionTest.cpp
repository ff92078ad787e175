// Expanding typed formulas: brackets, the hydrate period, and the element list they leave.
#include <string>
#include <vector>

#include "tests/core/StateFixture.h"

namespace {

using FormulaExpansion = StateFixture;

// The whole calculation of each typed formula: its normalised text (empty: refused), the
// element counts and the typed pieces it ignored.
TEST_F(FormulaExpansion, TypedFormulasAsAChemistMeansThem) {
    const struct {
        const char* typed;
        const char* normalised;
        // Checked on refused rows as well, to pin down where a leading number goes: it is set
        // before the digits of the next symbol outside brackets. 5*H2O leaves H 52, 13CH4 leaves C
        // 13, and in 2(CH3)O the 2 passes over the group to O.
        const char* counts;
        std::vector<std::string> ignored;
    } cases[] = {
        {"C6H6", "C6H6", "C 6, H 6", {}},
        {"CH3CH2OH", "C2H6O", "C 2, H 6, O 1", {}},
        {"CH3(CH2)4CH3", "C6H14", "C 6, H 14", {}},
        {"Ca(OH)2", "O2H2Ca", "O 2, H 2, Ca 1", {}},
        {"Fe2(SO4)3", "S3O12Fe2", "S 3, O 12, Fe 2", {}},
        {"(CH3)3COH", "C4H10O", "C 4, H 10, O 1", {}},
        {"C(C(CH3)3)4", "C17H36", "C 17, H 36", {}},
        {"(CH3)2C(C(OH)2)3", "C6H12O6", "C 6, H 12, O 6", {}},
        {"CuSO4.5H2O", "H10O9CuS", "H 10, O 9, Cu 1, S 1", {}},
        {"C6H5O.5HCl", "H10Cl5C6O", "H 10, Cl 5, C 6, O 1", {}},
        {"Mg(OH)2.3H2O", "O5H8Mg", "O 5, H 8, Mg 1", {}},
        {"H2O(CH3)", "CH5O", "C 1, H 5, O 1", {}},
        {"Ph2O", "C12H10O", "C 12, H 10, O 1", {}},
        {"H(Gly)3OH", "C6H11N3O4", "C 6, H 11, N 3, O 4", {}},
        {"Ivdde", "C13H19O2", "C 13, H 19, O 2", {}},
        // Odd brackets are absorbed; a multiplier of 0 counts as 1.
        {"H)O(C)2", "C2HO", "C 2, H 1, O 1", {")"}},
        {"C()2", "C", "C 1", {}},
        {"C(H2", "CH2", "C 1, H 2", {"("}},
        {"(CH3)0", "CH3", "C 1, H 3", {}},
        {"CuSO4.0H2O", "H2O5CuS", "H 2, O 5, Cu 1, S 1", {}},
        {"CuSO4.", "CuSO4", "Cu 1, S 1, O 4", {}},
        // A period's number reaches its whole part, blanks before it aside; every period
        // starts a part of its own, inside a group too.
        {"CuSO4. 5H2O", "H10O9CuS", "H 10, O 9, Cu 1, S 1", {}},
        {"CuSO4.5(H2O)", "H10O9CuS", "H 10, O 9, Cu 1, S 1", {}},
        {"NH3 . 2HCl", "H5Cl2N", "H 5, Cl 2, N 1", {}},
        {"CuSO4.5H2O.2NH3", "H16O9N2CuS", "H 16, O 9, N 2, Cu 1, S 1", {}},
        {"FeSO4.(NH4)2SO4.6H2O", "N2H20S2O14Fe", "N 2, H 20, S 2, O 14, Fe 1", {}},
        {"(CuSO4.5H2O)2", "H20O18Cu2S2", "H 20, O 18, Cu 2, S 2", {}},
        // Pasted from a paper or a web page.
        {"C\u2086H\u2086", "C6H6", "C 6, H 6", {}},
        {"CuSO4\u00B75H2O", "H10O9CuS", "H 10, O 9, Cu 1, S 1", {}},
        {"CuSO4\u20225H2O", "H10O9CuS", "H 10, O 9, Cu 1, S 1", {}},
        {"CuSO4\u22C55H2O", "H10O9CuS", "H 10, O 9, Cu 1, S 1", {}},
        // Unknown symbols and stray characters are dropped and named.
        {"Co(Bpy)(CO)4", "C4O4Co", "C 4, O 4, Co 1", {"Bpy"}},
        {"Xx2O*", "O", "O 1", {"Xx2", "*"}},
        {"(Xx(Qq)2)3", "", "", {"Xx", "Qq"}},
        {"", "", "", {}},
        // A number that follows no symbol, bracket or period cannot be placed: refused.
        {"2H2O", "", "H 22, O 1", {}},
        {"13CH4", "", "C 13, H 4", {}},
        {"2(CH3)O", "", "C 1, H 3, O 2", {}},
        {"5*H2O", "", "H 52, O 1", {"*"}},
        {"2C2", "", "C 22", {}},
        {"(CH3) 2", "", "C 1, H 3", {"2"}},
        {"C6H6 2", "", "C 6, H 62", {}},
        {"AgCuRu4(H)2[CO]12{PPh3}2",
         "",
         "H 162, Ag 1, Cu 1, Ru 4, C 193, O 12, P 1",
         {"[", "]", "{", "}"}},
        {"CaSO4.0.5H2O", "", "H 10, O 9, Ca 1, S 1", {}},
    };
    // One state serves the whole table and is not cleared here, so the calculation itself has to
    // drop what the row before left. After Xx2O* has listed Xx2 and *, the next row must list just
    // Xx and Qq.
    for (const auto& c : cases) {
        // The field is both input and output: Calculate replaces the typed text by the normalised
        // one, or by nothing on refusal, so it must be filled again each round.
        state.m_strFormula = c.typed;
        state.m_strIntenLimit = "1";
        const bool accepted = state.Calculate();
        // The normalised column doubles as the expected answer: an empty string starts with its
        // terminator, so such a row has to return false.
        EXPECT_EQ(accepted, *c.normalised != '\0') << c.typed;
        EXPECT_EQ(state.m_strFormula, c.normalised) << c.typed;
        EXPECT_EQ(Counts(), c.counts) << c.typed;
        EXPECT_EQ(state.m_arrIgnored, c.ignored) << c.typed;
        // Ignored pieces raise no message by themselves, as with the accepted Xx2O*; a refusal
        // gives exactly one, however many pieces were ignored.
        EXPECT_EQ(MessageTexts(),
                  accepted ? std::vector<std::string>{} : std::vector<std::string>{"Bad Formula"})
            << c.typed;
    }
}

// Feeds the tokenizer directly, without the steps around it in Calculate. A repeat adds to the
// first token of its symbol: in CH3CH2OH carbon becomes 1 + 1 = 2 and hydrogen 3 + 2 + 1 = 6.
TEST_F(FormulaExpansion, PlainTextMergesRepeatsInOrderOfFirstAppearance) {
    const struct {
        const char* text;
        // Typed digits stay as they are until a merge rewrites them: C06 keeps its zero, and C0
        // stays C0 though it counts as 1, while C0C0 becomes C2.
        const char* formula;
        const char* counts;
    } cases[] = {
        {"C6H6", "C6H6", "C 6, H 6"},
        {"CH3CH2OH", "C2H6O", "C 2, H 6, O 1"},
        {"HOH", "H2O", "H 2, O 1"},
        {"Cl2CCl2", "Cl4C", "Cl 4, C 1"},
        {"C6 H6", "C6H6", "C 6, H 6"},
        {"C06H6", "C06H6", "C 6, H 6"},
        {"2H2O", "H22O", "H 22, O 1"},
        {"NACL", "NC", "N 1, C 1"},
        {"Xx2O", "O", "O 1"},
        {"c6h6", "", ""},
        {"C0", "C0", "C 1"},
        {"C0C0", "C2", "C 2"},
        {"C\xC3\xA9H4\x80", "CH4", "C 1, H 4"},
    };
    for (const auto& c : cases) {
        // Tokenizing adds to the list already there, so the row before would otherwise be merged
        // into this one.
        state.ClearTokens();
        state.TokenizeFormula(c.text);
        EXPECT_EQ(state.TokenFormulaText(), c.formula) << c.text;
        EXPECT_EQ(Counts(), c.counts) << c.text;
    }
}

// A 0 written inside a group stays 0, so C0 times 5 is still 0, unlike plain text where C0 counts
// as 1. A multiplier of 0 leaves CH3 at C 1, H 3.
TEST_F(FormulaExpansion, GroupsMultiplyCountsAndRewriteDigits) {
    const struct {
        const char* text;
        int multiplier;
        const char* formula;
        const char* counts;
    } cases[] = {
        {"CH3", 2, "C2H6", "C 2, H 6"}, {"CH3", 0, "CH3", "C 1, H 3"}, {"C1", 1, "C1", "C 1"},
        {"C0", 1, "C0", "C 0"},         {"C0", 5, "C0", "C 0"},        {"", 3, "", ""},
    };
    for (const auto& c : cases) {
        state.ClearTokens();
        state.ExpandGroup(c.text, c.multiplier);
        EXPECT_EQ(state.TokenFormulaText(), c.formula) << c.text << " x" << c.multiplier;
        EXPECT_EQ(Counts(), c.counts) << c.text << " x" << c.multiplier;
        EXPECT_EQ(state.m_pCurToken, nullptr);
    }
}

TEST_F(FormulaExpansion, MergingAlwaysWritesTheSum) {
    state.ClearTokens();
    state.TokenizeFormula("C");
    // The plain C counts 1 and the grouped C0 counts 0. Their sum is 1, and the merge writes it
    // out as a digit, where a lone C carries none.
    state.ExpandGroup("C0", 1);
    EXPECT_EQ(state.TokenFormulaText(), "C1");
    EXPECT_EQ(Counts(), "C 1");
}

TEST_F(FormulaExpansion, EachCalculationStartsFromAnEmptyList) {
    Expand("C6H6");
    EXPECT_EQ(Expand("H2O"), "H2O");
    EXPECT_EQ(Counts(), "H 2, O 1");
}

TEST_F(FormulaExpansion, DeepAndUnbalancedNestingEnds) {
    // The final 2 belongs to the outermost pair and the 499 inside it have no number, so CH2 is
    // doubled once.
    const std::string deep = std::string(500, '(') + "CH2" + std::string(500, ')') + "2";
    EXPECT_EQ(Expand(deep), "C2H4");
    // Brackets alone hold no element, and the text then comes back as typed, whereas a refused
    // Calculate empties it.
    EXPECT_EQ(Expand(std::string(1024, '(')), std::string(1024, '('));
    EXPECT_EQ(Expand(std::string(1024, ')')), std::string(1024, ')'));
}

}  // namespace
