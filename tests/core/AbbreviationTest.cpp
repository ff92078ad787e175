// The abbreviation table and the substitution of abbreviations during expansion.
#include <cstring>

#include "core/AbbreviationTable.h"
#include "tests/core/StateFixture.h"

namespace {

TEST(AbbreviationTable, RowsAreShapedAsTheLookUpNeeds) {
    int withNoBreakSpace = 0;
    for (const AbbreviationEntry& row : g_abbreviations) {
        const std::string name = row.pszAbbrev;
        ASSERT_GE(name.size(), 1u);
        EXPECT_LE(name.size(), 7u) << name;
        EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << name;
        for (size_t i = 1; i < name.size(); ++i) {
            // One capital followed by small letters only: in a text like AlaAla the next capital
            // can then be taken as the start of a new name.
            EXPECT_TRUE(name[i] >= 'a' && name[i] <= 'z') << name;
        }
        // Descriptions hold no ordinary blank; where words are parted, the byte A0, the no-break
        // space of Latin-1, stands between them.
        EXPECT_EQ(std::strchr(row.pszDescription, ' '), nullptr) << name;
        withNoBreakSpace += std::strchr(row.pszDescription, '\xA0') != nullptr;
    }
    EXPECT_EQ(withNoBreakSpace, 56);
    EXPECT_STREQ(g_abbreviations[0].pszAbbrev, "Ala");
    // The literal is split because d is a hexadecimal digit: written in one piece, the escape
    // would run on into "diradical". The spelling is compared as the table stores it.
    EXPECT_STREQ(g_abbreviations[0].pszDescription,
                 "Alainine\xA0"
                 "diradical");
    EXPECT_STREQ(g_abbreviations[101].pszAbbrev, "D");
    EXPECT_STREQ(g_abbreviations[101].pszFormula, "[2H]");
    EXPECT_STREQ(g_abbreviations[107].pszAbbrev, "Cp");
}

using Abbreviations = StateFixture;

TEST_F(Abbreviations, ExpandIntoTheirFormulas) {
    // ZGlyOH adds C8H7O2, C2H3NO and OH to C10H11O4N, with the elements in order of first
    // appearance. A count of 0 after an abbreviation works as 1, so Ala0 equals one Ala.
    const struct {
        const char* typed;
        const char* expanded;
    } cases[] = {
        {"Ala2", "C6H10N2O2"},      {"AlaAla", "C6H10N2O2"},
        {"(Ala)3", "C9H15N3O3"},    {"(Ala2)3", "C18H30N6O6"},
        {"H(Gly)3OH", "C6H11N3O4"}, {"Me4Si", "C4H12Si"},
        {"Cp2Fe", "C10H10Fe"},      {"ZGlyOH", "C10H11O4N"},
        {"Mtc", "S1O3H19C14"},      {"Dde", "O2H13C10"},
        {"Ala0", "C3H5NO"},         {"Z", "C8H7O2"},
        {"Ph2O", "C12H10O"},        {"Phe", "C9H9NO"},
        {"Met", "C5H9NOS"},         {"D2O", "D2O"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Expand(c.typed), c.expanded) << c.typed;
    }
}

TEST_F(Abbreviations, UnrecognisedSpellingsLeaveNothing) {
    // Pheo must not be read as Phe with a rest, and small first letters do not match.
    for (const char* typed : {"Pheo", "ala", "Xyz"}) {
        EXPECT_EQ(Expand(typed), typed) << "the typed text stays";
        EXPECT_EQ(Counts(), "") << typed;
    }
}

TEST_F(Abbreviations, MergeWithElementsAlreadyListed) {
    // The phenyl's C6H5 is added to the entries already there, 1 + 6 and 3 + 5, instead of being
    // listed a second time.
    EXPECT_EQ(Expand("CH3Ph"), "C7H8");
    EXPECT_EQ(Counts(), "C 7, H 8");
}

}  // namespace
