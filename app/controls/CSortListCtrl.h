// The result list: a report-view list that sorts its rows by any column when a header is
// clicked, by the numeric value of the texts in float columns and by the texts elsewhere,
// and marks the sorted column with an arrow.
#pragma once

#include <vector>

#include "platform/CListCtrl.h"
#include "platform/WinTypes.h"

class CSortListCtrl : public CListCtrl {
public:
    void AddFloatColumn(int column) { m_floatColumns.push_back(static_cast<unsigned>(column)); }
    bool IsFloatColumn(int column) const;

    // Sort rows first to last inclusive (last -1: the last row) by a column, in place, keys
    // read from the rows at every comparison. False when there was nothing to sort.
    bool SortByValue(int column, bool ascending, int first, int last);
    bool SortByText(int column, bool ascending, int first, int last);

    // The header click: a new column sorts ascending, the same column again reverses.
    void OnHeaderItemClick(const NMHEADER* pNotify, LRESULT* pResult);
    void OnHeaderNotify(const NMHEADER* pNotify, LRESULT* pResult) override {
        OnHeaderItemClick(pNotify, pResult);
    }

    int m_nSortColumn = 0;
    bool m_bSortAscending = true;
    std::vector<unsigned> m_floatColumns;

private:
    template <class KeyOf>
    bool Sort(int column, bool ascending, int first, int last, const KeyOf& keyOf);
    void SwapRows(int a, int b);
};
