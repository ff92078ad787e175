// A list box whose lines live in the object, shown by a window once one is attached.
#pragma once

#include <string>
#include <vector>

class CListBox {
public:
    void ResetContent() { m_lines.clear(); }
    // Appends at the end (the list is never sorted); returns the new line's index.
    int AddString(const std::string& line);
    int GetCount() const { return static_cast<int>(m_lines.size()); }
    // The line at index, or the empty text when there is none.
    std::string GetText(int index) const;
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};
