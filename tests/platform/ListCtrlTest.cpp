// The report-view list's column widths: set, auto-sized, and shared with a window's view.
#include <gtest/gtest.h>

#include <QTableWidget>

#include "platform/CListCtrl.h"
#include "platform/ListViews.h"

namespace {

// Auto-sizing measures in the list's font; a view shows the widths and takes the user's.
TEST(ListControl, ColumnWidthsAutoSizeAndFollowTheView) {
    CListCtrl list;
    list.InsertColumn(0, "A long header", LVCFMT_LEFT, 10);
    list.InsertItem(0, "x");
    list.InsertItem(1, "a wider cell than the header");
    EXPECT_TRUE(list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER));
    EXPECT_EQ(list.GetColumnWidth(0), list.GetStringWidth("a wider cell than the header") + 12);
    list.SetItemText(1, 0, "y");
    EXPECT_TRUE(list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER));
    EXPECT_EQ(list.GetColumnWidth(0), list.GetStringWidth("A long header") + 12);
    EXPECT_TRUE(list.SetColumnWidth(0, LVSCW_AUTOSIZE));
    EXPECT_EQ(list.GetColumnWidth(0), list.GetStringWidth("x") + 12) << "the cells alone";
    EXPECT_FALSE(list.SetColumnWidth(1, 50));

    QTableWidget table;
    ListCtrlView view(list, table);
    EXPECT_EQ(table.columnWidth(0), list.GetColumnWidth(0));
    list.SetColumnWidth(0, 77);
    EXPECT_EQ(table.columnWidth(0), 77);
    table.setColumnWidth(0, 33);  // as the user drags it
    EXPECT_EQ(list.GetColumnWidth(0), 33);
}

}  // namespace
