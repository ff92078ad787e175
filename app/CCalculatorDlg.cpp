// Construction and destruction of the main dialog's state.
#include "app/CCalculatorDlg.h"

#include "app/CalculationProgress.h"
#include "app/IsoSettings.h"

#include "platform/CWinApp.h"
#include "res/DialogTemplates.h"
#include "res/resource.h"

CCalculatorDlg::CCalculatorDlg(CDialog* pParent) : CDialog(g_dlgCalculator, pParent) {
    m_hIcon = IDR_MAINFRAME;
    m_state.m_pMessageSink = &m_messageBoxes;
    // With no application object there is no store: the defaults apply.
    const CWinApp* pApp = AfxGetApp();
    m_strFormula = pApp ? pApp->GetProfileString(kIsoSection, kFormulaKey, "C6H6") : "C6H6";
    m_strIntenLimit =
        pApp ? pApp->GetProfileString(kIsoSection, kIntenLimitKey, "0.000001") : "0.000001";
}

CCalculatorDlg::~CCalculatorDlg() {
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->WriteProfileString(kIsoSection, kFormulaKey, m_strFormula);
        pApp->WriteProfileString(kIsoSection, kIntenLimitKey, m_strIntenLimit);
    }
}
