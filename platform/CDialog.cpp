// A dialog's state, its data exchange, and its modal run on a DialogWidget.
#include "platform/CDialog.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "platform/CListBox.h"
#include "platform/CListCtrl.h"
#include "platform/CUserServices.h"
#include "platform/CWinApp.h"
#include "platform/DialogWidget.h"

namespace {

// Characters, not bytes: a UTF-8 continuation byte does not start one.
int CharacterCount(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) {
        // Adds one for each byte that is not of the form 10xxxxxx: a C followed by a subscript six
        // is four bytes but counts as 2.
        count += (c & 0xC0) != 0x80;
    }
    return count;
}

}  // namespace

// Loading sets the limit before the text. Saving reads the control first and checks afterwards, so
// value holds the overlong text even when the exchange fails; a maxChars of 0 or less means no
// check.
void DDX_Text(CDataExchange* pDX, int id, std::string& value, int maxChars) {
    CDialog& dlg = *pDX->m_pDlgWnd;
    if (!pDX->m_bSaveAndValidate) {
        dlg.SetItemTextLimit(id, maxChars);
        dlg.SetDlgItemText(id, value);
        return;
    }
    if (pDX->m_bFailed) {
        return;  // the exchange stops at its first failure
    }
    value = dlg.GetDlgItemText(id);
    if (maxChars > 0 && CharacterCount(value) > maxChars) {
        const CWinApp* pApp = AfxGetApp();
        dlg.MessageBox("Enter no more than " + std::to_string(maxChars) + " characters.",
                       pApp ? pApp->AppName() : std::string(), MB_OK | MB_ICONEXCLAMATION);
        pDX->m_bFailed = true;
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->CheckDlgButton(id, value);
    } else if (!pDX->m_bFailed) {
        value = pDX->m_pDlgWnd->IsDlgButtonChecked(id);
    }
}

// Registers the control during the loading pass only; a saving pass has nothing to transfer. The
// dialog keeps the address, not a copy, so the list box must live as long as the dialog uses it.
void DDX_Control(CDataExchange* pDX, int id, CListBox& control) {
    CDialog& dlg = *pDX->m_pDlgWnd;
    if (!pDX->m_bSaveAndValidate) {
        dlg.m_listBoxes[id] = &control;
        if (dlg.m_pWindow) {
            dlg.m_pWindow->AttachListBox(id, control);
        }
    }
}

void DDX_Control(CDataExchange* pDX, int id, CListCtrl& control) {
    CDialog& dlg = *pDX->m_pDlgWnd;
    if (!pDX->m_bSaveAndValidate) {
        dlg.m_listCtrls[id] = &control;
        if (dlg.m_pWindow) {
            dlg.m_pWindow->AttachListCtrl(id, control);
        }
    }
}

CDialog::CDialog(const DialogTemplate& dialogTemplate, CDialog* pParent)
    : m_template(dialogTemplate), m_pParent(pParent) {}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    // Null when the parent has no window open at the moment; the dialog then has no owner and is
    // centred on the screen.
    QWidget* parentWidget = m_pParent ? m_pParent->m_pWindow.get() : nullptr;
    m_pWindow = std::make_unique<DialogWidget>(*this, parentWidget);
    m_pWindow->SendCreationSize();
    const bool bFocusFirst = OnInitDialog();
    // Centred over the owner, or on the screen when there is none.
    const QRect area = parentWidget ? parentWidget->frameGeometry()
                                    : QGuiApplication::primaryScreen()->availableGeometry();
    m_pWindow->move(area.center() - m_pWindow->rect().center());
    if (bFocusFirst) {
        m_pWindow->FocusFirstTabStop();
    }
    const int result = m_pWindow->exec();
    // Called while the window still exists, so a handler can still read and save what the controls
    // hold.
    OnDestroy();
    // What the user left in the edits and boxes stays readable after the window goes.
    for (auto& [id, text] : m_itemTexts) {
        // Writes the control's text straight into the map entry. Only ids that already have an
        // entry, such as those set through SetDlgItemText, are read back.
        m_pWindow->ControlText(id, text);
    }
    for (auto& [id, checked] : m_itemChecks) {
        m_pWindow->ControlCheck(id, checked);
    }
    // From here on the getters find no window and answer from the stored maps, so this must follow
    // the two loops above.
    m_pWindow.reset();
    return result;
}

void CDialog::EndDialog(int result) {
    if (m_pWindow) {
        m_pWindow->End(result);
    }
}

// Runs one exchange, false to load the controls and true to save from them. The result is false
// only if a field marked the exchange as failed.
bool CDialog::UpdateData(bool bSaveAndValidate) {
    CDataExchange dx{this, bSaveAndValidate};
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::SetDlgItemText(int id, const std::string& text) {
    m_itemTexts[id] = text;
    if (m_pWindow) {
        m_pWindow->SetControlText(id, text);
    }
}

// The live control wins over the stored text, which may be older than what the user typed. An id
// known to neither gives an empty string.
std::string CDialog::GetDlgItemText(int id) const {
    std::string text;
    if (m_pWindow && m_pWindow->ControlText(id, text)) {
        return text;
    }
    auto it = m_itemTexts.find(id);
    return it == m_itemTexts.end() ? std::string() : it->second;
}

void CDialog::SetItemTextLimit(int id, int maxChars) {
    m_itemLimits[id] = maxChars;
    if (m_pWindow) {
        m_pWindow->SetControlLimit(id, maxChars);
    }
}

int CDialog::GetItemTextLimit(int id) const {
    auto it = m_itemLimits.find(id);
    return it == m_itemLimits.end() ? 0 : it->second;
}

void CDialog::CheckDlgButton(int id, int checked) {
    m_itemChecks[id] = checked;
    if (m_pWindow) {
        m_pWindow->SetControlCheck(id, checked);
    }
}

// Looks in the same order as GetDlgItemText: the control, then the stored state, then 0.
int CDialog::IsDlgButtonChecked(int id) const {
    int checked = 0;
    if (m_pWindow && m_pWindow->ControlCheck(id, checked)) {
        return checked;
    }
    auto it = m_itemChecks.find(id);
    return it == m_itemChecks.end() ? 0 : it->second;
}

bool CDialog::GetItemRect(int id, CRect& rect) const {
    const QWidget* widget = m_pWindow ? m_pWindow->Control(id) : nullptr;
    if (!widget) {
        return false;
    }
    const QRect geometry = widget->geometry();
    // QRect's right() is left + width - 1, while CRect excludes its right and bottom edges, so
    // these are computed from the size: left 10 and width 50 give right 60.
    rect = {geometry.left(), geometry.top(), geometry.left() + geometry.width(),
            geometry.top() + geometry.height()};
    return true;
}

bool CDialog::MoveItem(int id, const CRect& rect, bool bRepaint) {
    QWidget* widget = m_pWindow ? m_pWindow->Control(id) : nullptr;
    if (!widget) {
        return false;
    }
    // A layout squeezed below nothing gives a negative width or height, which is raised to 0.
    widget->setGeometry(rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height()));
    if (bRepaint) {
        widget->update();
    }
    return true;
}

CRect CDialog::GetClientRect() const {
    return m_pWindow ? CRect{0, 0, m_pWindow->width(), m_pWindow->height()} : CRect{};
}

// The rectangle is ignored and the whole window is scheduled for repainting; the request is
// counted even with no window open.
void CDialog::InvalidateRect(const CRect*, bool) {
    ++m_nInvalidations;
    if (m_pWindow) {
        m_pWindow->update();
    }
}

void CDialog::SetIcon(int iconId, bool bBigIcon) {
    if (m_pWindow) {
        QIcon icon = m_pWindow->windowIcon();
        // Added to the icon the window already has, so a small and a big image set by separate
        // calls are kept side by side.
        icon.addPixmap(IconResource(iconId, bBigIcon ? 48 : 16));
        m_pWindow->setWindowIcon(icon);
    }
}

int CDialog::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    return CUserServices::Current().MessageBox(text, caption, type);
}

// Lets one command run at a time. A command arriving while another is running, from a nested event
// loop for instance, is dropped, except that a cancel is remembered and carried out once the
// running command has returned.
void CDialog::SendCommand(int id) {
    if (m_nCommandDepth > 0) {
        m_bCancelPending = m_bCancelPending || id == IDCANCEL;
        return;
    }
    ++m_nCommandDepth;
    OnCommand(id);
    --m_nCommandDepth;
    if (m_bCancelPending) {
        // Cleared before the call: the nested SendCommand tests the flag too, and would otherwise
        // repeat the cancel without end.
        m_bCancelPending = false;
        SendCommand(IDCANCEL);
    }
}

// The loading exchange fills the controls and attaches the lists, so an override that uses them
// needs this call first. Returning true makes DoModal focus the first tab stop.
bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    // A failed exchange keeps the dialog open for the user to correct the entry; OnCancel closes
    // without any exchange.
    if (UpdateData(true)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// Tells whether the id was handled, so an override can deal with its own ids and pass the rest
// here to keep OK and Cancel working.
bool CDialog::OnCommand(int id) {
    switch (id) {
        case IDOK:
            OnOK();
            return true;
        case IDCANCEL:
            OnCancel();
            return true;
        default:
            return false;
    }
}

void CDialog::OnSysCommand(unsigned, long) {}

void CDialog::OnSize(unsigned, int, int) {}

void CDialog::OnPaint() {}

void CDialog::OnDestroy() {}
