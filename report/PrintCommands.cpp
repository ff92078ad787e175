// The main dialog's table printing: its printer set up at start-up from the stored settings,
// the Print setup command and the Print Table command.
#include "app/CCalculatorDlg.h"
#include "platform/CWinApp.h"
#include "report/PrintList_Setup.h"
#include "report/PrintSettingKeys.h"

namespace {

// Goes to PrintList as the document's name and is also drawn as the large heading on each page
// when the header is on.
constexpr const char* kTableTitle = "Molecular Weight Listing";

// Without an application object the default stands. The stored number comes back unchecked, so a
// caller that needs a range has to test it, as ReadPointSize does.
int ReadInt(const char* key, int defaultValue) {
    const CWinApp* pApp = AfxGetApp();
    return pApp ? pApp->GetProfileInt(kPrintSection, key, defaultValue) : defaultValue;
}

// A stored face longer than kMaxFaceBytes is replaced whole by the default, since a shortened name
// would ask for a different font.
std::string ReadFace(const FontKeys& keys) {
    const CWinApp* pApp = AfxGetApp();
    const std::string face =
        pApp ? pApp->GetProfileString(kPrintSection, keys.face, kDefaultFace) : kDefaultFace;
    return face.size() <= kMaxFaceBytes ? face : kDefaultFace;
}

int ReadPointSize(const FontKeys& keys, int defaultValue) {
    const int size = ReadInt(keys.pointSize, defaultValue);
    // Zero and negative sizes count as unusable too: a stored 0 for the header gives its default
    // of 12.
    return size >= 1 && size <= kMaxPointSize ? size : defaultValue;
}

}  // namespace

void CCalculatorDlg::InitListPrinter() {
    // The printer keeps bare pointers to this list and, below, to m_listText; both controls must
    // outlive every use of them.
    m_printer.m_hwndList = &m_listResults;
    m_printer.m_bResizeColumns = ReadInt(kKeyResizeColumns, 0);
    m_printer.m_bTruncateColumns = ReadInt(kKeyTruncateColumns, 1);
    m_printer.m_bColumnSeparator = ReadInt(kKeyColumnSeparator, 1);
    m_printer.m_bLineSeparator = ReadInt(kKeyLineSeparator, 0);
    m_printer.m_bPrintHeader = ReadInt(kKeyPrintHeader, 1);
    m_printer.m_bPrintFooter = ReadInt(kKeyPrintFooter, 1);
    CopyFaceName(m_printer.m_szHeaderFace, ReadFace(kHeaderFontKeys));
    // Despite its name the size is scaled as screen pixels: 12 on a 96 dpi screen becomes 12 * 600
    // / 96 = 75 units on a 600 dpi printer.
    m_printer.m_nHeaderPointSize = ReadPointSize(kHeaderFontKeys, 12);
    CopyFaceName(m_printer.m_szFooterFace, ReadFace(kFooterFontKeys));
    m_printer.m_nFooterPointSize = ReadPointSize(kFooterFontKeys, 10);
    CopyFaceName(m_printer.m_szListFace, ReadFace(kListFontKeys));
    m_printer.m_nListPointSize = ReadPointSize(kListFontKeys, 10);
    m_printer.SetLandscape(ReadInt(kKeyLandscape, 0));
    m_printer.m_bHeaderBkgdRed = ReadInt(kKeyHeaderBkgdRed, 0);
    // Set whether or not the band is to be filled; the flag above alone decides if DrawPageHeader
    // uses the colour.
    m_printer.m_crHeaderBkgd = RGB(255, 0, 0);
    m_printer.m_bFooterBkgdRed = ReadInt(kKeyFooterBkgdRed, 0);
    m_printer.m_crFooterBkgd = RGB(255, 0, 0);
    m_printer.m_pHeaderLines = &m_listText;
}

// The printer takes the choices on OK only; the dialog has stored its options either way.
void CCalculatorDlg::OnPrintSetup() {
    PrintList_Setup setup(this);
    if (setup.DoModal() != IDOK) {
        return;
    }
    // Everything is copied from the dialog's members, which outlive its window, so nothing has to
    // be read back from the stored settings.
    m_printer.m_bResizeColumns = setup.m_bResizeColumns;
    m_printer.m_bTruncateColumns = setup.m_bTruncateColumns;
    m_printer.m_bColumnSeparator = setup.m_bColumnSeparator;
    m_printer.m_bPrintFooter = setup.m_bPrintFooter;
    m_printer.m_bLineSeparator = setup.m_bLineSeparator;
    m_printer.m_bPrintHeader = setup.m_bPrintHeader;
    CopyFaceName(m_printer.m_szHeaderFace, setup.m_lfHeader.lfFaceName);
    CopyFaceName(m_printer.m_szFooterFace, setup.m_lfFooter.lfFaceName);
    CopyFaceName(m_printer.m_szListFace, setup.m_lfList.lfFaceName);
    m_printer.m_nHeaderPointSize = setup.m_nHeaderPointSize;
    m_printer.m_nFooterPointSize = setup.m_nFooterPointSize;
    m_printer.m_nListPointSize = setup.m_nListPointSize;
    // ChoosePrinter reads the orientation as it opens the print dialog, and PrintList calls it
    // only while no printer is held.
    m_printer.SetLandscape(setup.m_bLandscape);
    m_printer.m_bHeaderBkgdRed = setup.m_bHeaderBkgdRed;
    m_printer.m_crHeaderBkgd = RGB(255, 0, 0);
    m_printer.m_bFooterBkgdRed = setup.m_bFooterBkgdRed;
    m_printer.m_crFooterBkgd = RGB(255, 0, 0);
}

// The 0 asks for the print dialog instead of the default printer, but the dialog appears only
// while m_printer holds no printer.
int CCalculatorDlg::PrintTable() {
    return m_printer.PrintList(this, kTableTitle, 0);
}

void CCalculatorDlg::OnPrintTable() {
    // Cancelling the print dialog with no printer held also gives 0 and so shows the message; an
    // empty list that prints gives 1 and does not.
    if (PrintTable() == 0) {
        const CWinApp* pApp = AfxGetApp();
        MessageBox("Failed to Print List Control", pApp ? pApp->AppName() : std::string(), MB_OK);
    }
}
