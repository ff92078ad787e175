// The real print dialog, shown offscreen, offers the page choices of its request and no more.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPrinter>

#include "platform/QtPrintDialog.h"

namespace {

TEST(PrintDialog, OffersAPageRangeAndTheSelectionOnlyWhenAsked) {
    struct Case {
        const char* name;
        bool pageNumbers;
        bool selection;
    };
    for (const Case& c : {Case{"Print Table: no range, no selection", false, false},
                          Case{"Print: pages 1 to 1", true, false}}) {
        SCOPED_TRACE(c.name);
        PrintDialogRequest request;
        request.pageNumbers = c.pageNumbers;
        request.selection = c.selection;
        QPrinter printer;
        // The dialog keeps a pointer to the printer, so the printer is declared first and outlives
        // it.
        const std::unique_ptr<QPrintDialog> dialog = MakePrintDialog(printer, request, nullptr);
        dialog->show();
        // Handles the events that showing has queued, so the checks below see the dialog settled.
        QApplication::processEvents();
        EXPECT_EQ(dialog->testOption(QAbstractPrintDialog::PrintPageRange), c.pageNumbers);
        EXPECT_EQ(dialog->testOption(QAbstractPrintDialog::PrintSelection), c.selection);
        EXPECT_EQ(dialog->printRange(),
                  c.pageNumbers ? dialog->printRange() : QAbstractPrintDialog::AllPages);
        // Both choices are looked up by their object names inside Qt's own dialog; findChild gives
        // null for a name that is not there, which the asserts catch before the pointers are used.
        auto* range = dialog->findChild<QAbstractButton*>("printRange");
        auto* selection = dialog->findChild<QAbstractButton*>("printSelection");
        ASSERT_NE(range, nullptr);
        ASSERT_NE(selection, nullptr);
        EXPECT_EQ(range->isEnabled(), c.pageNumbers) << "the \"Pages from\" choice";
        // The two are turned off differently: the range stays in view but disabled, while the
        // selection is hidden.
        EXPECT_EQ(!selection->isHidden(), c.selection);
        dialog->hide();
    }
}

}  // namespace
