// Start-up: the settings store, then the main dialog, run modally.
#include "app/CCalculatorApp.h"

#include "app/CCalculatorDlg.h"

bool CCalculatorApp::InitInstance() {
    CWinApp::InitInstance();
    // Before the dialog exists: its constructor reads the stored formula and limit.
    SetRegistryKey("Fendrel Software tarnwick");
    CCalculatorDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;  // the dialog's destructor has stored the settings once more
}
