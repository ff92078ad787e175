// A message box that keeps room for its caption.
#include "platform/QtMessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

#include "platform/WinTypes.h"

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, const std::string& caption,
                                            unsigned type) {
    auto box = std::make_unique<QMessageBox>(QApplication::activeWindow());
    box->setWindowTitle(QString::fromStdString(caption));
    box->setText(QString::fromStdString(text));
    switch (type & 0xF0) {
        case MB_ICONQUESTION:
            box->setIcon(QMessageBox::Question);
            break;
        case MB_ICONEXCLAMATION:
            box->setIcon(QMessageBox::Warning);
            break;
        default:
            box->setIcon(QMessageBox::NoIcon);
    }
    box->setStandardButtons(QMessageBox::Ok);
    // The title bar holds the caption beside the window's icon and its buttons, about four
    // title-bar heights; the box's own layout knows nothing of them.
    const QStyle* style = box->style();
    const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box.get());
    const int needed =
        QFontMetrics(QApplication::font()).horizontalAdvance(box->windowTitle()) + 4 * titleBar;
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}
