// Qt's print dialog held to a request's page choices.
#include "platform/QtPrintDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QPrinter>
#include <QTimer>

namespace {

// Qt's own dialog on this desktop leaves its "Pages from" choice enabled and its range box
// shown although the options leave them out; this holds its widgets to the options whenever
// the dialog shows or another printer is chosen in it.
class PageChoiceGuard final : public QObject {
public:
    explicit PageChoiceGuard(QPrintDialog& dialog) : QObject(&dialog), m_dialog(dialog) {
        dialog.installEventFilter(this);
        if (auto* printers = dialog.findChild<QComboBox*>("printers")) {
            connect(printers, &QComboBox::currentIndexChanged, this,
                    [this] { QTimer::singleShot(0, this, [this] { Apply(); }); });
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_dialog && event->type() == QEvent::Show) {
            Apply();
        }
        return false;
    }

private:
    void Apply() {
        const bool range = m_dialog.testOption(QAbstractPrintDialog::PrintPageRange);
        const bool selection = m_dialog.testOption(QAbstractPrintDialog::PrintSelection);
        for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit"}) {
            if (auto* widget = m_dialog.findChild<QWidget*>(name)) {
                widget->setEnabled(range && widget->isEnabled());
            }
        }
        if (auto* widget = m_dialog.findChild<QWidget*>("printSelection")) {
            widget->setVisible(selection);
        }
        if (!range && !selection) {
            if (auto* all = m_dialog.findChild<QAbstractButton*>("printAll")) {
                all->setChecked(true);
            }
        }
    }

    QPrintDialog& m_dialog;
};

}  // namespace

std::unique_ptr<QPrintDialog> MakePrintDialog(QPrinter& printer, const PrintDialogRequest& request,
                                              QWidget* pParent) {
    if (request.pageNumbers) {
        printer.setFromTo(request.fromPage, request.toPage);
    }
    auto dialog = std::make_unique<QPrintDialog>(&printer, pParent);
    dialog->setMinMax(request.minPage, request.maxPage);  // this also offers a page range
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, request.pageNumbers);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, request.selection);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (!request.pageNumbers && !request.selection) {
        dialog->setPrintRange(QAbstractPrintDialog::AllPages);
    }
    new PageChoiceGuard(*dialog);  // owned by the dialog
    return dialog;
}
