// Control texts and message boxes of a dialog.
#include "platform/CDialog.h"

#include "platform/CUserServices.h"

CDialog::CDialog(int templateId, CDialog* pParent)
    : m_nTemplateId(templateId), m_pParent(pParent) {}

CDialog::~CDialog() = default;

void CDialog::SetDlgItemText(int id, const std::string& text) {
    m_itemTexts[id] = text;
}

std::string CDialog::GetDlgItemText(int id) const {
    auto it = m_itemTexts.find(id);
    return it == m_itemTexts.end() ? std::string() : it->second;
}

int CDialog::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    return CUserServices::Current().MessageBox(text, caption, type);
}
