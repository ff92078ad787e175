// Expanding typed formulas: brackets, the hydrate period, and the element list they leave.
#include "tests/core/StateFixture.h"

namespace {

using FormulaExpansion = StateFixture;

struct ExpansionCase {
    const char* typed;
    const char* expanded;
};

TEST_F(FormulaExpansion, ExpandsBracketsAndHydrates) {
    const ExpansionCase cases[] = {
        {"C6H6", "C6H6"},
        {"CH3CH2OH", "C2H6O"},
        {"CH3(CH2)4CH3", "C6H14"},
        {"Ca(OH)2", "O2H2Ca"},
        {"Fe2(SO4)3", "S3O12Fe2"},
        {"(CH3)3COH", "C4H10O"},
        {"C(C(CH3)3)4", "C17H36"},
        {"(CH3)2C(C(OH)2)3", "C6H12O6"},
        {"CuSO4.5H2O", "H10O9CuS"},
        {"C6H5O.5HCl", "H10Cl5C6O"},
        {"Mg(OH)2.3H2O", "O5H8Mg"},
        {"CuSO4.5H2O.2NH3", "H25O14N5CuS"},
        {"H2O(CH3)", "CH5O"},
        // Unbalanced and odd brackets are absorbed.
        {"H)O(C)2", "C2HO"},
        {"C()2", "C"},
        {"C(H2", "CH2"},
        {"((CH3)", "CH3"},
        {"(CH3)0", "CH3"},
        {"(CH3) 2", "CH3"},
        {"2(CH3)O", "CH3O2"},
        // The hydrate multiplier: 0 counts as 1, brackets come first, a blank ends it.
        {"CuSO4.0H2O", "H2O5CuS"},
        {"CuSO4.5(H2O)", "H2O5CuS"},
        {"CuSO4. 5H2O", "H52O5CuS"},
        {"CuSO4.", "CuSO4"},
        {"(CuSO4.5H2O)2", "Cu2S2O92H4"},
        // Nothing recognised: the typed text stays.
        {"Xx2", "Xx2"},
        {"(Xx(Qq)2)3", "(Xx(Qq)2)3"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Expand(c.typed), c.expanded) << c.typed;
        EXPECT_EQ(state.m_strWork.find_first_of("(."), std::string::npos) << c.typed;
    }
}

TEST_F(FormulaExpansion, PlainTextMergesRepeatsInOrderOfFirstAppearance) {
    const struct {
        const char* text;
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
        state.ClearTokens();
        state.TokenizeFormula(c.text);
        EXPECT_EQ(state.TokenFormulaText(), c.formula) << c.text;
        EXPECT_EQ(Counts(), c.counts) << c.text;
    }
}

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
    const std::string deep = std::string(500, '(') + "CH2" + std::string(500, ')') + "2";
    EXPECT_EQ(Expand(deep), "C2H4");
    EXPECT_EQ(Expand(std::string(1024, '(')), std::string(1024, '('));
    EXPECT_EQ(Expand(std::string(1024, ')')), std::string(1024, ')'));
}

}  // namespace
