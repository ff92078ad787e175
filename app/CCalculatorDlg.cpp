// Construction and destruction of the main dialog's state.
#include "app/CCalculatorDlg.h"

#include "app/CalculationProgress.h"

#include "chem/AbbreviationTable.h"
#include "chem/ElementTables.h"
#include "platform/CWinApp.h"
#include "res/DialogTemplates.h"
#include "res/resource.h"

namespace {

constexpr const char* kSection = "ISO";
constexpr const char* kFormulaKey = "Formula";
constexpr const char* kLimitKey = "IntenLimit";

}  // namespace

CCalculatorDlg::CCalculatorDlg(CDialog* pParent) : CDialog(g_dlgCalculator, pParent) {
    m_hIcon = IDR_MAINFRAME;
    m_nElements = kElementCount;
    m_nIsotopes = kIsotopeCount;
    m_nAbbreviations = kAbbreviationCount;
    LinkIsotopes();
    // With no application object there is no store: the defaults apply.
    const CWinApp* pApp = AfxGetApp();
    m_strFormula = pApp ? pApp->GetProfileString(kSection, kFormulaKey, "C6H6") : "C6H6";
    m_strIntenLimit = pApp ? pApp->GetProfileString(kSection, kLimitKey, "0.000001") : "0.000001";
}

CCalculatorDlg::~CCalculatorDlg() {
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->WriteProfileString(kSection, kFormulaKey, m_strFormula);
        pApp->WriteProfileString(kSection, kLimitKey, m_strIntenLimit);
    }
}
