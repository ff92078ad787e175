// The main window: start-up, the command map, the resize rule, OK and the About box.
#include "app/CAboutDlg.h"
#include "app/CCalculatorDlg.h"
#include "app/CalculationProgress.h"
#include "app/IsoSettings.h"
#include "platform/CPaintDC.h"
#include "platform/CWinApp.h"
#include "res/resource.h"

void CCalculatorDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_FORMULA, m_strFormula, 1024);
    DDX_Control(pDX, IDC_TEXTLIST, m_listText);
    DDX_Control(pDX, IDC_RESULTLIST, m_listResults);
    DDX_Text(pDX, IDC_INTENLIMIT, m_strIntenLimit, 28);
}

bool CCalculatorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    GetItemRect(IDC_SPECTRUMAREA, m_rcSpectrum);
    InitResultList();
    InitListPrinter();  // the list to print, the stored print settings, the header lines
    // This desktop gives the window no window menu, so there is no About entry to add to
    // one; the HELP button and the help key open the About box.
    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);
    m_pWindowProgress = std::make_unique<CalculationProgress>(*this);
    m_state.m_pPatternProgress = m_pWindowProgress.get();
    OnCalculate();  // the window opens with the results of the remembered formula
    return true;
}

void CCalculatorDlg::OnOK() {
    UpdateData(true);
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->WriteProfileString(kIsoSection, kFormulaKey, m_strFormula);
        pApp->WriteProfileString(kIsoSection, kIntenLimitKey, m_strIntenLimit);
    }
    CDialog::OnOK();
}

bool CCalculatorDlg::OnCommand(int id) {
    switch (id) {
        case IDC_CALCULATE:
            OnCalculate();
            return true;
        case IDC_PRINT:
            OnPrint();
            return true;
        case IDC_SAVEAS:
            OnSaveAs();
            return true;
        case IDC_COPY:
            OnCopy();
            return true;
        case IDC_COPYSPEC:
            OnCopySpec();
            return true;
        case IDC_PRINTSETUP:
            OnPrintSetup();
            return true;
        case IDC_PRINTTABLE:
            OnPrintTable();
            return true;
        case IDHELP:
        case IDC_HELPBUTTON:
            OnAbout();
            return true;
        default:
            return CDialog::OnCommand(id);
    }
}

void CCalculatorDlg::OnSysCommand(unsigned id, long param) {
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        OnAbout();
    } else {
        CDialog::OnSysCommand(id, param);
    }
}

void CCalculatorDlg::OnPaint() {
    CPaintDC dc(this);
    PaintSpectrum(dc.Context());
}

void CCalculatorDlg::OnAbout() {
    CAboutDlg about;
    about.DoModal();
}

// The list reaches the right edge and the spectrum fills the rest, 10 pixels from the left
// and bottom edges. The size message of a minimise, and the one sent while the window is
// being made (before start-up has placed the spectrum), change nothing.
void CCalculatorDlg::OnSize(unsigned type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    if (cx == 0 && cy == 0) {
        return;
    }
    if (m_rcSpectrum.left == 0 && m_rcSpectrum.right == 0) {
        return;
    }
    m_rcSpectrum.left = 10;
    m_rcSpectrum.right = cx;
    m_rcSpectrum.bottom = cy - 10;
    CRect list;
    if (!GetItemRect(IDC_RESULTLIST, list)) {
        return;
    }
    list.right = cx;
    MoveItem(IDC_RESULTLIST, list, true);
    InvalidateRect(nullptr, true);
}
