// Copying and printing the spectrum page for real: the SVG and PNG that reach the clipboard,
// read back, and the PDF a printer chosen in the print dialog writes, read back with
// poppler's tools.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <vector>

#include "tests/support/CalculatorFixture.h"
#include "tests/support/PdfReadBack.h"

namespace {

// What a picture's SVG holds: its frame, its texts, and its lines by stroke colour.
struct SvgContent {
    QRectF viewBox;
    std::vector<std::string> texts;
    int blueLines = 0;
    int otherLines = 0;
    bool wellFormed = false;
};

SvgContent ReadSvg(const std::string& svg) {
    SvgContent content;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    std::vector<QString> strokes;  // of the enclosing groups
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == u"svg") {
                const QStringList box = attributes.value("viewBox").toString().split(' ');
                if (box.size() == 4) {
                    content.viewBox = QRectF(box[0].toDouble(), box[1].toDouble(),
                                             box[2].toDouble(), box[3].toDouble());
                }
            }
            QString stroke = strokes.empty() ? QString() : strokes.back();
            if (attributes.hasAttribute("stroke")) {
                stroke = attributes.value("stroke").toString();
            }
            strokes.push_back(stroke);
            if (xml.name() == u"text") {
                content.texts.push_back(xml.readElementText().toStdString());
                strokes.pop_back();  // readElementText consumed the end element
            } else if (xml.name() == u"polyline" || xml.name() == u"line" ||
                       xml.name() == u"path") {
                (stroke == "#0000ff" ? content.blueLines : content.otherLines) += 1;
            }
        } else if (xml.isEndElement()) {
            strokes.pop_back();
        }
    }
    content.wellFormed = !xml.hasError();
    return content;
}

class CopyAndPrint : public CalculatorFixture {
protected:
    QTemporaryDir dir;
};

TEST_F(CopyAndPrint, CopySpecPutsTheSvgPageAndItsPngOnTheClipboard) {
    Calculate("(Cl)2");
    dlg.OnCopySpec();
    ASSERT_TRUE(user.clipboardPicture.has_value());

    const SvgContent svg = ReadSvg(user.clipboardPicture->svg);
    ASSERT_TRUE(svg.wellFormed);
    // Title, pattern lines, result lines, scale, m/z, labels of 69, 71, 73, base peak.
    ASSERT_EQ(svg.texts.size(), 1u + 3u + 5u + 11u + 1u + 3u + 1u);
    EXPECT_EQ(svg.texts[0], "Isotope Model for : (Cl)2");  // the formula as typed
    EXPECT_EQ(svg.texts[1].find("69.937705"), 4u);         // the pattern lines
    EXPECT_EQ(svg.texts[3].find("73.931805"), 4u);
    EXPECT_EQ(svg.texts[4], "Isotope Pattern for : Cl2");  // the result lines
    EXPECT_NE(std::find(svg.texts.begin(), svg.texts.end(), "69.9377"), svg.texts.end());
    EXPECT_NE(std::find(svg.texts.begin(), svg.texts.end(), "m/z"), svg.texts.end());
    EXPECT_EQ(svg.blueLines, 3);  // one stick per row
    EXPECT_GT(svg.otherLines, 2 + 11 + 20);

    // Laid out on the screen: the picture spans about the screen's width and height.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_GT(svg.viewBox.width(), 0.9 * screen.width());
    EXPECT_LE(svg.viewBox.width(), screen.width());
    EXPECT_GT(svg.viewBox.height(), 0.9 * screen.height());
    EXPECT_LE(svg.viewBox.bottom(), screen.height() + 1);

    // The same page in pixels, with its blue sticks.
    const QByteArray pngBytes = QByteArray::fromStdString(user.clipboardPicture->png);
    const QImage png = QImage::fromData(pngBytes, "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), svg.viewBox.size().toSize());
    int bluePixels = 0;
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            bluePixels += png.pixel(x, y) == qRgb(0, 0, 255) ? 1 : 0;
        }
    }
    EXPECT_GT(bluePixels, svg.viewBox.height() / 2);  // at least the full stick
}

// A title too long for the page is cut at its edge: the picture keeps the page's size.
TEST_F(CopyAndPrint, LongTitleIsCutAtThePageEdge) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    for (const size_t blanks : {2000u, 100000u}) {
        SCOPED_TRACE(blanks);
        Calculate("C6H6" + std::string(blanks, ' '));
        dlg.OnCopySpec();
        ASSERT_TRUE(user.clipboardPicture.has_value());
        const SvgContent svg = ReadSvg(user.clipboardPicture->svg);
        EXPECT_EQ(svg.viewBox.left(), 0);
        EXPECT_EQ(svg.viewBox.width(), screen.width());
        EXPECT_GT(svg.viewBox.height(), 0.9 * screen.height());
        EXPECT_LE(svg.viewBox.bottom(), screen.height());
        const QImage png =
            QImage::fromData(QByteArray::fromStdString(user.clipboardPicture->png), "PNG");
        EXPECT_EQ(png.size(), svg.viewBox.size().toSize());
    }
}

TEST_F(CopyAndPrint, ABusyClipboardIsIgnored) {
    Calculate("C6H6");
    user.clipboardBusy = true;
    dlg.OnCopySpec();
    EXPECT_FALSE(user.clipboardPicture.has_value());
    EXPECT_TRUE(user.messages.empty());
}

// An empty list gives an empty picture, still a well-formed one.
TEST_F(CopyAndPrint, EmptyListGivesAnEmptyPicture) {
    Calculate("(C0)");
    dlg.OnCopySpec();
    ASSERT_TRUE(user.clipboardPicture.has_value());
    const SvgContent svg = ReadSvg(user.clipboardPicture->svg);
    EXPECT_TRUE(svg.wellFormed);
    EXPECT_TRUE(svg.texts.empty());
    EXPECT_EQ(svg.blueLines + svg.otherLines, 0);
    EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(user.clipboardPicture->png)).isNull());
}

TEST_F(CopyAndPrint, PrintWritesOnePageNamedTest) {
    Calculate("C6H6");
    const QString pdf = dir.filePath("spectrum.pdf");
    user.printPath = pdf.toStdString();
    dlg.OnPrint();

    ASSERT_EQ(user.printRequests.size(), 1u);
    const PrintDialogRequest& request = user.printRequests[0];
    EXPECT_EQ(request.minPage, 1);
    EXPECT_EQ(request.maxPage, 1);
    EXPECT_EQ(request.fromPage, 1);
    EXPECT_EQ(request.toPage, 1);

    const std::string info = ToolOutput("pdfinfo", {pdf});
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           test\n"), std::string::npos) << info;
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Isotope Model for : C6H6"), std::string::npos) << text;
    EXPECT_NE(text.find("78.0469"), std::string::npos);
    EXPECT_NE(text.find("Monoisotopic Mwt :"), std::string::npos);
    EXPECT_NE(text.find("m/z"), std::string::npos);
}

TEST_F(CopyAndPrint, CancelledPrintDialogPrintsNothing) {
    Calculate("C6H6");
    dlg.OnPrint();
    EXPECT_EQ(user.printRequests.size(), 1u);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(user.messages.empty());
}

}  // namespace
