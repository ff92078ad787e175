// The dialogs' one-line labels and check boxes on real widgets: each is wide enough for its
// text in the font in use, stays where its template puts it, and breaks no text into lines.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "platform/CDialog.h"
#include "platform/DialogWidget.h"
#include "res/DialogTemplates.h"
#include "res/resource.h"

namespace {

struct Case {
    const DialogTemplate* dialog;
    int id;            // -1: every one-line label and check box of the dialog as it stands
    const char* text;  // set by the program, for a label it fills later
};

const Case kCases[] = {
    {&g_dlgCalculator, IDC_MONOMASS, "Monoisotopic Mwt :  12345678.12345678"},
    {&g_dlgCalculator, IDC_AVGMASS, "Average Mwt        :  12345678.1235"},
    {&g_dlgCalculator, -1, nullptr},
    {&g_dlgAbout, -1, nullptr},
    {&g_dlgPrintSetup, -1, nullptr},
};

TEST(TextFit, LabelsAndCheckBoxesHaveTheRoomTheirTextsNeed) {
    for (const Case& c : kCases) {
        CDialog owner(*c.dialog, nullptr);
        DialogWidget window(owner, nullptr);
        if (c.text) {
            window.SetControlText(c.id, c.text);
        }
        int checked = 0;
        for (const ControlTemplate& control : c.dialog->controls) {
            if (c.id != -1 && control.id != c.id) {
                continue;
            }
            const QString text = c.text ? QString(c.text) : QString(control.text);
            QWidget* widget = nullptr;
            if (control.kind == ControlKind::CheckBox) {
                widget = window.Control(control.id);
            } else if (control.kind == ControlKind::Static && !(control.style & SS_WORDWRAP)) {
                for (QLabel* label : window.findChildren<QLabel*>()) {
                    if (label->text() == text && label->x() == window.UnitsToPixelsX(control.x) &&
                        label->y() == window.UnitsToPixelsY(control.y)) {
                        widget = label;
                    }
                }
                ASSERT_NE(widget, nullptr) << text.toStdString();
                EXPECT_FALSE(static_cast<QLabel*>(widget)->wordWrap()) << text.toStdString();
            } else {
                continue;
            }
            SCOPED_TRACE(text.toStdString());
            ++checked;
            EXPECT_GE(widget->width(), widget->sizeHint().width());
            EXPECT_GE(widget->width(), window.UnitsToPixelsX(control.cx)) << "never narrower";
            EXPECT_EQ(widget->x(), window.UnitsToPixelsX(control.x));
            EXPECT_EQ(widget->height(), window.UnitsToPixelsY(control.cy));
            EXPECT_LE(widget->geometry().right(), window.width());
        }
        EXPECT_GT(checked, 0) << c.dialog->caption;
    }
}

}  // namespace
