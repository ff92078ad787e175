// A list box whose lines live in the object, shown by a window once one is attached.
#pragma once

#include <string>
#include <vector>

class CListBox {
public:
    // A window showing the lines; told of every change.
    class View {
    public:
        virtual ~View() = default;
        virtual void LinesChanged() = 0;
    };

    // Not owned; null detaches. The view is told at once.
    void SetView(View* pView);

    void ResetContent();
    // Appends at the end (the list is never sorted); returns the new line's index.
    int AddString(const std::string& line);
    int GetCount() const { return static_cast<int>(m_lines.size()); }
    // The line at index, or the empty text when there is none.
    std::string GetText(int index) const;
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    void Changed();

    std::vector<std::string> m_lines;
    View* m_pView = nullptr;
};
