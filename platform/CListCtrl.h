// A report-view list: columns with a header, and rows of texts with an image, item data and
// state each. The rows and header items live in the object, so it works without a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/WinTypes.h"

// List styles and extended styles.
inline constexpr unsigned LVS_REPORT = 0x0001;
inline constexpr unsigned LVS_EX_GRIDLINES = 0x0001;
inline constexpr unsigned LVS_EX_HEADERDRAGDROP = 0x0010;
inline constexpr unsigned LVS_EX_FULLROWSELECT = 0x0020;

// Column formats.
inline constexpr int LVCFMT_LEFT = 0x0000;
inline constexpr int LVCFMT_RIGHT = 0x0001;
inline constexpr int LVCFMT_CENTER = 0x0002;

// SetColumnWidth: instead of a width, fit the column to its texts (and its header's).
inline constexpr int LVSCW_AUTOSIZE = -1;
inline constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;

// Header item formats: the alignment (the column format's), then the bitmap flags.
inline constexpr unsigned HDF_LEFT = 0x0000;
inline constexpr unsigned HDF_RIGHT = 0x0001;
inline constexpr unsigned HDF_CENTER = 0x0002;
inline constexpr unsigned HDF_JUSTIFYMASK = 0x0003;
inline constexpr unsigned HDF_BITMAP_ON_RIGHT = 0x1000;
inline constexpr unsigned HDF_BITMAP = 0x2000;

// Row states: the low bits are flags, then the overlay image and the state image.
inline constexpr unsigned LVIS_FOCUSED = 0x0001;
inline constexpr unsigned LVIS_SELECTED = 0x0002;
inline constexpr unsigned LVIS_CUT = 0x0004;
inline constexpr unsigned LVIS_DROPHILITED = 0x0008;
inline constexpr unsigned LVIS_OVERLAYMASK = 0x0F00;
inline constexpr unsigned LVIS_STATEIMAGEMASK = 0xF000;

// A header item's format and bitmap; the bitmap is a bitmap resource id, 0 for none.
struct HeaderItem {
    std::string text;
    unsigned format = 0;
    int bitmap = 0;
};

// The header's item-click notification: which item, with which mouse button.
struct NMHEADER {
    int iItem = 0;
    int iButton = 0;
};

// What a row carries besides its texts.
struct ListItemAttributes {
    int image = 0;
    std::uintptr_t data = 0;
    unsigned state = 0;
};

class CListCtrl {
public:
    // A window showing the list; told of every change, row by row.
    class View {
    public:
        virtual ~View() = default;
        virtual void Reset() = 0;  // everything may have changed
        virtual void RowInserted(int item) = 0;
        virtual void CellChanged(int item, int column) = 0;
        virtual void StateChanged(int item) = 0;
        virtual void HeaderChanged(int column) = 0;
        virtual void ColumnWidthChanged(int column) = 0;
    };

    virtual ~CListCtrl() = default;

    // Not owned; null detaches. The view is reset at once.
    void SetView(View* pView);

    // The header's notifications, as the window reports them; nothing by default.
    virtual void OnHeaderNotify(const NMHEADER* pNotify, LRESULT* pResult);

    void ModifyStyle(unsigned remove, unsigned add) { m_style = (m_style & ~remove) | add; }
    unsigned GetStyle() const { return m_style; }
    // Sets the extended styles under mask (0 means all of them).
    void SetExtendedStyle(unsigned styles, unsigned mask = 0);
    unsigned GetExtendedStyle() const { return m_extendedStyle; }

    // Width in pixels of a text in the list's font (needs the Qt application object).
    int GetStringWidth(const std::string& text) const;

    // Columns are inserted before any row.
    int InsertColumn(int column, const std::string& title, int format, int width);
    int GetColumnWidth(int column) const;
    // A width in pixels, or LVSCW_AUTOSIZE (the widest cell) or LVSCW_AUTOSIZE_USEHEADER (the
    // widest cell or the header's text, whichever is wider), each measured in the list's font
    // with room for the padding around it. False for a column outside the header.
    bool SetColumnWidth(int column, int width);
    int GetHeaderItemCount() const { return static_cast<int>(m_header.size()); }
    // False, and nothing read or changed, for an index outside the header.
    bool GetHeaderItem(int column, HeaderItem& item) const;
    bool SetHeaderItem(int column, const HeaderItem& item);

    int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    // Inserts a row (at most at the end) with its first column's text; returns its index.
    int InsertItem(int index, const std::string& text);
    bool DeleteAllItems();
    bool SetItemText(int item, int column, const std::string& text);
    // The cell's text, or the empty text outside the rows and columns.
    std::string GetItemText(int item, int column) const;
    bool GetItemAttributes(int item, ListItemAttributes& attributes) const;
    // The state is set under stateMask only; image and data are set whole.
    bool SetItemAttributes(int item, const ListItemAttributes& attributes, unsigned stateMask);
    unsigned GetItemState(int item, unsigned mask) const;
    bool SetItemState(int item, unsigned state, unsigned mask);

private:
    struct Row {
        std::vector<std::string> texts;
        ListItemAttributes attributes;
    };

    bool IsRow(int item) const { return item >= 0 && item < GetItemCount(); }

    unsigned m_style = 0;
    unsigned m_extendedStyle = 0;
    std::vector<HeaderItem> m_header;
    std::vector<int> m_columnWidths;
    std::vector<Row> m_rows;
    View* m_pView = nullptr;  // not owned
};
