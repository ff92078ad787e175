// Lines of a list box.
#include "platform/CListBox.h"

void CListBox::SetView(View* pView) {
    m_pView = pView;
    Changed();
}

void CListBox::ResetContent() {
    m_lines.clear();
    Changed();
}

int CListBox::AddString(const std::string& line) {
    // The line is stored before the view is told, so a view reading Lines() from LinesChanged
    // finds it. The first line added returns index 0.
    m_lines.push_back(line);
    Changed();
    return GetCount() - 1;
}

void CListBox::Changed() {
    if (m_pView) {
        m_pView->LinesChanged();
    }
}

std::string CListBox::GetText(int index) const {
    if (index < 0 || index >= GetCount()) {
        return {};
    }
    return m_lines[static_cast<size_t>(index)];
}
