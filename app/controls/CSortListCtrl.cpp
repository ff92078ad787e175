// Sorting the result list in place, and the header arrows.
#include "app/controls/CSortListCtrl.h"

#include <algorithm>
#include <string>

#include "core/AsciiNumber.h"
#include "core/RowSort.h"
#include "platform/CWinApp.h"
#include "res/resource.h"

namespace {

// The wait cursor for the lifetime of the guard, when there is an application to show it.
class WaitCursor {
public:
    WaitCursor() : m_pApp(AfxGetApp()) {
        if (m_pApp) {
            m_pApp->BeginWaitCursor();
        }
    }
    ~WaitCursor() {
        if (m_pApp) {
            m_pApp->EndWaitCursor();
        }
    }
    // A copied guard would call EndWaitCursor twice for one BeginWaitCursor.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    CWinApp* m_pApp;
};

constexpr unsigned kBitmapFlags = HDF_BITMAP | HDF_BITMAP_ON_RIGHT;
// Bits 4 to 7 are left out of the mask, so a swap asks for no change to them.
constexpr unsigned kExchangedState = 0xFF0F;  // flags, overlay and state images

}  // namespace

bool CSortListCtrl::IsFloatColumn(int column) const {
    return std::find(m_floatColumns.begin(), m_floatColumns.end(), static_cast<unsigned>(column)) !=
           m_floatColumns.end();
}

// Compares numbers, so "9" comes before "10"; SortByText would put "10" first.
bool CSortListCtrl::SortByValue(int column, bool ascending, int first, int last) {
    return Sort(column, ascending, first, last,
                [this, column](int row) { return AsciiToDouble(GetItemText(row, column)); });
}

bool CSortListCtrl::SortByText(int column, bool ascending, int first, int last) {
    return Sort(column, ascending, first, last,
                [this, column](int row) { return GetItemText(row, column); });
}

// The shared body of both sorts; only keyOf differs, giving a number or a text for a row index.
template <class KeyOf>
bool CSortListCtrl::Sort(int column, bool ascending, int first, int last, const KeyOf& keyOf) {
    const WaitCursor wait;
    if (column >= GetHeaderItemCount()) {
        return false;
    }
    // An empty list turns -1 into -1 again and a single row gives 0, so with first at 0 both leave
    // through the next test.
    if (last == -1) {
        last = GetItemCount() - 1;
    }
    if (last <= first) {
        return false;
    }
    // The sort works on row indexes alone: keys come from the list and exchanges go through
    // SwapRows, so no copy of the rows has to be kept in step.
    QuickSortRows(first, last, ascending, keyOf, [this](int a, int b) { SwapRows(a, b); });
    return true;
}

// Texts, image, item data and state change places, so the selection travels with its row.
void CSortListCtrl::SwapRows(int a, int b) {
    const int columns = GetHeaderItemCount();
    std::vector<std::string> savedTexts;
    for (int column = 0; column < columns; ++column) {
        savedTexts.push_back(GetItemText(a, column));
    }
    // Both rows' attributes are read before either row is written; otherwise the first write would
    // destroy what the second needs.
    ListItemAttributes attributesA;
    ListItemAttributes attributesB;
    GetItemAttributes(a, attributesA);
    GetItemAttributes(b, attributesB);
    for (int column = 0; column < columns; ++column) {
        SetItemText(a, column, GetItemText(b, column));
    }
    SetItemAttributes(a, attributesB, kExchangedState);
    for (int column = 0; column < columns; ++column) {
        SetItemText(b, column, savedTexts[column]);
    }
    SetItemAttributes(b, attributesA, kExchangedState);
}

void CSortListCtrl::OnHeaderItemClick(const NMHEADER* pNotify, LRESULT* pResult) {
    const int column = pNotify->iItem;
    HeaderItem item;
    GetHeaderItem(column, item);
    item.format |= kBitmapFlags;
    // Must run while m_nSortColumn still holds the earlier column. From the initial state (column
    // 0, ascending), a click on column 0 sorts descending; a click on column 1 then sorts
    // ascending.
    m_bSortAscending = column != m_nSortColumn ? true : !m_bSortAscending;
    item.bitmap = m_bSortAscending ? IDB_SORT_UP : IDB_SORT_DOWN;  // replaces any old arrow
    SetHeaderItem(column, item);

    // Only one header carries an arrow: the old column loses its bitmap and flags before
    // m_nSortColumn moves on. A repeated click skips this, since it would wipe the arrow just set.
    if (column != m_nSortColumn) {
        HeaderItem previous;
        GetHeaderItem(m_nSortColumn, previous);
        previous.format &= ~kBitmapFlags;
        previous.bitmap = 0;
        SetHeaderItem(m_nSortColumn, previous);
        m_nSortColumn = column;
    }

    if (IsFloatColumn(m_nSortColumn)) {
        SortByValue(m_nSortColumn, m_bSortAscending, 0, -1);
    } else {
        SortByText(m_nSortColumn, m_bSortAscending, 0, -1);
    }
    *pResult = 0;
}
