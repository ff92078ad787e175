// The About box: the program's name, version, maker and a few formula examples.
#pragma once

#include "platform/CDialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
