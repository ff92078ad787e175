// Windows for the control objects (inside the platform layer only): a list widget showing a
// CListBox, and a table showing a CListCtrl whose header clicks and selections go back to it.
#pragma once

#include <QHeaderView>
#include <QObject>

#include "platform/CListBox.h"
#include "platform/CListCtrl.h"

class QListWidget;
class QTableWidget;

class ListBoxView final : public QObject, public CListBox::View {
public:
    ListBoxView(CListBox& control, QListWidget& widget);
    ~ListBoxView() override;
    void LinesChanged() override;

private:
    CListBox& m_control;
    QListWidget& m_widget;
};

// A header that draws a header item's bitmap beside its title, in the header's colours.
class BitmapHeader final : public QHeaderView {
public:
    BitmapHeader(const CListCtrl& control, QWidget* pParent);

    // The bitmap resource with its greys mapped to the header's palette.
    QPixmap ThemedBitmap(int id) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    const CListCtrl& m_control;
};

class ListCtrlView final : public QObject, public CListCtrl::View {
public:
    ListCtrlView(CListCtrl& control, QTableWidget& widget);
    ~ListCtrlView() override;

    void Reset() override;
    void RowInserted(int item) override;
    void CellChanged(int item, int column) override;
    void StateChanged(int item) override;
    void HeaderChanged(int column) override;
    void ColumnWidthChanged(int column) override;

private:
    void ShowRow(int item);
    void TakeSelection();

    CListCtrl& m_control;
    QTableWidget& m_widget;   // its signals are blocked while the view writes it
    bool m_bWriting = false;  // column widths set by the view are not the user's
};
