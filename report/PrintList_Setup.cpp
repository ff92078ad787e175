// The print setup dialog: its options and fonts, their storage, and the sample it draws.
#include "report/PrintList_Setup.h"

#include "platform/CDC.h"
#include "platform/CPaintDC.h"
#include "platform/CUserServices.h"
#include "platform/CWinApp.h"
#include "report/PrintSettingKeys.h"
#include "res/DialogTemplates.h"
#include "res/resource.h"

namespace {

// The value is not reduced to 0 or 1; the code that uses it tests only for zero or non-zero.
int ReadOption(const char* key, int defaultValue) {
    const CWinApp* pApp = AfxGetApp();
    return pApp ? pApp->GetProfileInt(kPrintSection, key, defaultValue) : defaultValue;
}

// Without an application object the option is silently not stored.
void WriteOption(const char* key, int value) {
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->WriteProfileInt(kPrintSection, key, value);
    }
}

// The stored face and height of a font into its record; the point size is not read here.
void ReadFont(LOGFONT& font, const FontKeys& keys) {
    const CWinApp* pApp = AfxGetApp();
    const std::string face =
        pApp ? pApp->GetProfileString(kPrintSection, keys.face, kDefaultFace) : kDefaultFace;
    // SetFaceName gets either the complete stored name or the default, never a cut one.
    SetFaceName(font, face.size() <= kMaxFaceBytes ? face : kDefaultFace);
    const int height = pApp ? pApp->GetProfileInt(kPrintSection, keys.height, 12) : 12;
    // Negative heights are let through because a LOGFONT uses them for character height, where
    // positive ones mean cell height. A value beyond the limit on either side becomes 12, not the
    // nearest limit.
    font.lfHeight = height >= -kMaxFontHeight && height <= kMaxFontHeight ? height : 12;
}

}  // namespace

// The options are read before the window exists, so the members already hold their values when
// DoDataExchange first moves them to the check boxes.
PrintList_Setup::PrintList_Setup(CDialog* pParent) : CDialog(g_dlgPrintSetup, pParent) {
    m_bColumnSeparator = ReadOption(kKeyColumnSeparator, 1);
    m_bLineSeparator = ReadOption(kKeyLineSeparator, 1);
    m_bPrintHeader = ReadOption(kKeyPrintHeader, 1);
    m_bLandscape = ReadOption(kKeyLandscape, 1);
    m_bResizeColumns = ReadOption(kKeyResizeColumns, 1);
    m_bTruncateColumns = ReadOption(kKeyTruncateColumns, 1);
    m_bPrintFooter = ReadOption(kKeyPrintFooter, 1);
    m_bFooterBkgdRed = ReadOption(kKeyFooterBkgdRed, 0);
    m_bHeaderBkgdRed = ReadOption(kKeyHeaderBkgdRed, 0);
}

// Runs in both directions, as pDX says. The options with a case in OnCommand also change at each
// click; resize, truncate and the two background options have none, so after construction they
// take a new value only here.
void PrintList_Setup::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, IDC_CHECKCS, m_bColumnSeparator);
    DDX_Check(pDX, IDC_CHECKLS, m_bLineSeparator);
    DDX_Check(pDX, IDC_CHECKPH, m_bPrintHeader);
    DDX_Check(pDX, IDC_CHECKPL, m_bLandscape);
    DDX_Check(pDX, IDC_CHECKRC, m_bResizeColumns);
    DDX_Check(pDX, IDC_CHECKTC, m_bTruncateColumns);
    DDX_Check(pDX, IDC_CHECKPF, m_bPrintFooter);
    DDX_Check(pDX, IDC_CHECKPFR, m_bFooterBkgdRed);
    DDX_Check(pDX, IDC_CHECKPHR, m_bHeaderBkgdRed);
}

bool PrintList_Setup::OnInitDialog() {
    CDialog::OnInitDialog();
    // ReadFont sets just the face and the height, so weight, slant and the remaining fields come
    // from the system font. This line must therefore precede the three reads.
    m_lfHeader = m_lfFooter = m_lfList = GetSystemFont();
    // Kept as a member because DrawSample lays everything out from it and OnLandscape resizes it.
    GetItemRect(IDC_SAMPLE, m_rcSample);
    ReadFont(m_lfHeader, kHeaderFontKeys);
    ReadFont(m_lfFooter, kFooterFontKeys);
    ReadFont(m_lfList, kListFontKeys);
    return true;
}

// Returns true for a command handled here. Any other id, the check boxes without a handler among
// them, is left to the base class.
bool PrintList_Setup::OnCommand(int id) {
    switch (id) {
        case IDC_HEADERFONT:
            OnHeaderFont();
            return true;
        case IDC_FOOTERFONT:
            OnFooterFont();
            return true;
        case IDC_LISTFONT:
            OnListFont();
            return true;
        case IDC_CHECKPH:
            OnPrintHeader();
            return true;
        case IDC_CHECKPF:
            OnPrintFooter();
            return true;
        case IDC_CHECKPL:
            OnLandscape();
            return true;
        case IDC_CHECKLS:
            OnLineSeparator();
            return true;
        case IDC_CHECKCS:
            OnColumnSeparator();
            return true;
        default:
            return CDialog::OnCommand(id);
    }
}

void PrintList_Setup::OnPaint() {
    CPaintDC dc(this);
    DrawSample(dc.Context());
}

// Paints straight from the current members and changes none of them, so a handler only has to
// update its member and invalidate the window.
void PrintList_Setup::DrawSample(CDC* pDC) const {
    const int cx = m_rcSample.left + m_rcSample.Width() / 2;
    const int cy = m_rcSample.top + m_rcSample.Height() / 2;
    CFont headerFont;
    CFont footerFont;
    CFont listFont;
    headerFont.CreateFontIndirect(m_lfHeader);
    footerFont.CreateFontIndirect(m_lfFooter);
    listFont.CreateFontIndirect(m_lfList);
    // The fonts and the pen are locals that end with this method, which is why the old objects are
    // selected back before it returns: a drawing object must not be deleted while a context still
    // holds it.
    CPen pen(PS_SOLID, 2, RGB(0, 0, 0));

    CFont* const pOldFont = pDC->SelectObject(&headerFont);
    CPen* const pOldPen = pDC->SelectObject(&pen);
    const int oldBkMode = pDC->SetBkMode(TRANSPARENT);
    const unsigned oldAlign = pDC->SetTextAlign(TA_CENTER | TA_TOP);
    if (m_bPrintHeader) {
        pDC->TextOut(cx, m_rcSample.top + 10, "Elemental Composition");
        pDC->TextOut(cx, m_rcSample.top + 20, "Possible Comp");
    }
    if (m_bPrintFooter) {
        pDC->SelectObject(&footerFont);
        // With bottom alignment the footer's lower edge stays 10 above the sample's edge whatever
        // the height of the chosen font.
        pDC->SetTextAlign(TA_CENTER | TA_BOTTOM);
        pDC->TextOut(cx, m_rcSample.bottom - 10, "Page :          1/1/2005");
    }
    // The footer block may have left its own font and bottom alignment selected; the table line
    // needs the list font and hangs down from its y.
    pDC->SetTextAlign(TA_CENTER | TA_TOP);
    pDC->SelectObject(&listFont);
    pDC->TextOut(cx, cy + 1,
                 m_bColumnSeparator ? "| C6H6 | 200 | 0.11111 |" : " C6H6  200  0.11111 ");
    if (m_bLineSeparator) {
        // The lines enclose the sample row, whose text starts at cy + 1, and stop 5 short of each
        // side: a sample from 100 to 200 gets lines from 105 to 195.
        for (const int y : {cy, cy + 30}) {
            pDC->MoveTo(m_rcSample.left + 5, y);
            pDC->LineTo(m_rcSample.right - 5, y);
        }
    }
    pDC->SetTextAlign(oldAlign);
    pDC->SetBkMode(oldBkMode);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldFont);
}

// Any non-zero value becomes 0, and 0 becomes 1. The whole window is invalidated with its
// background erased, because the sample is drawn transparently and the old texts would otherwise
// show through.
void PrintList_Setup::Toggle(int& option) {
    option = option ? 0 : 1;
    InvalidateRect(nullptr, true);
}

void PrintList_Setup::OnPrintHeader() {
    Toggle(m_bPrintHeader);
}

void PrintList_Setup::OnPrintFooter() {
    Toggle(m_bPrintFooter);
}

void PrintList_Setup::OnLineSeparator() {
    Toggle(m_bLineSeparator);
}

void PrintList_Setup::OnColumnSeparator() {
    Toggle(m_bColumnSeparator);
}

// Landscape widens the sample by 10 on each side, portrait narrows it again.
void PrintList_Setup::OnLandscape() {
    // Taken from the old value, so it must come before the flip. Going to landscape, a sample from
    // 100 to 200 becomes 90 to 210; going back, the -10 restores 100 to 200. The centre stays at
    // 150, so the texts do not shift sideways.
    const int change = m_bLandscape ? -10 : 10;
    m_bLandscape = m_bLandscape ? 0 : 1;
    m_rcSample.left -= change;
    m_rcSample.right += change;
    MoveItem(IDC_SAMPLE, m_rcSample, true);
    InvalidateRect(nullptr, true);
}

void PrintList_Setup::ChooseFont(LOGFONT& font, int& pointSize, const FontKeys& keys) {
    // The font dialog works on a copy, so a cancel leaves the record, the point size and the
    // stored settings as they were.
    LOGFONT chosen = font;
    int tenths = 0;
    if (!CUserServices::Current().FontDialog(chosen, tenths)) {
        return;
    }
    font = chosen;
    // The dialog reports tenths of a point and the fraction is dropped: 105 gives 10.
    pointSize = tenths / 10;
    // Stored at once, not when the setup dialog closes, so cancelling the setup afterwards does
    // not undo the stored font. ReadFont takes the face and height from here at the next opening;
    // InitListPrinter takes the face and point size at start-up.
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->WriteProfileString(kPrintSection, keys.face, font.lfFaceName);
        pApp->WriteProfileInt(kPrintSection, keys.height, font.lfHeight);
        pApp->WriteProfileInt(kPrintSection, keys.pointSize, pointSize);
    }
    InvalidateRect(nullptr, true);
}

void PrintList_Setup::OnHeaderFont() {
    ChooseFont(m_lfHeader, m_nHeaderPointSize, kHeaderFontKeys);
}

void PrintList_Setup::OnFooterFont() {
    ChooseFont(m_lfFooter, m_nFooterPointSize, kFooterFontKeys);
}

void PrintList_Setup::OnListFont() {
    ChooseFont(m_lfList, m_nListPointSize, kListFontKeys);
}

// Written however the dialog ended: after Cancel the toggled options count as they stand.
void PrintList_Setup::OnDestroy() {
    CDialog::OnDestroy();
    // These are plain members, so they can still be written after the base class has handled the
    // window's end. The fonts are absent because ChooseFont has already stored them.
    WriteOption(kKeyColumnSeparator, m_bColumnSeparator);
    WriteOption(kKeyLineSeparator, m_bLineSeparator);
    WriteOption(kKeyPrintHeader, m_bPrintHeader);
    WriteOption(kKeyLandscape, m_bLandscape);
    WriteOption(kKeyResizeColumns, m_bResizeColumns);
    WriteOption(kKeyTruncateColumns, m_bTruncateColumns);
    WriteOption(kKeyPrintFooter, m_bPrintFooter);
    WriteOption(kKeyFooterBkgdRed, m_bFooterBkgdRed);
    WriteOption(kKeyHeaderBkgdRed, m_bHeaderBkgdRed);
}
