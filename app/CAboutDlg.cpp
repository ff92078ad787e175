// The About box on template 101; its OK button ends it.
#include "app/CAboutDlg.h"

#include "res/DialogTemplates.h"

CAboutDlg::CAboutDlg() : CDialog(g_dlgAbout, nullptr) {}
