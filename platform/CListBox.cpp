// Lines of a list box.
#include "platform/CListBox.h"

int CListBox::AddString(const std::string& line) {
    m_lines.push_back(line);
    return GetCount() - 1;
}

std::string CListBox::GetText(int index) const {
    if (index < 0 || index >= GetCount()) {
        return {};
    }
    return m_lines[static_cast<size_t>(index)];
}
