// The Calculate command on a dialog that is never shown: its order, its results and a
// refused formula.
#include "tests/support/CalculatorFixture.h"

namespace {

using Strings = std::vector<std::string>;

// Each test runs one or more formulas through Calculate and then compares the places where the
// command leaves its results: the list rows, the result lines in m_listText, the labels, the
// pattern lines in m_state and the recorded message boxes. These may differ on purpose, since the
// list is sorted by mass and the pattern lines are not. Several tests calculate repeatedly on the
// same dialog, so that anything left over from the earlier run would show.
class CalculateCommand : public CalculatorFixture {};

// A row is mass, intensity relative to the base peak's 100, and bar length, where 100 makes 60
// stars: 6.558444 * 0.6 = 3.9, shown as 4. Very weak peaks stay in the list even when they print
// as 0.000000.
const Strings kBenzeneRows = {
    "78.046950 100.000000 60", "79.050336 6.558444 4", "80.053733 0.179968 0",
    "81.057151 0.002653 0",    "82.060607 0.000022 0", "83.066826 0.000000 0",
    "84.073084 0.000000 0",
};

TEST_F(CalculateCommand, BenzeneFillsEveryResult) {
    Calculate("C6H6");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_NORMFORMULA), "C6H6");
    EXPECT_EQ(Rows(), kBenzeneRows);
    EXPECT_EQ(
        dlg.m_listText.Lines(),
        (Strings{"Isotope Pattern for : C6H6", "Monoisotopic Mwt :  78.04695019",
                 "Average Mwt        :  78.1118", "Mass Percent      : ", "C 92.26%,  H  7.74%"}));
    // ASSERT rather than EXPECT, as the next checks index the vector and a short one must end the
    // test first.
    ASSERT_EQ(dlg.m_state.m_arrPatternLines.size(), 7u);
    EXPECT_EQ(dlg.m_state.m_arrPatternLines[0],
              "    78.046950      100.000000   |" + std::string(60, '*'));
    EXPECT_EQ(dlg.m_state.m_arrPatternLines[1], "    79.050336        6.558444   |****");
    EXPECT_EQ(dlg.InvalidationCount(), 1);
    EXPECT_TRUE(user.messages.empty());
}

// F gives a single peak, Cl2 three from two isotopes, and ClH four whose making order differs from
// their mass order.
TEST_F(CalculateCommand, PatternsOfTheTellingFormulas) {
    const struct {
        const char* formula;
        const char* limit;
        Strings rows;  // in ascending mass, as Calculate leaves them
    } cases[] = {
        {"F", "0.000001", {"18.998403 100.000000 60"}},
        {"Cl2",
         "0.000001",
         {"69.937705 100.000000 60", "71.934755 63.921879 38", "73.931805 10.215017 6"}},
        {"ClH",
         "0.000001",
         {"35.976678 100.000000 60", "36.982954 0.011501 0", "37.973728 31.960941 19",
          "38.980004 0.003676 0"}},
    };
    // ClH has to stay the last case, because the checks after the loop read what the final
    // calculation left behind.
    for (const auto& c : cases) {
        Calculate(c.formula, c.limit);
        EXPECT_EQ(Rows(), c.rows) << c.formula;
    }
    // The pattern lines keep the order in which the peaks were made.
    ASSERT_EQ(dlg.m_state.m_arrPatternLines.size(), 4u);
    // The list has 36.982954 in its second row, but here it is the third line. The 13 characters
    // are four blanks and the nine of the mass.
    EXPECT_EQ(dlg.m_state.m_arrPatternLines[2].substr(0, 13), "    36.982954");
}

// The twelve rows run from no heavy carbon (1200) to eleven (1211). With 100 carbons, one heavy
// atom is likelier than none, so the base peak is the second row.
TEST_F(CalculateCommand, LargeCarbonIsTrimmedAtTheLimit) {
    Calculate("C100");
    const Strings rows = Rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front(), "1200.000000 92.457932 55");
    EXPECT_EQ(rows[1], "1201.003355 100.000000 60");
    EXPECT_EQ(rows.back(), "1211.036903 0.000001 0");
}

// Ph stands for C6H5 and the blank is dropped, so the added H makes C6H6 and the rows must equal
// benzene's.
TEST_F(CalculateCommand, TypedTextStaysWhileTheLabelShowsTheNormalisedFormula) {
    Calculate("Ph H");
    EXPECT_EQ(dlg.m_state.m_strInputFormula, "Ph H");
    EXPECT_EQ(dlg.m_strFormula, "C6H6");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_NORMFORMULA), "C6H6");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_FORMULA), "Ph H");
    EXPECT_EQ(Rows(), kBenzeneRows);
}

TEST_F(CalculateCommand, ARefusedFormulaAfterAGoodOneLeavesNoStaleResult) {
    Calculate("C6H6");
    const int paints = dlg.InvalidationCount();
    for (const char* bad : {"Xx2", ""}) {
        // Cleared in each round, so that exactly one message is expected from each refused
        // formula.
        user.messages.clear();
        Calculate(bad);
        EXPECT_EQ(user.Texts(), Strings{"Bad Formula"}) << bad;
        // The two blanks surround an empty intensity cell. PaintSpectrum compares the first cell
        // with this same "Invalid Formula" to leave the plot out, so the wording must match there.
        EXPECT_EQ(Rows(), Strings{"Invalid Formula  0"}) << bad;
        EXPECT_EQ(dlg.m_strFormula, "") << bad;
        EXPECT_EQ(dlg.m_state.m_strInputFormula, bad);
        EXPECT_EQ(dlg.m_listText.Lines(), Strings{std::string("Isotope Pattern for : ") + bad});
        EXPECT_TRUE(dlg.m_state.m_arrPatternLines.empty());
        for (const int id : {IDC_MONOMASS, IDC_AVGMASS, IDC_MASSPERCENT}) {
            EXPECT_EQ(dlg.GetDlgItemText(id), "") << bad;
        }
        // The label repeats the refused text, although m_strFormula is empty.
        EXPECT_EQ(dlg.GetDlgItemText(IDC_NORMFORMULA), bad);
        EXPECT_GT(dlg.InvalidationCount(), paints) << "the spectrum is cleared";
        EXPECT_EQ(dlg.m_state.m_bFormulaError, 0);
    }
}

// Results that were appended instead of replaced would show up here as doubled lines.
TEST_F(CalculateCommand, CalculatingTwiceGivesTheSameResults) {
    Calculate("CuSO4.5H2O");
    const Strings rows = Rows();
    const Strings lines = dlg.m_state.m_arrPatternLines;
    const Strings text = dlg.m_listText.Lines();
    Calculate("CuSO4.5H2O");
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(dlg.m_state.m_arrPatternLines, lines);
    EXPECT_EQ(dlg.m_listText.Lines(), text);
}

TEST_F(CalculateCommand, ANewCalculationSortsByMassButKeepsTheHeaderArrow) {
    Calculate("Cl2");
    NMHEADER notify;
    // The handler is called directly with column 1, the intensity; this first click sorts
    // ascending, so the weakest peak, 10.215017, comes first.
    notify.iItem = 1;
    LRESULT result;
    dlg.m_listResults.OnHeaderItemClick(&notify, &result);
    EXPECT_EQ(Rows().front(), "73.931805 10.215017 6");
    Calculate("Cl2");
    EXPECT_EQ(Rows().front(), "69.937705 100.000000 60");
    HeaderItem item;
    dlg.m_listResults.GetHeaderItem(1, item);
    EXPECT_EQ(item.bitmap, IDB_SORT_UP);
    EXPECT_EQ(dlg.m_listResults.m_nSortColumn, 1);
}

// A column never cuts a cell: it grows for wide texts and keeps its width for the usual ones.
TEST_F(CalculateCommand, NumberColumnsShowTheirTextsWhole) {
    Calculate("C6H6");
    const int usual = dlg.m_listResults.GetColumnWidth(0);
    // Both put a wide text into column 0: a mass of about 11.8 million with six decimals, and
    // "Invalid Formula".
    for (const char* formula : {"Au60000", "Xx"}) {
        Calculate(formula);
        const std::string text = dlg.m_listResults.GetItemText(0, 0);
        EXPECT_GT(dlg.m_listResults.GetColumnWidth(0), dlg.m_listResults.GetStringWidth(text))
            << text;
    }
    Calculate("C6H6");
    EXPECT_GE(dlg.m_listResults.GetColumnWidth(0), usual);
}

// Zero atoms are accepted without a message and give an empty list, unlike a refused formula with
// its one row. The percentage must come out as 0.00 although the total mass is zero.
TEST_F(CalculateCommand, AllZeroCountsPublishNoPeaks) {
    Calculate("(C0)");
    EXPECT_EQ(dlg.m_listResults.GetItemCount(), 0);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MASSPERCENT), "C  0.00%");
    EXPECT_TRUE(user.messages.empty());
}

// Only the peaks are given up: the formula and all five result lines remain, and the message
// points the user to the intensity limit.
TEST_F(CalculateCommand, APatternWithTooManyPeaksIsReportedAndLeavesNoRows) {
    Calculate("Sn297", "-1");  // nothing trimmed: more than 5000 peaks
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].caption, "MEM Error");
    EXPECT_NE(user.messages[0].text.find("intensity limit"), std::string::npos);
    EXPECT_EQ(dlg.m_listResults.GetItemCount(), 0);
    EXPECT_TRUE(dlg.m_state.m_arrPatternLines.empty());
    EXPECT_EQ(dlg.m_strFormula, "Sn297") << "the formula itself was accepted";
    EXPECT_EQ(dlg.m_listText.GetCount(), 5);
}

TEST_F(CalculateCommand, AnOverlongEditTextIsReportedAndStillCalculated) {
    // 4 + 1021 = 1025 characters, one over the limit; the padding is blanks, so the formula is
    // still benzene with its seven rows.
    Calculate("C6H6" + std::string(1021, ' '));
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].text, "Enter no more than 1024 characters.");
    EXPECT_EQ(dlg.m_strFormula, "C6H6");
    EXPECT_EQ(dlg.m_listResults.GetItemCount(), 7);
}

}  // namespace
