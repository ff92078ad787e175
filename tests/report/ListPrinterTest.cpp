// The table printer for real: Print Table on PDF printers, read back with poppler's tools,
// and the printer's measuring helpers.
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/CClientDC.h"
#include "platform/CRecordingDC.h"
#include "tests/report/PrinterFlags.h"
#include "tests/support/CalculatorFixture.h"
#include "tests/support/PdfReadBack.h"

namespace {

// Day first, zero-padded, with two spaces before the time: 5 March 2024, 7:08:09 becomes
// "05/03/2024  07:08:09". Comparisons with a page's text squeeze it first, and its first ten
// characters are the date alone.
std::string DateText(const SYSTEMTIME& time) {
    char text[64];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d  %02d:%02d:%02d", time.wDay, time.wMonth,
                  time.wYear, time.wHour, time.wMinute, time.wSecond);
    return text;
}

// Reads the fields as UTC, so the result compares directly with currentDateTimeUtc; fractions of a
// second are lost.
QDateTime AsDateTime(const SYSTEMTIME& time) {
    return QDateTime(QDate(time.wYear, time.wMonth, time.wDay),
                     QTime(time.wHour, time.wMinute, time.wSecond), Qt::UTC);
}

// Adds a temporary folder for the PDFs to the calculator fixture. A test calls Prepare first,
// changes dlg.m_printer if it needs to, prints, and then reads the file back.
class ListPrinting : public CalculatorFixture {
protected:
    // A calculated formula, the printer set up as at start-up, printing to name.pdf.
    QString Prepare(const std::string& formula, const std::string& limit, const char* name) {
        Calculate(formula, limit);
        dlg.InitListPrinter();
        const QString path = dir.filePath(QString(name) + ".pdf");
        // This path is the user's answer to the print dialog; a test that resets it gets a
        // cancelled dialog instead.
        user.printPath = path.toStdString();
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(ListPrinting, PrintTablePrintsHeaderHeadingsRowsAndFooter) {
    const QString pdf = Prepare("C6H6", "0.000001", "benzene");
    // The job's time has whole seconds only: a start at 5.7 s is recorded as 5 s, which would lie
    // before an exact "before". One second of slack covers that.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    dlg.SendCommand(IDC_PRINTTABLE);
    const QDateTime after = QDateTime::currentDateTimeUtc();

    EXPECT_TRUE(user.messages.empty());
    ASSERT_EQ(user.printRequests.size(), 1u);
    const PrintDialogRequest& request = user.printRequests[0];
    EXPECT_FALSE(request.pageNumbers);
    EXPECT_FALSE(request.selection);
    EXPECT_FALSE(request.landscape);
    EXPECT_FALSE(request.returnDefault);

    EXPECT_EQ(PdfPages(pdf), 1);
    // The header's title is also the PDF's document title; the run of spaces is pdfinfo's own
    // padding after its label.
    EXPECT_NE(ToolOutput("pdfinfo", {pdf}).find("Title:           Molecular Weight Listing\n"),
              std::string::npos);
    const std::string text = Squeezed(PdfText(pdf));
    // Makes sure the loop over the header lines below has something to check.
    ASSERT_EQ(dlg.m_listText.GetCount(), 5);
    // From here on "at" carries the place of the last match, and each search starts there, so the
    // finds prove the order on the page as well as the presence. After one miss it is npos, and
    // the later searches fail too.
    size_t at = text.find("Molecular Weight Listing");
    ASSERT_NE(at, std::string::npos) << text;
    for (const std::string& line : dlg.m_listText.Lines()) {  // in order, colons kept
        at = text.find(Squeezed(line), at);
        EXPECT_NE(at, std::string::npos) << line << "\n" << text;
    }
    at = text.find("Mass: Intensity Isotope Pattern", at);
    EXPECT_NE(at, std::string::npos) << text;
    // Mass and intensity are joined by one space because the page's text has been squeezed; the
    // columns' gap on paper does not matter.
    for (int row = 0; row < dlg.m_listResults.GetItemCount(); ++row) {
        at = text.find(
            dlg.m_listResults.GetItemText(row, 0) + " " + dlg.m_listResults.GetItemText(row, 1),
            at);
        EXPECT_NE(at, std::string::npos) << row << "\n" << text;
    }

    // The footer at the bottom: the page number and the UTC time the job started.
    const QDateTime printed = AsDateTime(dlg.m_printer.m_timePrinted);
    EXPECT_GE(printed, before);
    EXPECT_LE(printed, after);
    const std::string date = DateText(dlg.m_printer.m_timePrinted);
    EXPECT_NE(text.find("Page : 1 " + Squeezed(date)), std::string::npos) << text;
    const PdfWords words = ReadPdfWords(pdf);
    ASSERT_NE(words.Find("Page"), nullptr);
    // Word positions are counted from the top of the page, so this asks for the bottom tenth.
    EXPECT_GT(words.Find("Page")->yMin, 0.9 * words.pageHeight);
    EXPECT_EQ(words.Count("Page"), 1) << "no page number in the header with the footer on";
}

// The first print takes the orientation of the page set-up; later ones reuse the printer.
TEST_F(ListPrinting, LaterPrintsReuseTheFirstPrinter) {
    const QString pdf = Prepare("H2O", "0.01", "water");
    // Set before the first print, the orientation travels from the printer's device mode into the
    // dialog's request, checked below.
    dlg.m_printer.SetLandscape(1);
    ASSERT_EQ(dlg.PrintTable(), 1);
    ASSERT_EQ(user.printRequests.size(), 1u);
    EXPECT_TRUE(user.printRequests[0].landscape);

    dlg.m_printer.SetLandscape(0);  // as Print setup would: too late for this printer
    // With the first file gone, the words read below can only come from the second print.
    QFile::remove(pdf);
    ASSERT_EQ(dlg.PrintTable(), 1);
    EXPECT_EQ(user.printRequests.size(), 1u) << "no second dialog";
    const PdfWords words = ReadPdfWords(pdf);
    EXPECT_GT(words.pageWidth, words.pageHeight) << "still landscape";
    EXPECT_NE(words.Find("Listing"), nullptr);
}

TEST_F(ListPrinting, CancelledPrintDialogFails) {
    // No dialog answer means no printer: PrintTable fails, the dialog reports it in one message
    // box, and m_hPrinterDC stays null.
    Prepare("C6H6", "0.000001", "never");
    user.printPath.reset();
    dlg.SendCommand(IDC_PRINTTABLE);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].text, "Failed to Print List Control");
    EXPECT_EQ(user.messages[0].caption, app.App().AppName());
    EXPECT_EQ(user.messages[0].type, MB_OK);
    EXPECT_EQ(dlg.m_printer.m_hPrinterDC, nullptr);
}

TEST_F(ListPrinting, LongListRunsOverPagesWithHeaderHeadingsAndFooterOnEach) {
    const QString pdf = Prepare("Sn20", "0", "tin");
    const int rows = dlg.m_listResults.GetItemCount();
    // Enough rows for the page count below to mean something; a short list would never reach a
    // second page.
    ASSERT_GT(rows, 200);
    ASSERT_EQ(dlg.PrintTable(), 1);

    const int pages = PdfPages(pdf);
    ASSERT_GE(pages, 3);
    const std::string date = Squeezed(DateText(dlg.m_printer.m_timePrinted));
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const std::string text = Squeezed(PdfText(pdf, page));
        // Position 0: the title is the first text on every page, not just somewhere on it.
        EXPECT_EQ(text.find("Molecular Weight Listing"), 0u) << text;
        EXPECT_NE(text.find("Isotope Pattern for : Sn20"), std::string::npos);
        EXPECT_NE(text.find("Mass: Intensity Isotope Pattern"), std::string::npos);
        EXPECT_NE(text.find("Page : " + std::to_string(page) + " " + date), std::string::npos);
    }
    // Every row once, in list order, each page's rows between its headings and its footer.
    const PdfWords words = ReadPdfWords(pdf);
    std::vector<std::string> masses;
    for (const PdfWord& word : words.words) {
        // Masses are picked by place: a word with a decimal point that ends left of the Intensity
        // heading, below the Mass: heading and above the footer of its own page. That leaves out
        // intensities and any numbers in the header lines. The lookups rely on each page having
        // all three words.
        if (word.text.find('.') != std::string::npos &&
            word.xMax < words.Find("Intensity", word.page)->xMin &&
            word.yMin > words.Find("Mass:", word.page)->yMax &&
            word.yMax < words.Find("Page", word.page)->yMin) {
            masses.push_back(word.text);
        }
    }
    // Has to stop the test on a mismatch, since the loop below indexes masses by row.
    ASSERT_EQ(masses.size(), static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        EXPECT_EQ(masses[row], dlg.m_listResults.GetItemText(row, 0));
    }
}

// Without the footer the page number goes top right and the date under the header lines.
TEST_F(ListPrinting, HeaderAndFooterOptions) {
    struct Case {
        int header, footer;
        bool title, pageInHeader, pageInFooter;
    };
    // Header and footer both on is the start-up setting, which the tests above cover; these are
    // the other three combinations.
    for (const Case& c : {Case{1, 0, true, true, false}, Case{0, 1, false, false, true},
                          Case{0, 0, false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.header) + std::to_string(c.footer));
        const QString pdf = Prepare("NaCl", "0.01", c.footer ? "footer" : "nofooter");
        // The options are set after Prepare, because InitListPrinter loads the stored or start-up
        // settings into the printer again.
        dlg.m_printer.m_bPrintHeader = c.header;
        dlg.m_printer.m_bPrintFooter = c.footer;
        // A printer put in place by hand skips the print dialog. It also replaces the one from the
        // case before, which PrintTable would otherwise use again.
        dlg.m_printer.m_hPrinterDC = CPrinterDC::CreatePdf(pdf.toStdString());
        ASSERT_EQ(dlg.PrintTable(), 1);
        const PdfWords words = ReadPdfWords(pdf);
        const PdfWord* title = words.Find("Molecular");
        const PdfWord* page = words.Find("Page");
        const PdfWord* heading = words.Find("Mass:");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(title != nullptr, c.title);
        EXPECT_EQ(page != nullptr, c.pageInHeader || c.pageInFooter);
        // The date alone, without the time: the spaces between them split the two into separate
        // words in the PDF, and Find looks for a single word.
        const std::string day = DateText(dlg.m_printer.m_timePrinted).substr(0, 10);
        const PdfWord* date = words.Find(day);
        EXPECT_EQ(date != nullptr, c.pageInHeader || c.pageInFooter);
        if (c.pageInHeader) {
            // The pointers are used below, so a missing word must end the test here.
            ASSERT_TRUE(title && page && date);
            EXPECT_LT(page->yMin, title->yMin);
            EXPECT_GT(page->xMax, 0.9 * words.pageWidth);
            const PdfWord* lastLine = words.Find("Na");  // the mass percent line
            ASSERT_NE(lastLine, nullptr);
            EXPECT_GT(date->yMin, lastLine->yMax);
            EXPECT_LT(date->yMax, heading->yMin);
            EXPECT_GT(date->xMax, 0.9 * words.pageWidth);
            // The title and the result lines in double height.
            EXPECT_NEAR(title->Height() / date->Height(), 2.0, 0.2);
            EXPECT_NEAR(lastLine->Height() / date->Height(), 2.0, 0.2);
        }
        if (c.pageInFooter) {
            EXPECT_GT(page->yMin, heading->yMax);
            EXPECT_GT(date->yMin, 0.9 * words.pageHeight);
        }
        if (!c.header) {
            EXPECT_LT(heading->yMin, 0.05 * words.pageHeight) << "the table starts at the top";
        }
    }
}

// A list of its own: which columns reach the page by width, truncation and resizing.
TEST_F(ListPrinting, ColumnsByWidthTruncationAndResizing) {
    struct Column {
        const char* title;
        int width;
        std::string cell;
    };
    const std::string wide(150, 'W');  // wider than the page in the list font
    // "Short" fits, "Wide" starts on the page but runs over its edge, and "After" would start
    // beyond it. Truncating drops a column that does not fit whole; without truncating, only a
    // column that starts off the page is dropped.
    const std::vector<Column> edge = {{"Short", 50, "s"}, {"Wide", 50, wide}, {"After", 50, "a"}};
    // A column of width 0 is left out, unless resizing first gives it a width from its contents.
    const std::vector<Column> hidden = {{"One", 50, "1"}, {"Hidden", 0, "2"}, {"Three", 50, "3"}};
    struct Case {
        const std::vector<Column>* columns;
        int truncate, resize;
        std::vector<std::string> printed;
    };
    const Case cases[] = {
        {&edge, 1, 0, {"Short"}},
        {&edge, 0, 0, {"Short", "Wide"}},  // its left edge is on the page
        {&hidden, 1, 0, {"One", "Three"}},
        {&hidden, 1, 1, {"One", "Hidden", "Three"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.truncate) + std::to_string(c.resize) + c.printed[0]);
        CListCtrl list;
        list.ModifyStyle(0, LVS_REPORT);
        for (const Column& column : *c.columns) {
            // The current column count is the next free index, so each column goes in at the end.
            list.InsertColumn(list.GetHeaderItemCount(), column.title, LVCFMT_LEFT, column.width);
        }
        // The row has to exist, with its first cell, before SetItemText can fill the other
        // columns.
        list.InsertItem(0, (*c.columns)[0].cell);
        for (int column = 1; column < list.GetHeaderItemCount(); ++column) {
            list.SetItemText(0, column, (*c.columns)[column].cell);
        }
        CListPrinter printer;
        const QString pdf = dir.filePath("columns.pdf");
        printer.m_hwndList = &list;
        printer.m_hPrinterDC = CPrinterDC::CreatePdf(pdf.toStdString());
        printer.m_bTruncateColumns = c.truncate;
        printer.m_bResizeColumns = c.resize;
        ASSERT_EQ(printer.PrintList(nullptr, "Columns", 0), 1);
        const PdfWords words = ReadPdfWords(pdf);
        std::vector<std::string> printed;
        for (const Column& column : *c.columns) {
            // Each title is one word, as Find needs; the result follows the order of the list, so
            // it shows which columns were printed but not where.
            if (words.Find(column.title)) {
                printed.push_back(column.title);
            }
        }
        EXPECT_EQ(printed, c.printed);
        if (c.resize) {
            // The title is wider than the cell "2", so it sets the width, plus 12 for the padding.
            EXPECT_EQ(list.GetColumnWidth(1), list.GetStringWidth("Hidden") + 12)
                << "the list on screen keeps the new widths";
        }
    }
}

TEST_F(ListPrinting, EmptyListPrintsNothingAndSucceeds) {
    // This formula gives no peaks, so the list has no rows. The user is still asked for a printer,
    // and the job counts as a success without a message.
    const QString pdf = Prepare("(C0)", "0.000001", "empty");
    ASSERT_EQ(dlg.m_listResults.GetItemCount(), 0);
    dlg.SendCommand(IDC_PRINTTABLE);
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(user.printRequests.size(), 1u);
    EXPECT_FALSE(QFile::exists(pdf)) << "not even a blank page";
    // The printer is kept after the job, so its outcome can tell an empty job from a failed one.
    EXPECT_EQ(dlg.m_printer.m_hPrinterDC->LastOutcome(), CPrinterDC::Outcome::NothingToPrint);
}

// A fresh page with no room for one row ends the job as a failure, after that one page.
TEST_F(ListPrinting, NoRoomForARowFails) {
    for (const bool bManyLines : {true, false}) {
        SCOPED_TRACE(bManyLines ? "many header lines" : "a huge header font");
        const QString pdf = Prepare("C6H6", "0.000001", bManyLines ? "lines" : "font");
        // The loop runs only in the first case; the second leaves the header lines alone and
        // enlarges their font instead.
        for (int line = 0; bManyLines && line < 60; ++line) {
            dlg.m_listText.AddString("one more line");
        }
        if (!bManyLines) {
            dlg.m_printer.m_nHeaderPointSize = 500;
        }
        // Without this the second case would print through the first case's printer, into
        // lines.pdf; a null printer brings up the dialog, which answers with the new path.
        dlg.m_printer.m_hPrinterDC.reset();
        user.messages.clear();
        dlg.SendCommand(IDC_PRINTTABLE);
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_EQ(user.messages[0].text, "Failed to Print List Control");
        EXPECT_EQ(PdfPages(pdf), 1);
        EXPECT_EQ(PdfText(pdf).find("100.000000"), std::string::npos) << "no row";
    }
}

// What the constructor alone sets, before InitListPrinter puts the application's fonts, sizes and
// background colours in its place.
TEST(ListPrinter, FreshPrinter) {
    const CListPrinter printer;
    EXPECT_EQ(printer.m_hwndList, nullptr);
    EXPECT_EQ(printer.m_hPrinterDC, nullptr);
    EXPECT_EQ(printer.m_pHeaderLines, nullptr);
    EXPECT_EQ(PrinterFlags(printer), (std::vector<int>{0, 1, 1, 1, 1, 0, 0, 0}));
    for (const char* face :
         {printer.m_szHeaderFace, printer.m_szFooterFace, printer.m_szListFace}) {
        EXPECT_STREQ(face, "Arial");
    }
    EXPECT_EQ(printer.m_nHeaderPointSize, 10);
    EXPECT_EQ(printer.m_nFooterPointSize, 10);
    EXPECT_EQ(printer.m_nListPointSize, 10);
    EXPECT_EQ(printer.m_crHeaderBkgd, RGB(255, 255, 255));
    EXPECT_EQ(printer.m_crFooterBkgd, RGB(255, 255, 255));
    ASSERT_NE(printer.m_hDevMode, nullptr);
    EXPECT_EQ(printer.m_hDevMode->dmSize, sizeof(DEVMODE));
    // No field is marked as set, so the orientation beside it carries no choice yet.
    EXPECT_EQ(printer.m_hDevMode->dmFields, 0u);
    EXPECT_EQ(printer.m_hDevMode->dmOrientation, 0);
}

TEST(ListPrinter, PageSetUpOrientation) {
    CListPrinter printer;
    // Any value but 0 means landscape; the returned 1 is success.
    EXPECT_EQ(printer.SetLandscape(7), 1);
    EXPECT_EQ(printer.m_hDevMode->dmFields, DM_ORIENTATION);
    EXPECT_EQ(printer.m_hDevMode->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(printer.SetLandscape(0), 1);
    EXPECT_EQ(printer.m_hDevMode->dmOrientation, DMORIENT_PORTRAIT);
    printer.AllocDevMode();
    EXPECT_EQ(printer.m_hDevMode->dmFields, 0u) << "a fresh block";
    printer.m_hDevMode.reset();
    // Without a device mode block there is nowhere to keep the orientation: the call returns 0 and
    // does not allocate one.
    EXPECT_EQ(printer.SetLandscape(1), 0);
}

TEST(ListPrinter, MeasuringHelpers) {
    CListPrinter printer;
    // The two helpers signal a missing object differently: -1 without a printer, 0 without a list.
    EXPECT_EQ(printer.ScaleToPrinter(12), -1) << "no printer";
    EXPECT_EQ(printer.GetMaxColumnChars(0), 0) << "no list";

    QTemporaryDir dir;
    printer.m_hPrinterDC = CPrinterDC::CreatePdf(dir.filePath("unused.pdf").toStdString());
    const int screenDpi = CClientDC().GetDeviceCaps(LOGPIXELSY);
    // Scales from screen to printer resolution, 1200 dots an inch for this PDF printer. On a 96
    // dpi screen 12 becomes 12 * 1200 / 96 = 150.
    EXPECT_EQ(printer.ScaleToPrinter(12), 12 * 1200 / screenDpi);
    // Negative heights keep their sign, and the division drops the remainder towards zero: at 96
    // dpi, -87.5 becomes -87.
    EXPECT_EQ(printer.ScaleToPrinter(-7), -7 * 1200 / screenDpi);
    // The plain product, 2000000000 * 1200, does not fit an int; the result is capped at 1048576.
    EXPECT_EQ(printer.ScaleToPrinter(2000000000), 1 << 20) << "held far beyond any page";
    LOGFONT description;
    description.lfHeight = 30;
    CFont font;
    font.CreateFontIndirect(description);
    EXPECT_EQ(printer.GetFontBandHeight(font), 34);

    CListCtrl list;
    printer.m_hwndList = &list;
    // The title has 7 characters with its trailing spaces, fewer than the 9 of "78.046950", so the
    // cell decides. In the next column the 9 of "Intensity" beat the 3 of "100".
    list.InsertColumn(0, "Mass:  ", LVCFMT_LEFT, 40);
    list.InsertColumn(1, "Intensity", LVCFMT_LEFT, 40);
    list.InsertItem(0, "78.046950");
    list.SetItemText(0, 1, "100");
    EXPECT_EQ(printer.GetMaxColumnChars(0), 0) << "not a report view: no header";
    list.ModifyStyle(0, LVS_REPORT);
    EXPECT_EQ(printer.GetMaxColumnChars(0), 9) << "the widest cell";
    EXPECT_EQ(printer.GetMaxColumnChars(1), 9) << "the title";
    // An index past either end gives -1, unlike the 0 for a list without a header.
    EXPECT_EQ(printer.GetMaxColumnChars(2), -1);
    EXPECT_EQ(printer.GetMaxColumnChars(-1), -1);
}

// Column and row rules run in the gaps between the text boxes, over texts that paint no
// background: no rule is under a text, and no text box covers a rule.
TEST(ListPrinter, RulesStayClearOfTheTexts) {
    CListCtrl list;
    list.ModifyStyle(0, LVS_REPORT);
    // One column of each alignment, since each places its text differently within the box.
    list.InsertColumn(0, "Mass", LVCFMT_RIGHT, 40);
    list.InsertColumn(1, "Intensity", LVCFMT_LEFT, 40);
    list.InsertColumn(2, "Bar", LVCFMT_CENTER, 40);
    for (int row = 0; row < 3; ++row) {
        list.InsertItem(row, "78.046950");
        list.SetItemText(row, 1, "100.000000");
        list.SetItemText(row, 2, "**********");
    }
    CListPrinter printer;
    printer.m_bColumnSeparator = 1;
    printer.m_bLineSeparator = 1;
    CRecordingDC dc;  // 8 units a character, 800 wide
    LOGFONT description;
    description.lfHeight = 16;
    CFont font;
    font.CreateFontIndirect(description);
    // "78.046950" has 9 characters, so its column gets 10 * 8 = 80 units; the other two hold 10
    // characters and get 88. The spare 8 units leave room for the gaps where the rules run.
    const std::vector<int> widths{10 * 8, 11 * 8, 11 * 8};  // a character more than the texts
    const std::vector<unsigned> formats{DT_RIGHT, DT_LEFT, DT_CENTER};
    // Both drawing calls return the y where the next band starts, so the headings' result places
    // the first row and each row places the one after it.
    int y =
        printer.DrawColumnHeadings(dc, 0, font, 3, widths, formats, {"Mass", "Intensity", "Bar"});
    for (int row = 0; row < 3; ++row) {
        int newPage = 0;
        y = printer.DrawRow(dc, 800, 600, y, font, &list, row, widths, formats, newPage);
    }

    std::vector<CRect> boxes;
    std::vector<CRect> rules;  // each line as the band its pen covers
    for (const DrawRecord& record : dc.Records()) {
        if (record.kind == DrawRecord::Kind::Text) {
            EXPECT_EQ(record.bkMode, TRANSPARENT) << record.text;
            boxes.push_back(record.rect);
        } else if (record.kind == DrawRecord::Kind::Line) {
            // A pen of width 3 gives half = 1, so a line at x covers x - 1 up to, but not
            // including, x + 2. The + 1 is there because a rectangle's right and bottom edges lie
            // outside it, and min and max allow for lines drawn in either direction. Width 0
            // counts as 1.
            const int half = std::max(1, record.pen.Width()) / 2;
            rules.push_back({std::min(record.from.x, record.at.x) - half,
                             std::min(record.from.y, record.at.y) - half,
                             std::max(record.from.x, record.at.x) + half + 1,
                             std::max(record.from.y, record.at.y) + half + 1});
        }
    }
    // Three headings and three rows of three cells.
    ASSERT_EQ(boxes.size(), 12u);
    // Three columns have two gaps. The headings bring one rule below and two between the columns;
    // each of the three rows brings two column rules and its own row rule, 12 in all.
    ASSERT_EQ(rules.size(), 1u + 2u + 3u * 3u) << "heading rule, column rules, row rules";
    for (const CRect& rule : rules) {
        for (const CRect& box : boxes) {
            // Two rectangles are apart when one ends at or before the start of the other on either
            // axis; sharing an edge is allowed.
            const bool apart = rule.right <= box.left || box.right <= rule.left ||
                               rule.bottom <= box.top || box.bottom <= rule.top;
            EXPECT_TRUE(apart) << "rule " << rule.left << "," << rule.top << "-" << rule.right
                               << "," << rule.bottom << " box " << box.left << "," << box.top << "-"
                               << box.right << "," << box.bottom;
        }
    }
    // The texts still fit their boxes whole.
    for (const DrawRecord& record : dc.Records()) {
        if (record.kind == DrawRecord::Kind::Text) {
            // Keeping clear of the rules must not come from boxes too narrow for their text: at 8
            // units a character, "100.000000" needs 80 units inside its box.
            EXPECT_GE(record.at.x, record.rect.left) << record.text;
            EXPECT_LE(record.at.x + 8 * static_cast<int>(record.text.size()), record.rect.right)
                << record.text;
        }
    }
}

}  // namespace
