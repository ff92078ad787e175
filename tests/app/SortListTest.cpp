// The result list's sort: numeric and text keys, direction, header arrows, rows travelling
// whole with their selection.
#include <gtest/gtest.h>

#include "app/controls/CSortListCtrl.h"
#include "platform/CWinApp.h"
#include "res/resource.h"

namespace {

// Works on the list control without a dialog: three columns, the first two sorted by value and the
// third as text. Sorting is called directly or through Click, which plays the header's
// notification.
class SortList : public ::testing::Test {
protected:
    void SetUp() override {
        for (int column = 0; column < 3; ++column) {
            // Appended, not "c" + ...: GCC 12 at -O3 warns falsely of an overlapping copy.
            list.InsertColumn(column, std::string("c").append(std::to_string(column)), LVCFMT_LEFT,
                              50);
        }
        list.AddFloatColumn(0);
        list.AddFloatColumn(1);
    }

    // Each row needs at least one text, as the first creates the item. Texts left out, as in rows
    // of one or two, leave the later columns unset.
    void AddRows(const std::vector<std::vector<std::string>>& rows) {
        for (const auto& texts : rows) {
            const int row = list.InsertItem(list.GetItemCount(), texts[0]);
            for (size_t column = 1; column < texts.size(); ++column) {
                list.SetItemText(row, static_cast<int>(column), texts[column]);
            }
        }
    }

    std::vector<std::string> Column(int column) const {
        std::vector<std::string> texts;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            texts.push_back(list.GetItemText(row, column));
        }
        return texts;
    }

    void Click(int column) {
        NMHEADER notify;
        notify.iItem = column;
        // Starts at -1 so that the 0 checked below must have been written by the handler.
        LRESULT result = -1;
        list.OnHeaderItemClick(&notify, &result);
        EXPECT_EQ(result, 0);
    }

    int Arrow(int column) const {
        HeaderItem item;
        list.GetHeaderItem(column, item);
        return item.bitmap;
    }

    // Declared before the list, so it exists for the list's whole life. Its wait cursor depth must
    // be back at 0 after a sort; anything else means a begin without its end.
    CWinApp app{"tarnwick-test"};
    CSortListCtrl list;
};

using Texts = std::vector<std::string>;

TEST_F(SortList, FloatColumnsSortByValueAndOthersByText) {
    AddRows({{"100.1", "5", "**"}, {"99.9", "50", "*"}, {"x", "0.5", "***"}, {"7", "7", ""}});
    // The last two arguments are the first and last row, with -1 standing for the end of the list.
    // By text, 100.1 would come before 7; by value it comes last.
    EXPECT_TRUE(list.SortByValue(0, true, 0, -1));
    EXPECT_EQ(Column(0), (Texts{"x", "7", "99.9", "100.1"})) << "text without a number is 0";
    EXPECT_TRUE(list.SortByValue(1, false, 0, -1));
    EXPECT_EQ(Column(1), (Texts{"50", "7", "5", "0.5"}));
    EXPECT_TRUE(list.SortByText(2, true, 0, -1));
    EXPECT_EQ(Column(2), (Texts{"", "*", "**", "***"})) << "a shorter bar sorts first";
    EXPECT_EQ(app.WaitCursorDepth(), 0);
}

TEST_F(SortList, NothingToSortLeavesTheRows) {
    // Four cases return false and move nothing: no rows, a single row, column 3 where the last is
    // 2, and a range of one row.
    EXPECT_FALSE(list.SortByValue(0, true, 0, -1));
    AddRows({{"2"}});
    EXPECT_FALSE(list.SortByValue(0, true, 0, -1));
    AddRows({{"1"}});
    EXPECT_FALSE(list.SortByValue(3, true, 0, -1)) << "no such column";
    EXPECT_FALSE(list.SortByValue(0, true, 1, 1));
    // The rows still stand in descending order, so none of the refused calls sorted them.
    EXPECT_EQ(Column(0), (Texts{"2", "1"}));
    EXPECT_EQ(app.WaitCursorDepth(), 0);
}

TEST_F(SortList, SortsALongListCompletelyAndOnlyTheRangeAsked) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < 200; ++i) {
        // Gives scattered numbers with repeats: rows 9, 10 and 11 hold 30, 67 and 3, and from row
        // 101 on the values start over, so equal keys occur too.
        rows.push_back({std::to_string((i * 37) % 101), std::to_string(i)});
    }
    AddRows(rows);
    // Both ends belong to the range: rows 10 to 19 are sorted, while rows 0 and 20, checked below,
    // keep their texts.
    list.SortByValue(0, true, 10, 19);
    const Texts before = Column(0);
    list.SortByValue(0, true, 0, -1);
    const Texts after = Column(0);
    // Starts at 11 because each row is compared with the one before it; row 9 lies outside the
    // range and may be larger.
    for (size_t i = 11; i < 20; ++i) {
        EXPECT_LE(std::stod(before[i - 1]), std::stod(before[i]));
    }
    EXPECT_EQ(before[0], rows[0][0]);
    EXPECT_EQ(before[20], rows[20][0]);
    for (size_t i = 1; i < after.size(); ++i) {
        EXPECT_LE(std::stod(after[i - 1]), std::stod(after[i]));
    }
}

TEST_F(SortList, RowsTravelWholeWithTheirStateImageAndData) {
    AddRows({{"3", "c", "***"}, {"1", "a", "*"}, {"2", "b", "**"}});
    list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.SetItemAttributes(0, {7, 42, LVIS_SELECTED | LVIS_FOCUSED}, 0xFF0F);
    // The row with 3 moves from index 0 to index 2 and must take its image 7, data 42 and state
    // with it.
    list.SortByValue(0, true, 0, -1);
    EXPECT_EQ(Column(1), (Texts{"a", "b", "c"}));
    EXPECT_EQ(Column(2), (Texts{"*", "**", "***"}));
    ListItemAttributes moved;
    ASSERT_TRUE(list.GetItemAttributes(2, moved));
    EXPECT_EQ(moved.image, 7);
    EXPECT_EQ(moved.data, 42u);
    EXPECT_EQ(moved.state, LVIS_SELECTED | LVIS_FOCUSED);
    // The state must leave the old place as well; otherwise two rows would be selected.
    EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED), 0u);
}

TEST_F(SortList, HeaderClicksAlternateAndMoveTheArrow) {
    AddRows({{"1", "30"}, {"3", "10"}, {"2", "20"}});
    list.SortByValue(0, true, 0, -1);  // as Calculate leaves it: no arrow yet
    EXPECT_EQ(Arrow(0), 0);

    Click(0);  // the remembered direction was ascending: the first click reverses
    EXPECT_EQ(Column(0), (Texts{"3", "2", "1"}));
    EXPECT_EQ(Arrow(0), IDB_SORT_DOWN);
    Click(0);
    EXPECT_EQ(Column(0), (Texts{"1", "2", "3"}));
    EXPECT_EQ(Arrow(0), IDB_SORT_UP);

    Click(1);  // another column starts ascending and takes the arrow
    EXPECT_EQ(Column(1), (Texts{"10", "20", "30"}));
    EXPECT_EQ(Arrow(1), IDB_SORT_UP);
    EXPECT_EQ(Arrow(0), 0);
    HeaderItem old;
    list.GetHeaderItem(0, old);
    // The format flags must go along with the bitmap, so that the header no longer claims to carry
    // one.
    EXPECT_EQ(old.format & (HDF_BITMAP | HDF_BITMAP_ON_RIGHT), 0u);
    HeaderItem marked;
    list.GetHeaderItem(1, marked);
    EXPECT_EQ(marked.format & (HDF_BITMAP | HDF_BITMAP_ON_RIGHT), HDF_BITMAP | HDF_BITMAP_ON_RIGHT);
    EXPECT_EQ(list.m_nSortColumn, 1);

    // The rows were given two texts, so the keys here are all empty; the checks are on the
    // remembered column and direction, not the order.
    Click(2);  // the bar column sorts as text
    EXPECT_EQ(list.m_nSortColumn, 2);
    EXPECT_TRUE(list.m_bSortAscending);
    EXPECT_EQ(app.WaitCursorDepth(), 0);
}

}  // namespace
