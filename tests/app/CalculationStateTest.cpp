// A newly built main dialog: its state, and the formula and limit it reads and stores.
#include <QSettings>

#include "core/ElementTables.h"
#include "tests/support/CalculatorFixture.h"

namespace {

using CalculationState = CalculatorFixture;

// The dialog's text member already holds the default C6H6 while the calculation's own buffer
// m_szFormula is still empty: building the dialog loads the texts but calculates nothing.
TEST_F(CalculationState, StartsEmptyWithTheDefaultsWhenNothingIsStored) {
    EXPECT_EQ(dlg.m_state.m_nElements, 95);
    EXPECT_EQ(dlg.m_state.m_nIsotopes, 299);
    EXPECT_EQ(dlg.m_state.m_nAbbreviations, 108);
    EXPECT_EQ(dlg.m_state.m_bFormulaError, 0);
    EXPECT_TRUE(dlg.m_state.m_arrTokens.empty());
    EXPECT_EQ(dlg.m_state.m_pCurToken, nullptr);
    EXPECT_EQ(dlg.m_rcSpectrum, CRect{});
    EXPECT_EQ(dlg.m_state.m_composition.nEntries, 0);
    EXPECT_EQ(dlg.m_state.m_szFormula[0], '\0');
    EXPECT_EQ(dlg.m_strFormula, "C6H6");
    EXPECT_EQ(dlg.m_strIntenLimit, "0.000001");
    for (const ElementEntry& element : g_elements) {
        EXPECT_NE(element.pIsotopes, nullptr) << element.pszSymbol;
    }
}

TEST(CalculationStateSettings, ReadsTheStoredTextsAndStoresThemOnDestruction) {
    TestApp app;
    {
        // The block ends this QSettings before the dialog is built, and its destructor writes the
        // values to the file the dialog then reads.
        QSettings ini(QString::fromStdString(app.IniPath()), QSettings::IniFormat);
        ini.setValue("ISO/Formula", "CuSO4.5H2O");
        ini.setValue("ISO/IntenLimit", "0.01");
    }
    {
        CCalculatorDlg dlg;
        EXPECT_EQ(dlg.m_strFormula, "CuSO4.5H2O");
        EXPECT_EQ(dlg.m_strIntenLimit, "0.01");
        // Just the members change, with no window up; leaving the block destroys the dialog, which
        // stores both texts.
        dlg.m_strFormula = "H10O9CuS";
        dlg.m_strIntenLimit = "";
    }
    QSettings ini(QString::fromStdString(app.IniPath()), QSettings::IniFormat);
    EXPECT_EQ(ini.value("ISO/Formula").toString(), "H10O9CuS");
    EXPECT_EQ(ini.value("ISO/IntenLimit").toString(), "");
    // A missing limit would give 0.000001, so the empty text has to survive the round trip as it
    // is.
    CCalculatorDlg again;
    EXPECT_EQ(again.m_strFormula, "H10O9CuS");
    EXPECT_EQ(again.m_strIntenLimit, "") << "an empty stored text is a value, not a default";
}

}  // namespace
