// The drawing contexts: the state every context keeps, measuring on an attribute context,
// the picture's frame and playback, the painter's text placement, texts in rectangles, fills
// and fonts, and a printer context used for one document after another.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstring>

#include "platform/CMetaFileDC.h"
#include "platform/CPrinterDC.h"
#include "platform/CRecordingDC.h"
#include "platform/QtPaintContext.h"
#include "tests/support/PdfReadBack.h"

namespace {

TEST(DrawingContext, FreshStateAndPenSelection) {
    CRecordingDC dc;
    EXPECT_EQ(dc.GetTextAlign(), TA_LEFT | TA_TOP);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.CurrentPen(), CPen(PS_SOLID, 1, RGB(0, 0, 0)));
    EXPECT_EQ(dc.SetTextAlign(TA_CENTER), TA_LEFT | TA_TOP);
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);

    CPen blue(PS_SOLID, 2, RGB(0, 0, 255));
    CPen red(PS_SOLID, 3, RGB(255, 0, 0));
    CPen* pStock = dc.SelectObject(&blue);
    ASSERT_NE(pStock, nullptr);
    EXPECT_EQ(dc.SelectObject(&red), &blue);
    EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);  // selects nothing
    EXPECT_EQ(dc.CurrentPen(), red);
    dc.MoveTo(1, 2);
    dc.LineTo(3, 4);
    EXPECT_EQ(dc.SelectObject(pStock), &red);
    EXPECT_EQ(dc.CurrentPen(), CPen());

    const std::vector<DrawRecord>& records = dc.Records();
    ASSERT_EQ(records.size(), 5u);  // pen, pen, move, line, pen
    EXPECT_EQ(records[3].kind, DrawRecord::Kind::Line);
    EXPECT_EQ(records[3].from, (CPoint{1, 2}));
    EXPECT_EQ(records[3].at, (CPoint{3, 4}));
    EXPECT_EQ(records[3].pen, red);
}

// Measuring comes from the attribute context once one is set; drawing stays on the output.
TEST(DrawingContext, AttributeContextMeasures) {
    CRecordingDC output;  // 8 by 16 a character, 800 x 600
    RecordingMetrics wide;
    wide.charWidth = 10;
    wide.textHeight = 20;
    wide.horzRes = 1920;
    CRecordingDC attribute(wide);
    EXPECT_EQ(output.GetTextExtent("dddd"), (CSize{32, 16}));
    output.SetAttribDC(&attribute);
    EXPECT_EQ(output.GetTextExtent("dddd"), (CSize{40, 20}));
    EXPECT_EQ(output.GetDeviceCaps(HORZRES), 1920);
    output.TextOut(5, 6, "x");
    EXPECT_EQ(output.Records().size(), 1u);
    EXPECT_TRUE(attribute.Records().empty());
    output.SetAttribDC(nullptr);
    EXPECT_EQ(output.GetDeviceCaps(HORZRES), 800);
}

// The records played on another context give that context the same primitives.
TEST(DrawingContext, PlayRecordsRepeatsTheDrawing) {
    CRecordingDC first;
    CPen pen(PS_SOLID, 4, RGB(1, 2, 3));
    first.SetBkMode(TRANSPARENT);
    first.SetTextAlign(TA_RIGHT);
    CPen* pOld = first.SelectObject(&pen);
    first.MoveTo(10, 10);
    first.LineTo(20, 30);
    first.TextOut(7, 8, "text");
    first.SelectObject(pOld);

    CRecordingDC second;
    PlayRecords(first.Records(), second);
    const auto lineOf = [](const CRecordingDC& dc) {
        for (const DrawRecord& record : dc.Records()) {
            if (record.kind == DrawRecord::Kind::Line) {
                return record;
            }
        }
        return DrawRecord{};
    };
    EXPECT_EQ(lineOf(second).from, (CPoint{10, 10}));
    EXPECT_EQ(lineOf(second).at, (CPoint{20, 30}));
    EXPECT_EQ(lineOf(second).pen, pen);
    const DrawRecord& text = second.Records()[second.Records().size() - 3];
    EXPECT_EQ(text.text, "text");
    EXPECT_EQ(text.align, TA_RIGHT);
    EXPECT_EQ(text.bkMode, TRANSPARENT);
    // The player's own settings are put back.
    EXPECT_EQ(second.GetBkMode(), OPAQUE);
    EXPECT_EQ(second.GetTextAlign(), TA_LEFT);
    EXPECT_EQ(second.CurrentPen(), CPen());
}

// A picture is framed to what was drawn on it, measured on its reference.
TEST(DrawingContext, PictureFrameIsTheExtentOfTheDrawing) {
    CRecordingDC reference;  // 8 by 16 a character, 96 dpi
    CMetaFileDC picture;
    picture.CreateEnhanced(&reference, "whatever");
    EXPECT_EQ(picture.GetTextExtent("abc"), (CSize{24, 16}));
    EXPECT_EQ(picture.GetDeviceCaps(HORZRES), 800);
    picture.SetTextAlign(TA_CENTER);
    picture.TextOut(100, 50, "abcd");  // 32 wide: 84 to 116, 50 to 66
    picture.MoveTo(90, 200);
    picture.LineTo(90, 100);  // 1 wide: one unit of slack each side
    const EnhancedPicture result = picture.CloseEnhanced();
    EXPECT_NE(result.svg.find("viewBox=\"84 50 32 151\""), std::string::npos) << result.svg;
    EXPECT_NE(result.svg.find("<desc>whatever</desc>"), std::string::npos);
    const QImage png = QImage::fromData(QByteArray::fromStdString(result.png), "PNG");
    EXPECT_EQ(png.size(), QSize(32, 151));
    EXPECT_EQ(png.pixel(90 - 84, 150 - 50), qRgb(0, 0, 0));  // the line, shifted into the frame
}

// On a painter, y is the top of the text and a centred text straddles x; an opaque text
// clears its box to white first.
TEST(DrawingContext, PainterPlacesTexts) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    QtPaintContext dc(painter);
    const CSize extent = dc.GetTextExtent("MMMM");
    ASSERT_GT(extent.cx, 0);
    dc.SetTextAlign(TA_CENTER);
    dc.TextOut(100, 20, "MMMM");  // opaque: the box turns white around the letters
    painter.end();
    const int left = 100 - extent.cx / 2;
    EXPECT_EQ(image.pixel(left, 20), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(left + extent.cx - 1, 20 + extent.cy - 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(left - 1, 20), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(left, 19), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(left + extent.cx, 20), qRgb(255, 0, 0));
    bool black = false;
    for (int y = 20; y < 20 + extent.cy; ++y) {
        for (int x = left; x < left + extent.cx; ++x) {
            black = black || qGray(image.pixel(x, y)) < 64;
        }
    }
    EXPECT_TRUE(black);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 200);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 100);
}

// The caller keeps a printer context and prints on it again: each document its own job,
// whose file replaces the one there only when the document is complete.
TEST(DrawingContext, PrinterContextPrintsOneDocumentAfterAnother) {
    QTemporaryDir dir;
    const QString path = dir.filePath("printed.pdf");
    const auto contents = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    const std::unique_ptr<CPrinterDC> printer = CPrinterDC::CreatePdf(path.toStdString());
    // In the printer's units: at 1200 dpi an A4 or Letter page is thousands wide.
    EXPECT_EQ(printer->GetDeviceCaps(LOGPIXELSY), 1200);
    EXPECT_GT(printer->GetDeviceCaps(HORZRES), 8000);
    EXPECT_GT(printer->GetTextExtent("dddd").cy, 100);

    ASSERT_GT(printer->StartDoc("first"), 0);
    for (int page = 0; page < 2; ++page) {
        EXPECT_GT(printer->StartPage(), 0);
        printer->TextOut(100, 100, "page");
        EXPECT_GT(printer->EndPage(), 0);
    }
    EXPECT_EQ(contents(), "old");
    EXPECT_GT(printer->EndDoc(), 0);
    EXPECT_EQ(PdfPages(path), 2);
    const QByteArray first = contents();

    ASSERT_GT(printer->StartDoc("aborted"), 0);
    EXPECT_GT(printer->StartPage(), 0);
    EXPECT_GT(printer->AbortDoc(), 0);
    EXPECT_EQ(contents(), first);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"printed.pdf"});

    ASSERT_GT(printer->StartDoc("second"), 0);
    EXPECT_GT(printer->StartPage(), 0);
    EXPECT_GT(printer->EndPage(), 0);
    EXPECT_GT(printer->EndDoc(), 0);
    EXPECT_EQ(PdfPages(path), 1);
    EXPECT_LE(printer->EndDoc(), 0);  // no document open
}

TEST(DrawingContext, PrinterThatCannotWriteRefusesTheDocument) {
    const std::unique_ptr<CPrinterDC> printer =
        CPrinterDC::CreatePdf("/nonexistent-folder/printed.pdf");
    EXPECT_LE(printer->StartDoc("test"), 0);
    EXPECT_LE(printer->StartPage(), 0);
}

}  // namespace

namespace {

// Where DrawText places a text of 3 x 8 by 16 units in a 100 by 40 box at (10, 20).
TEST(DrawingContext, DrawTextPlacesAndClipsInItsRectangle) {
    struct Case {
        unsigned format;
        CPoint at;
        bool clipped;
    };
    for (const Case& c : {Case{DT_LEFT | DT_SINGLELINE | DT_VCENTER, {10, 32}, true},
                          Case{DT_CENTER | DT_SINGLELINE | DT_VCENTER, {48, 32}, true},
                          Case{DT_RIGHT | DT_SINGLELINE | DT_BOTTOM, {86, 44}, true},
                          Case{DT_RIGHT | DT_NOCLIP, {86, 20}, false}}) {
        SCOPED_TRACE(c.format);
        CRecordingDC dc;
        EXPECT_EQ(dc.DrawText("abc", {10, 20, 110, 60}, c.format), 16);
        ASSERT_EQ(dc.Records().size(), 1u);
        const DrawRecord& text = dc.Records()[0];
        EXPECT_EQ(text.at, c.at);
        EXPECT_EQ(text.clipped, c.clipped);
        if (c.clipped) {
            EXPECT_EQ(text.rect, (CRect{10, 20, 110, 60}));
        }
    }
}

TEST(DrawingContext, FillsFramesAndFonts) {
    CRecordingDC dc;
    dc.FillSolidRect({0, 0, 10, 5}, RGB(255, 0, 0));
    dc.FillSolidRect({0, 0, 0, 5}, RGB(255, 0, 0));  // empty: nothing
    dc.FrameRect({0, 0, 10, 5}, RGB(0, 0, 0));
    std::vector<CRect> fills;
    for (const DrawRecord& record : dc.Records()) {
        ASSERT_EQ(record.kind, DrawRecord::Kind::Fill);
        fills.push_back(record.rect);
    }
    EXPECT_EQ(fills,
              (std::vector<CRect>{
                  {0, 0, 10, 5}, {0, 0, 10, 1}, {0, 4, 10, 5}, {0, 1, 1, 4}, {9, 1, 10, 4}}));

    dc.Clear();
    CFont never;
    EXPECT_EQ(dc.SelectObject(&never), nullptr) << "a font never created selects nothing";
    LOGFONT description;
    description.lfHeight = -14;
    SetFaceName(description, std::string(40, 'f'));
    EXPECT_EQ(std::strlen(description.lfFaceName), 31u) << "cut to its field";
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(description));
    CFont* pStock = dc.SelectObject(&font);
    ASSERT_NE(pStock, nullptr);
    EXPECT_EQ(dc.CurrentFont(), font);
    EXPECT_EQ(dc.SelectObject(pStock), &font);
    EXPECT_FALSE(dc.CurrentFont().IsCreated()) << "the device's own font again";
    ASSERT_EQ(dc.Records().size(), 2u);
    EXPECT_EQ(dc.Records()[0].font, font);
    EXPECT_FALSE(dc.Records()[1].font.IsCreated());
}

// On a real printer a cell height is met in the printer's units, and texts grow with it.
TEST(DrawingContext, PrinterFontsHaveTheirCellHeight) {
    QTemporaryDir dir;
    const std::unique_ptr<CPrinterDC> printer =
        CPrinterDC::CreatePdf(dir.filePath("fonts.pdf").toStdString());
    const int stockHeight = printer->GetTextExtent("X").cy;
    int lastWidth = 0;
    for (const int height : {150, 300, 600}) {
        LOGFONT description;
        description.lfHeight = height;
        description.lfWeight = FW_NORMAL;
        SetFaceName(description, "DejaVu Sans");
        CFont font;
        font.CreateFontIndirect(description);
        CFont* pOld = printer->SelectObject(&font);
        const CSize extent = printer->GetTextExtent("X");
        EXPECT_NEAR(extent.cy, height, 2);
        EXPECT_GT(extent.cx, lastWidth);
        lastWidth = extent.cx;
        printer->SelectObject(pOld);
    }
    EXPECT_EQ(printer->GetTextExtent("X").cy, stockHeight);
}

}  // namespace
