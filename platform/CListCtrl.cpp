// Rows, columns and header items of a report-view list.
#include "platform/CListCtrl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace {

// What a cell or header section adds around its text, both sides together.
constexpr int kTextPadding = 12;

}  // namespace

void CListCtrl::SetView(View* pView) {
    m_pView = pView;
    if (m_pView) {
        m_pView->Reset();
    }
}

void CListCtrl::OnHeaderNotify(const NMHEADER*, LRESULT*) {}

void CListCtrl::SetExtendedStyle(unsigned styles, unsigned mask) {
    if (mask == 0) {
        // With every bit in the mask, the merge below keeps nothing of the old styles and takes
        // the new ones whole.
        mask = ~0u;
    }
    // Bits outside the mask keep their value: 0x0021 with styles and mask both 0x0010 becomes
    // 0x0031.
    m_extendedStyle = (m_extendedStyle & ~mask) | (styles & mask);
}

int CListCtrl::GetStringWidth(const std::string& text) const {
    return QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromStdString(text));
}

int CListCtrl::InsertColumn(int column, const std::string& title, int format, int width) {
    // An index out of range is moved to the nearest end instead of refused: 99 on a header of two
    // columns inserts at 2, and the caller learns the real index from the return value.
    column = std::clamp(column, 0, GetHeaderItemCount());
    m_header.insert(m_header.begin() + column, HeaderItem{title, static_cast<unsigned>(format), 0});
    // Header items and widths are parallel vectors, so both must be inserted at the same index.
    // The texts of existing rows are not shifted along, which is why columns have to come first.
    m_columnWidths.insert(m_columnWidths.begin() + column, width);
    if (m_pView) {
        m_pView->Reset();
    }
    return column;
}

int CListCtrl::GetColumnWidth(int column) const {
    return column >= 0 && column < GetHeaderItemCount() ? m_columnWidths[column] : 0;
}

bool CListCtrl::SetColumnWidth(int column, int width) {
    if (column < 0 || column >= GetHeaderItemCount()) {
        return false;
    }
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
        // With cells 40 and 55 pixels wide under a header text of 70, LVSCW_AUTOSIZE gives 55 + 12
        // = 67 and LVSCW_AUTOSIZE_USEHEADER 70 + 12 = 82. A list without rows starts from 0 or the
        // header's width.
        int widest = width == LVSCW_AUTOSIZE_USEHEADER ? GetStringWidth(m_header[column].text) : 0;
        for (int row = 0; row < GetItemCount(); ++row) {
            widest = std::max(widest, GetStringWidth(GetItemText(row, column)));
        }
        width = widest + kTextPadding;
    }
    // Negative widths other than the two autosize values end up as 0.
    m_columnWidths[column] = std::max(width, 0);
    if (m_pView) {
        m_pView->ColumnWidthChanged(column);
    }
    return true;
}

bool CListCtrl::GetHeaderItem(int column, HeaderItem& item) const {
    if (column < 0 || column >= GetHeaderItemCount()) {
        return false;
    }
    item = m_header[column];
    return true;
}

bool CListCtrl::SetHeaderItem(int column, const HeaderItem& item) {
    if (column < 0 || column >= GetHeaderItemCount()) {
        return false;
    }
    m_header[column] = item;
    if (m_pView) {
        m_pView->HeaderChanged(column);
    }
    return true;
}

int CListCtrl::InsertItem(int index, const std::string& text) {
    index = std::clamp(index, 0, GetItemCount());
    // A row starts with a single text however many columns there are; SetItemText adds the others
    // when they are first set.
    m_rows.insert(m_rows.begin() + index, Row{{text}, {}});
    if (m_pView) {
        m_pView->RowInserted(index);
    }
    return index;
}

bool CListCtrl::DeleteAllItems() {
    m_rows.clear();
    if (m_pView) {
        m_pView->Reset();
    }
    return true;
}

bool CListCtrl::SetItemText(int item, int column, const std::string& text) {
    if (!IsRow(item) || column < 0) {
        return false;
    }
    std::vector<std::string>& texts = m_rows[item].texts;
    // Grows the row just far enough: setting column 3 of a row with one text makes four, columns 1
    // and 2 being empty. The column is not checked against the header.
    if (static_cast<int>(texts.size()) <= column) {
        texts.resize(column + 1);
    }
    texts[column] = text;
    if (m_pView) {
        m_pView->CellChanged(item, column);
    }
    return true;
}

std::string CListCtrl::GetItemText(int item, int column) const {
    // The limit is the row's own number of texts, which may be smaller than the header's, so a
    // cell never set reads as empty.
    if (!IsRow(item) || column < 0 || column >= static_cast<int>(m_rows[item].texts.size())) {
        return {};
    }
    return m_rows[item].texts[column];
}

bool CListCtrl::GetItemAttributes(int item, ListItemAttributes& attributes) const {
    if (!IsRow(item)) {
        return false;
    }
    attributes = m_rows[item].attributes;
    return true;
}

bool CListCtrl::SetItemAttributes(int item, const ListItemAttributes& attributes,
                                  unsigned stateMask) {
    if (!IsRow(item)) {
        return false;
    }
    ListItemAttributes& own = m_rows[item].attributes;
    own.image = attributes.image;
    own.data = attributes.data;
    // Own state 0x0003 given state 0 under mask 0x0002 becomes 0x0001: the selection is cleared
    // and the focus stays.
    own.state = (own.state & ~stateMask) | (attributes.state & stateMask);
    if (m_pView) {
        m_pView->StateChanged(item);
    }
    return true;
}

unsigned CListCtrl::GetItemState(int item, unsigned mask) const {
    return IsRow(item) ? m_rows[item].attributes.state & mask : 0;
}

bool CListCtrl::SetItemState(int item, unsigned state, unsigned mask) {
    if (!IsRow(item)) {
        return false;
    }
    unsigned& own = m_rows[item].attributes.state;
    // State bits outside the mask are ignored, so a caller may pass more than it means to change.
    own = (own & ~mask) | (state & mask);
    if (m_pView) {
        m_pView->StateChanged(item);
    }
    return true;
}
