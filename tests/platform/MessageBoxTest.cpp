// The real message box keeps room for its caption beside the title bar's buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>

#include "platform/QtMessageBox.h"
#include "platform/WinTypes.h"

namespace {

TEST(MessageBox, IsWideEnoughForItsCaption) {
    for (const char* caption : {"Formula Error", "www.fendrel.org (Tarnwick) ver 3"}) {
        const auto box = MakeMessageBox("Bad Formula", caption, MB_OK);
        box->show();
        const int title = QFontMetrics(QApplication::font()).horizontalAdvance(caption);
        EXPECT_GT(box->width(), title + 50) << caption;
        EXPECT_EQ(box->windowTitle().toStdString(), caption);
        EXPECT_EQ(box->text().toStdString(), "Bad Formula");
        box->hide();
    }
}

}  // namespace
