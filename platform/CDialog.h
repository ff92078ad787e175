// A dialog built from a template. The texts of its controls and the control objects attached
// to it live in the object, so every operation works before or without a window; DoModal
// creates the window from the template, shows it modally and routes its events to the
// dialog's handlers.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/DialogTemplate.h"
#include "platform/WinTypes.h"

class CDialog;
class CListBox;
class CListCtrl;
class DialogWidget;

// One pass of data exchange, in one direction.
struct CDataExchange {
    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;  // true: controls into members; false: members into controls
    bool m_bFailed = false;
};

// An edit's text with a member. Loading also limits the edit to maxChars characters;
// saving fails, with a message, when the text is longer.
void DDX_Text(CDataExchange* pDX, int id, std::string& value, int maxChars);
// A check box's state with a member (0 clear, 1 checked).
void DDX_Check(CDataExchange* pDX, int id, int& value);
// Attaches a control object to the window's control of that id (loading direction only).
void DDX_Control(CDataExchange* pDX, int id, CListBox& control);
void DDX_Control(CDataExchange* pDX, int id, CListCtrl& control);

// The kinds of size change OnSize is told of.
inline constexpr unsigned SIZE_RESTORED = 0;
inline constexpr unsigned SIZE_MINIMIZED = 1;
inline constexpr unsigned SIZE_MAXIMIZED = 2;

class CDialog {
public:
    CDialog(const DialogTemplate& dialogTemplate, CDialog* pParent);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Creates the window, runs OnInitDialog, shows it and returns the code EndDialog gave.
    int DoModal();
    void EndDialog(int result);
    bool HasWindow() const { return m_pWindow != nullptr; }

    // Runs DoDataExchange in one direction; false when an exchange failed.
    bool UpdateData(bool bSaveAndValidate = true);

    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;
    // The most characters an edit takes (0: no limit of its own).
    void SetItemTextLimit(int id, int maxChars);
    int GetItemTextLimit(int id) const;
    void CheckDlgButton(int id, int checked);
    int IsDlgButtonChecked(int id) const;

    // A control's rectangle in client coordinates, and moving it; false when the dialog has
    // no window or no such control.
    bool GetItemRect(int id, CRect& rect) const;
    bool MoveItem(int id, const CRect& rect, bool bRepaint = true);
    CRect GetClientRect() const;

    // Asks for the whole client area (rect null) to be repainted, its background erased.
    void InvalidateRect(const CRect* pRect, bool bErase = true);
    // How many repaints have been asked for since the dialog was made.
    int InvalidationCount() const { return m_nInvalidations; }

    // The window's icon, big and small, from an icon resource.
    void SetIcon(int iconId, bool bBigIcon);

    // A modal box owned by this dialog, through the user services.
    int MessageBox(const std::string& text, const std::string& caption, unsigned type = MB_OK);

    // Sends a command as a control or key would. While a handler runs, further commands are
    // held off; a Cancel that arrives meanwhile ends the dialog once the handler returns.
    void SendCommand(int id);
    // True while a Cancel waits for the running handler (long work can end early).
    bool IsCancelPending() const { return m_bCancelPending; }

    const DialogTemplate& Template() const { return m_template; }
    int TemplateId() const { return m_template.id; }
    CDialog* GetParent() const { return m_pParent; }
    DialogWidget* Window() const { return m_pWindow.get(); }

    // Handlers the window calls; the base versions do the platform's default processing.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // A command from a control, a key or a menu; false when nothing handles it.
    virtual bool OnCommand(int id);
    virtual void OnSysCommand(unsigned id, long param);
    virtual void OnSize(unsigned type, int cx, int cy);
    virtual void OnPaint();
    virtual void OnDestroy();

protected:
    virtual void DoDataExchange(CDataExchange* pDX);

private:
    friend class DialogWidget;
    friend void DDX_Control(CDataExchange*, int, CListBox&);
    friend void DDX_Control(CDataExchange*, int, CListCtrl&);

    const DialogTemplate& m_template;
    CDialog* m_pParent;  // not owned
    std::map<int, std::string> m_itemTexts;
    std::map<int, int> m_itemLimits;
    std::map<int, int> m_itemChecks;
    std::map<int, CListBox*> m_listBoxes;  // attached control objects, not owned
    std::map<int, CListCtrl*> m_listCtrls;
    std::unique_ptr<DialogWidget> m_pWindow;
    int m_nInvalidations = 0;
    int m_nCommandDepth = 0;
    bool m_bCancelPending = false;
};
