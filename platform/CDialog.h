// A dialog built from a template: the texts of its controls by id, kept in the object so
// that every operation works before (or without) a window, and its message boxes.
#pragma once

#include <map>
#include <string>

#include "platform/WinTypes.h"

class CDialog {
public:
    CDialog(int templateId, CDialog* pParent);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;

    // A modal box owned by this dialog, through the user services.
    int MessageBox(const std::string& text, const std::string& caption, unsigned type = MB_OK);

    int TemplateId() const { return m_nTemplateId; }
    CDialog* GetParent() const { return m_pParent; }

private:
    int m_nTemplateId;
    CDialog* m_pParent;  // not owned
    std::map<int, std::string> m_itemTexts;
};
