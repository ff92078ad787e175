// The print setup dialog with real widgets offscreen and a real settings file: its defaults,
// OK and Cancel, the landscape sample, the fonts and their keys, and the sample's drawing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>

#include "app/CCalculatorDlg.h"
#include "platform/CRecordingDC.h"
#include "platform/DialogWidget.h"
#include "report/PrintList_Setup.h"
#include "res/resource.h"
#include "tests/report/PrinterFlags.h"
#include "tests/support/RecordingUserServices.h"
#include "tests/support/TestApp.h"

namespace {

// The nine boxes in template order, with their captions as the resources have them.
struct Box {
    int id;
    const char* caption;
    const char* key;
};
constexpr Box kBoxes[] = {
    {IDC_CHECKPH, "Print Header", "CheckPH"},
    {IDC_CHECKPF, "Print Footer", "CheckPF"},
    {IDC_CHECKCS, "Print column seperator", "CheckCS"},
    {IDC_CHECKLS, "Print line seperator", "CheckLS"},
    {IDC_CHECKRC, "Resize columns", "CheckRC"},
    {IDC_CHECKTC, "Truncate Columns", "CheckTC"},
    {IDC_CHECKPL, "Print in Landscape", "CheckPL"},
    {IDC_CHECKPHR, "Print Header Bkgd (red)", "CheckPHR"},
    {IDC_CHECKPFR, "Print Footer Bkgd (Red)", "CheckPFR"},
};

class PrintSetup : public ::testing::Test {
protected:
    // Starts something that runs a modal dialog, and acts on the dialog's window once it is
    // up; a dialog still open after ten seconds is cancelled, so a failed step cannot hang.
    void WithModal(const std::function<void()>& start, const std::function<void()>& act) {
        window = nullptr;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* modal = dynamic_cast<DialogWidget*>(QApplication::activeModalWidget());
            if (modal && modal->isVisible()) {
                poll.stop();
                window = modal;
                act();
            }
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            if (window) {
                window->End(IDCANCEL);
            }
        });
        watchdog.start(10000);
        poll.start(0);
        start();
    }

    template <class Widget>
    Widget* Control(int id) {
        return dynamic_cast<Widget*>(window->Control(id));
    }
    void Click(int id) { QTest::mouseClick(Control<QAbstractButton>(id), Qt::LeftButton); }

    QVariant Stored(const char* key) {
        return QSettings(QString::fromStdString(app.IniPath()), QSettings::IniFormat)
            .value(QString("Spectrum Globals/") + key);
    }
    // As text, the way the program itself writes every value.
    void Store(const char* key, const QString& value) {
        QSettings(QString::fromStdString(app.IniPath()), QSettings::IniFormat)
            .setValue(QString("Spectrum Globals/") + key, value);
    }

    int Orientation() const { return dlg.m_printer.m_hDevMode->dmOrientation; }

    TestApp app;
    RecordingUserServices user;
    CCalculatorDlg dlg;
    DialogWidget* window = nullptr;
};

TEST_F(PrintSetup, FirstStartLoadsTheStartUpDefaults) {
    dlg.InitListPrinter();
    const CListPrinter& printer = dlg.m_printer;
    EXPECT_EQ(printer.m_hwndList, &dlg.m_listResults);
    EXPECT_EQ(printer.m_pHeaderLines, &dlg.m_listText);
    EXPECT_EQ(PrinterFlags(printer), (std::vector<int>{0, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(printer.m_hDevMode->dmFields, DM_ORIENTATION);
    EXPECT_EQ(Orientation(), DMORIENT_PORTRAIT);
    for (const char* face :
         {printer.m_szHeaderFace, printer.m_szFooterFace, printer.m_szListFace}) {
        EXPECT_STREQ(face, "Times New Roman");
    }
    EXPECT_EQ(printer.m_nHeaderPointSize, 12);
    EXPECT_EQ(printer.m_nFooterPointSize, 10);
    EXPECT_EQ(printer.m_nListPointSize, 10);
    EXPECT_EQ(printer.m_crHeaderBkgd, 255u);
    EXPECT_EQ(printer.m_crFooterBkgd, 255u);
}

// The dialog's own defaults differ: OK at once turns resize, line separators and landscape
// on, and every size becomes 12.
TEST_F(PrintSetup, OkAtOnceTakesTheDialogsDefaults) {
    dlg.InitListPrinter();
    QImage sampleWithHeader;
    QImage sampleWithoutHeader;
    WithModal([&] { dlg.OnPrintSetup(); },
              [&] {
                  EXPECT_EQ(window->windowTitle(), "Print Setup");
                  for (const Box& box : kBoxes) {
                      SCOPED_TRACE(box.caption);
                      QCheckBox* check = Control<QCheckBox>(box.id);
                      ASSERT_NE(check, nullptr);
                      EXPECT_EQ(check->text(), box.caption);
                      EXPECT_EQ(check->isChecked(),
                                box.id != IDC_CHECKPHR && box.id != IDC_CHECKPFR);
                  }
                  // The live sample changes with the header option, and back.
                  const QRect sample = Control<QGroupBox>(IDC_SAMPLE)->geometry();
                  sampleWithHeader = window->grab(sample).toImage();
                  Click(IDC_CHECKPH);
                  sampleWithoutHeader = window->grab(sample).toImage();
                  Click(IDC_CHECKPH);
                  EXPECT_EQ(window->grab(sample).toImage(), sampleWithHeader);
                  Click(IDOK);
              });
    EXPECT_NE(sampleWithHeader, sampleWithoutHeader);
    const CListPrinter& printer = dlg.m_printer;
    EXPECT_EQ(printer.m_bResizeColumns, 1);
    EXPECT_EQ(printer.m_bLineSeparator, 1);
    EXPECT_EQ(Orientation(), DMORIENT_LANDSCAPE);
    EXPECT_EQ(printer.m_bPrintHeader, 1);
    EXPECT_EQ(printer.m_bHeaderBkgdRed, 0);
    EXPECT_EQ(printer.m_nHeaderPointSize, 12);
    EXPECT_EQ(printer.m_nFooterPointSize, 12);
    EXPECT_EQ(printer.m_nListPointSize, 12);
    EXPECT_STREQ(printer.m_szListFace, "Times New Roman");
    for (const Box& box : kBoxes) {
        EXPECT_EQ(Stored(box.key).toInt(), box.id != IDC_CHECKPHR && box.id != IDC_CHECKPFR)
            << box.key;
    }
}

// Cancel stores the options whose handlers toggled them, and the others as they were; the
// printer keeps its settings until the next start.
TEST_F(PrintSetup, CancelAfterTogglesStoresTheToggledOptions) {
    dlg.InitListPrinter();
    WithModal([&] { dlg.OnPrintSetup(); },
              [&] {
                  Click(IDC_CHECKPH);   // a handler toggles the field
                  Click(IDC_CHECKLS);   // so does this one
                  Click(IDC_CHECKRC);   // no handler: the box alone changes
                  Click(IDC_CHECKPHR);  // neither
                  Click(IDCANCEL);
              });
    EXPECT_EQ(Stored("CheckPH").toInt(), 0);
    EXPECT_EQ(Stored("CheckLS").toInt(), 0);
    EXPECT_EQ(Stored("CheckRC").toInt(), 1);
    EXPECT_EQ(Stored("CheckPHR").toInt(), 0);
    EXPECT_EQ(Stored("CheckPL").toInt(), 1);
    EXPECT_EQ(dlg.m_printer.m_bPrintHeader, 1) << "unchanged in this run";
    EXPECT_EQ(Orientation(), DMORIENT_PORTRAIT);

    CCalculatorDlg next;
    next.InitListPrinter();
    EXPECT_EQ(next.m_printer.m_bPrintHeader, 0);
    EXPECT_EQ(next.m_printer.m_bLineSeparator, 0);
    EXPECT_EQ(next.m_printer.m_hDevMode->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(PrintList_Setup(nullptr).m_bPrintHeader, 0) << "the box opens unchecked";
}

// Whatever is stored, the first click changes the box from its laid-out size.
TEST_F(PrintSetup, LandscapeTwiceRestoresTheSampleBox) {
    for (const int stored : {1, 0}) {
        SCOPED_TRACE(stored);
        Store("CheckPL", QString::number(stored));
        PrintList_Setup setup(&dlg);
        const int change = stored ? -10 : 10;  // narrower for portrait, wider for landscape
        WithModal([&] { setup.DoModal(); },
                  [&] {
                      QWidget* box = Control<QGroupBox>(IDC_SAMPLE);
                      const QRect laidOut = box->geometry();
                      EXPECT_EQ(setup.m_rcSample,
                                (CRect{laidOut.left(), laidOut.top(), laidOut.right() + 1,
                                       laidOut.bottom() + 1}));
                      Click(IDC_CHECKPL);
                      EXPECT_EQ(box->geometry(), laidOut.adjusted(-change, 0, change, 0));
                      EXPECT_EQ(setup.m_rcSample.Width(), laidOut.width() + 2 * change);
                      Click(IDC_CHECKPL);
                      EXPECT_EQ(box->geometry(), laidOut);
                      Click(IDOK);
                  });
        EXPECT_EQ(Stored("CheckPL").toInt(), stored);
    }
}

// A chosen font is stored at once, its size in whole points; OK hands it to the printer.
TEST_F(PrintSetup, ChosenFontIsStoredAtOnceInWholePoints) {
    dlg.InitListPrinter();
    Store("MIHeader Font Face", "Liberation Serif");
    Store("MIHeader Font height", "-13");
    ChosenFont answer;
    SetFaceName(answer.font, "DejaVu Sans");
    answer.font.lfHeight = -14;
    answer.font.lfWeight = FW_BOLD;
    answer.pointSizeTenths = 105;
    WithModal([&] { dlg.OnPrintSetup(); },
              [&] {
                  user.fontAnswer = answer;
                  Click(IDC_HEADERFONT);
                  EXPECT_EQ(Stored("MIHeader Font Face").toString(), "DejaVu Sans");
                  EXPECT_EQ(Stored("MIHeader Font height").toInt(), -14);
                  EXPECT_EQ(Stored("MIHeader Font pointsize").toInt(), 10);
                  user.fontAnswer.reset();
                  Click(IDC_FOOTERFONT);  // cancelled
                  Click(IDOK);
              });
    ASSERT_EQ(user.fontRequests.size(), 2u);
    EXPECT_STREQ(user.fontRequests[0].lfFaceName, "Liberation Serif");
    EXPECT_EQ(user.fontRequests[0].lfHeight, -13);
    EXPECT_EQ(user.fontRequests[0].lfWeight, GetSystemFont().lfWeight)
        << "the rest from the system font";
    EXPECT_STREQ(user.fontRequests[1].lfFaceName, "Times New Roman");
    EXPECT_EQ(user.fontRequests[1].lfHeight, 12);
    EXPECT_FALSE(Stored("MIFooter Font Face").isValid());

    EXPECT_STREQ(dlg.m_printer.m_szHeaderFace, "DejaVu Sans");
    EXPECT_EQ(dlg.m_printer.m_nHeaderPointSize, 10);
    EXPECT_EQ(dlg.m_printer.m_nFooterPointSize, 12);
    EXPECT_STREQ(dlg.m_printer.m_szFooterFace, "Times New Roman");
}

TEST_F(PrintSetup, LongStoredFaceIsCutToTheFontRecord) {
    Store("MIList Font Face", QString(40, 'x'));
    PrintList_Setup setup(nullptr);
    setup.OnInitDialog();  // without a window: the fonts are read all the same
    EXPECT_EQ(std::strlen(setup.m_lfList.lfFaceName), 31u);
}

// Stored sizes and faces the program never writes are read as the defaults, at start-up and
// by the dialog; the extremes it can write are kept.
TEST_F(PrintSetup, StoredValuesOutOfRangeAreReadAsTheDefaults) {
    const std::string longest(254, 'f');
    struct Case {
        QString pointSize, height, face;
        int loadedSize, loadedHeight;
        std::string loadedFace;
    };
    const Case cases[] = {
        {"2147483647", "2147483647", QString(5000, 'x'), 12, 12, "Times New Roman"},
        {"-2147483647", "-2147483648", QString(255, 'x'), 12, 12, "Times New Roman"},
        {"0", "16385", "DejaVu Sans", 12, 12, "DejaVu Sans"},
        {"1638", "-16384", QString::fromStdString(longest), 1638, -16384, longest},
        {"1", "16384", "DejaVu Serif", 1, 16384, "DejaVu Serif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointSize.toStdString() + " " + c.height.toStdString());
        Store("MIHeader Font pointsize", c.pointSize);
        Store("MIHeader Font height", c.height);
        Store("MIHeader Font Face", c.face);
        dlg.InitListPrinter();
        EXPECT_EQ(dlg.m_printer.m_nHeaderPointSize, c.loadedSize);
        EXPECT_EQ(dlg.m_printer.m_szHeaderFace, c.loadedFace);
        PrintList_Setup setup(nullptr);
        setup.OnInitDialog();  // without a window: the fonts are read all the same
        EXPECT_EQ(setup.m_lfHeader.lfHeight, c.loadedHeight);
        EXPECT_EQ(setup.m_lfHeader.lfFaceName, c.loadedFace.substr(0, 31));
    }
}

// The sample on a recording context: which texts and lines, where, in which font.
TEST(PrintSetupSample, DrawsWhatTheOptionsAsk) {
    TestApp app;
    struct Case {
        int header, footer, columns, lines;
        std::vector<std::string> texts;  // "x,y font-height text"
        int lineCount;
    };
    const Case cases[] = {
        {1,
         1,
         1,
         1,
         {"110,30 11 Elemental Composition", "110,40 11 Possible Comp",
          "110,151 12 Page :          1/1/2005", "110,91 13 | C6H6 | 200 | 0.11111 |"},
         2},
        {0, 0, 0, 0, {"110,91 13  C6H6  200  0.11111 "}, 0},
        {0, 1, 0, 1, {"110,151 12 Page :          1/1/2005", "110,91 13  C6H6  200  0.11111 "}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.front());
        PrintList_Setup setup(nullptr);
        setup.m_rcSample = {10, 20, 211, 161};  // halves drop the remainder: centre 110, 90
        setup.m_lfHeader.lfHeight = 11;
        setup.m_lfFooter.lfHeight = 12;
        setup.m_lfList.lfHeight = 13;
        setup.m_bPrintHeader = c.header;
        setup.m_bPrintFooter = c.footer;
        setup.m_bColumnSeparator = c.columns;
        setup.m_bLineSeparator = c.lines;
        CRecordingDC dc;
        setup.DrawSample(&dc);

        std::vector<std::string> texts;
        std::vector<std::string> lines;
        LOGFONT font;
        for (const DrawRecord& record : dc.Records()) {
            if (record.kind == DrawRecord::Kind::Font) {
                font = {};
                record.font.GetLogFont(&font);
            } else if (record.kind == DrawRecord::Kind::Text) {
                texts.push_back(std::to_string(record.at.x) + "," + std::to_string(record.at.y) +
                                " " + std::to_string(font.lfHeight) + " " + record.text);
                EXPECT_EQ(record.bkMode, TRANSPARENT);
                const unsigned vertical = record.text.rfind("Page", 0) == 0 ? TA_BOTTOM : TA_TOP;
                EXPECT_EQ(record.align, TA_CENTER | vertical);
            } else if (record.kind == DrawRecord::Kind::Line) {
                EXPECT_EQ(record.pen, CPen(PS_SOLID, 2, RGB(0, 0, 0)));
                lines.push_back(std::to_string(record.from.x) + "," +
                                std::to_string(record.from.y) + "-" + std::to_string(record.at.x) +
                                "," + std::to_string(record.at.y));
            }
        }
        EXPECT_EQ(texts, c.texts);
        const std::vector<std::string> twoLines = {"15,90-206,90", "15,120-206,120"};
        EXPECT_EQ(lines, c.lineCount ? twoLines : std::vector<std::string>{});
        // The context is left as it was found.
        EXPECT_EQ(dc.GetTextAlign(), TA_LEFT | TA_TOP);
        EXPECT_EQ(dc.GetBkMode(), OPAQUE);
        EXPECT_EQ(dc.CurrentPen(), CPen());
        EXPECT_FALSE(dc.CurrentFont().IsCreated());
    }
}

}  // namespace
