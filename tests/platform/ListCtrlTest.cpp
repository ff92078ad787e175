// The report-view list's column widths: set, auto-sized, and shared with a window's view.
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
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

namespace {

// The sort arrow's greys follow the header's colours: no fixed light grey is left.
TEST(ListControl, HeaderArrowTakesTheHeadersColours) {
    CListCtrl list;
    list.ModifyStyle(0, LVS_REPORT);
    list.InsertColumn(0, "Isotope Pattern", LVCFMT_LEFT, 600);
    QTableWidget table;
    ListCtrlView view(list, table);
    auto* header = static_cast<BitmapHeader*>(table.horizontalHeader());
    QPalette palette = header->palette();
    palette.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::Dark, QColor(0x90, 0x90, 0x90));
    header->setPalette(palette);
    const QImage arrow = header->ThemedBitmap(135).toImage();
    ASSERT_EQ(arrow.size(), QSize(9, 9));
    EXPECT_EQ(arrow.pixel(0, 0), qRgb(0x30, 0x30, 0x30)) << "the background";
    EXPECT_EQ(arrow.pixel(4, 1), qRgb(0x90, 0x90, 0x90)) << "the shadow side";
    EXPECT_EQ(arrow.pixel(1, 7), qRgb(0xFF, 0xFF, 0xFF)) << "the lit side";
}

}  // namespace
