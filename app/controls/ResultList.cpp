// The result list's style and three columns.
#include "app/CCalculatorDlg.h"

void CCalculatorDlg::InitResultList() {
    m_listResults.ModifyStyle(0, LVS_REPORT);
    m_listResults.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT);
    // One and a half times the text width. The multiplication comes first: 15 / 10 alone is 1 in
    // integers.
    const int numberWidth = m_listResults.GetStringWidth("12345678") * 15 / 10;
    m_listResults.InsertColumn(0, "Mass:  ", LVCFMT_LEFT, numberWidth);
    // Registered columns sort by value on a header click; column 2 is not registered and sorts as
    // text.
    m_listResults.AddFloatColumn(0);
    m_listResults.InsertColumn(1, "Intensity", LVCFMT_LEFT, numberWidth);
    m_listResults.AddFloatColumn(1);
    m_listResults.InsertColumn(2, "Isotope Pattern", LVCFMT_LEFT,
                               m_listResults.GetStringWidth("1333") * 15);
}
