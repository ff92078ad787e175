// The list box and list control windows.
#include "platform/ListViews.h"

#include <QImage>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QString>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "platform/DialogWidget.h"

// Shows list box and list control objects in Qt widgets. The control holds the data: its view
// rereads the changed part from it and writes that to the widget. For a list control, header
// clicks, column drags and the user's selection also travel back. Signal blockers and m_bWriting
// keep the view's own writes from being taken for the user's. A view attaches itself when
// constructed and detaches when destroyed, so control and widget both have to outlive it.
ListBoxView::ListBoxView(CListBox& control, QListWidget& widget)
    : m_control(control), m_widget(widget) {
    m_control.SetView(this);
}

ListBoxView::~ListBoxView() {
    // Leaves the control without a view, so it does not keep a pointer to a destroyed one.
    m_control.SetView(nullptr);
}

void ListBoxView::LinesChanged() {
    // The list is rebuilt whole, in the control's order, so row numbers agree on both sides.
    m_widget.clear();
    for (const std::string& line : m_control.Lines()) {
        m_widget.addItem(QString::fromStdString(line));
    }
}

BitmapHeader::BitmapHeader(const CListCtrl& control, QWidget* pParent)
    : QHeaderView(Qt::Horizontal, pParent), m_control(control) {}

// The bitmap's 3-D greys in the header's own colours, as the system colours map them: the
// face grey becomes the header's button colour, the shadow grey its dark shade.
QPixmap BitmapHeader::ThemedBitmap(int id) const {
    QImage image = BitmapResource(id).toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb face = palette().color(QPalette::Button).rgb();
    const QRgb shadow = palette().color(QPalette::Dark).rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // qRgb yields opaque colours, so the alpha byte is filled in before comparing;
            // otherwise a grey with another alpha would not match.
            const QRgb pixel = image.pixel(x, y) | 0xFF000000;
            if (pixel == qRgb(0xC0, 0xC0, 0xC0)) {
                image.setPixel(x, y, face);
            } else if (pixel == qRgb(0x80, 0x80, 0x80)) {
                image.setPixel(x, y, shadow);
            }
        }
    }
    return QPixmap::fromImage(image);
}

void BitmapHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    // The base class may change the painter's pen, font or clip, and the bitmap is drawn after it
    // with the painter as it was.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    HeaderItem item;
    if (!m_control.GetHeaderItem(logicalIndex, item) || !(item.format & HDF_BITMAP) ||
        item.bitmap == 0) {
        return;
    }
    const QPixmap bitmap = ThemedBitmap(item.bitmap);
    // Beside the title, not at the far end of a wide column where it may be out of sight.
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const int textRight =
        rect.left() + margin + fontMetrics().horizontalAdvance(QString::fromStdString(item.text));
    // With a column from 100 to 199, a margin of 4, a title 50 wide and a bitmap 10 wide, the
    // bitmap goes to min(154 + 4, 199 - 10 - 4) = 158. If the column ends at 149 it goes to 135,
    // over the title's end. The max below keeps it from starting left of a very narrow column.
    const int x = (item.format & HDF_BITMAP_ON_RIGHT)
                      ? std::min(textRight + margin, rect.right() - bitmap.width() - margin)
                      : rect.left() + margin;
    painter->drawPixmap(std::max(x, rect.left()), rect.center().y() - bitmap.height() / 2, bitmap);
}

ListCtrlView::ListCtrlView(CListCtrl& control, QTableWidget& widget)
    : m_control(control), m_widget(widget) {
    // The new header replaces the table's own, so the settings and connections below have to come
    // after it. A QHeaderView made directly does not react to clicks until told to.
    m_widget.setHorizontalHeader(new BitmapHeader(m_control, &m_widget));
    m_widget.horizontalHeader()->setSectionsClickable(true);
    m_widget.horizontalHeader()->setMinimumSectionSize(0);  // a column may be hidden at width 0
    m_widget.horizontalHeader()->setSectionsMovable(
        (m_control.GetExtendedStyle() & LVS_EX_HEADERDRAGDROP) != 0);
    m_widget.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_widget.verticalHeader()->hide();
    // Rows one text line high, as a report list has them.
    m_widget.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_widget.verticalHeader()->setDefaultSectionSize(m_widget.fontMetrics().height() + 4);
    m_widget.setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_widget.setSelectionBehavior(QAbstractItemView::SelectRows);
    m_widget.setWordWrap(false);
    m_widget.setTabKeyNavigation(false);  // one tab stop; the arrow keys move inside
    QObject::connect(m_widget.horizontalHeader(), &QHeaderView::sectionClicked, this,
                     [this](int column) {
                         // The notification lives only for this call, so the control must not keep
                         // its address.
                         NMHEADER notify;
                         notify.iItem = column;
                         LRESULT result = 0;
                         m_control.OnHeaderNotify(&notify, &result);
                     });
    QObject::connect(&m_widget, &QTableWidget::itemSelectionChanged, this,
                     [this] { TakeSelection(); });
    // A column the user drags to a new width keeps it in the control, as the printer reads it.
    QObject::connect(m_widget.horizontalHeader(), &QHeaderView::sectionResized, this,
                     [this](int column, int, int width) {
                         // Widths the view sets itself come from the control already and are not
                         // written back.
                         if (!m_bWriting) {
                             m_control.SetColumnWidth(column, width);
                         }
                     });
    // Attached last, so that anything the control sends to its view finds the header set up.
    m_control.SetView(this);
}

ListCtrlView::~ListCtrlView() {
    m_control.SetView(nullptr);
}

void ListCtrlView::Reset() {
    // The blocker silences the table's signals only. The header is a separate object whose
    // sectionResized still fires, which is why m_bWriting is needed as well.
    const QSignalBlocker quiet(&m_widget);
    m_bWriting = true;
    const int columns = m_control.GetHeaderItemCount();
    // clear removes cells, titles and selection but keeps the table's dimensions, so both counts
    // are set anew.
    m_widget.clear();
    m_widget.setColumnCount(columns);
    m_widget.setShowGrid((m_control.GetExtendedStyle() & LVS_EX_GRIDLINES) != 0);
    m_widget.horizontalHeader()->setSectionsMovable(
        (m_control.GetExtendedStyle() & LVS_EX_HEADERDRAGDROP) != 0);
    for (int column = 0; column < columns; ++column) {
        HeaderItem item;
        m_control.GetHeaderItem(column, item);
        m_widget.setHorizontalHeaderItem(column,
                                         new QTableWidgetItem(QString::fromStdString(item.text)));
        m_widget.setColumnWidth(column, m_control.GetColumnWidth(column));
    }
    m_bWriting = false;
    m_widget.setRowCount(m_control.GetItemCount());
    for (int row = 0; row < m_control.GetItemCount(); ++row) {
        ShowRow(row);
    }
}

void ListCtrlView::RowInserted(int item) {
    const QSignalBlocker quiet(&m_widget);
    // Later rows move down by one with their cells and need no redrawing from the control.
    m_widget.insertRow(item);
    ShowRow(item);
}

void ListCtrlView::CellChanged(int item, int column) {
    // The control may hold text for a column the table does not have; it is not shown.
    if (column >= m_widget.columnCount()) {
        return;
    }
    const QSignalBlocker quiet(&m_widget);
    m_widget.setItem(
        item, column,
        new QTableWidgetItem(QString::fromStdString(m_control.GetItemText(item, column))));
}

void ListCtrlView::StateChanged(int item) {
    const QSignalBlocker quiet(&m_widget);
    QItemSelectionModel* selection = m_widget.selectionModel();
    const QModelIndex index = m_widget.model()->index(item, 0);
    const bool selected = m_control.GetItemState(item, LVIS_SELECTED) != 0;
    // Select and Deselect touch this row alone, so the other selected rows stay selected.
    selection->select(index,
                      (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                          QItemSelectionModel::Rows);
    if (m_control.GetItemState(item, LVIS_FOCUSED)) {
        // NoUpdate moves the focus without changing the selection just made.
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
}

void ListCtrlView::HeaderChanged(int) {
    // paintSection asks the control for the bitmap each time, so a repaint is enough to show a new
    // one. A header draws on its viewport, so that is the widget to update.
    m_widget.horizontalHeader()->viewport()->update();
}

void ListCtrlView::ColumnWidthChanged(int column) {
    if (column < m_widget.columnCount()) {
        // Without the flag, setting the width would call SetColumnWidth on the control again from
        // inside its own notification.
        m_bWriting = true;
        m_widget.setColumnWidth(column, m_control.GetColumnWidth(column));
        m_bWriting = false;
    }
}

void ListCtrlView::ShowRow(int item) {
    for (int column = 0; column < m_widget.columnCount(); ++column) {
        m_widget.setItem(
            item, column,
            new QTableWidgetItem(QString::fromStdString(m_control.GetItemText(item, column))));
    }
    // The fresh cells are followed by the row's selection and focus, read from the control.
    StateChanged(item);
}

// The user's selection becomes the rows' state, so it travels with the rows when they sort.
void ListCtrlView::TakeSelection() {
    const int current = m_widget.currentRow();
    // Every row is written, because one click can deselect many others. The mask covers both bits,
    // so a row that is neither selected nor current has both cleared, while the current row can
    // carry focus without being selected.
    for (int row = 0; row < m_control.GetItemCount(); ++row) {
        const bool selected = m_widget.selectionModel()->isRowSelected(row, QModelIndex());
        m_control.SetItemState(
            row, (selected ? LVIS_SELECTED : 0u) | (row == current ? LVIS_FOCUSED : 0u),
            LVIS_SELECTED | LVIS_FOCUSED);
    }
}
