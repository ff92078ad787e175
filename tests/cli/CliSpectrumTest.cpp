// tarnwick-cli --spectrum: the page of one formula written as SVG, PNG or PDF, read back.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <string>

#include "tests/support/ProcessRun.h"

namespace {

// A file that cannot be opened reads as empty, the same as an empty file, so a test that must tell
// the two apart checks for existence first.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CliSpectrum : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each gets its own empty folder,
    // which is removed with its files when the object is destroyed.
    QTemporaryDir dir;
};

TEST_F(CliSpectrum, WritesTheFileAndStillTheChosenOutput) {
    // The run without --spectrum is the yardstick: the runs below must print these same bytes.
    const ProcessResult copy = RunProgram(TARNWICK_CLI, {"--format", "copy", "F"});
    // The upper-case ending shows that the format is chosen from the file name without regard to
    // case.
    for (const char* name : {"page.svg", "page.PNG", "page.pdf"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(name);
        const ProcessResult run =
            RunProgram(TARNWICK_CLI, {"--format", "copy", "--spectrum", path, "F"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, copy.out);  // standard output as without --spectrum
        // This ends the test at once, as all the reading below needs the three files to be there.
        ASSERT_TRUE(QFile::exists(path));
    }

    // The SVG parses and holds the title and the one stick's label.
    QXmlStreamReader xml(Contents(dir.filePath("page.svg")));
    std::vector<std::string> texts;
    // atEnd() also becomes true after a parse error, so the loop stops on a broken file as well;
    // only the hasError() check below tells the two endings apart.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
            texts.push_back(xml.readElementText().toStdString());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Must stop the test when there is no text, since the next line reads the first entry.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "Isotope Model for : F");
    // The stick's label carries four decimals, so the peak at 18.998403 is looked for as 18.9984.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "18.9984"), texts.end());

    const QImage png = QImage::fromData(Contents(dir.filePath("page.PNG")), "PNG");
    EXPECT_FALSE(png.isNull());
    EXPECT_GT(png.width(), 0);
    EXPECT_GT(png.height(), 0);

    // pdfinfo is a separate program that has to be installed where the tests run.
    const ProcessResult info = RunProgram("pdfinfo", {dir.filePath("page.pdf")});
    EXPECT_EQ(info.status, 0);
    EXPECT_NE(info.out.find("Pages:           1\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Title:           test\n"), std::string::npos) << info.out;
}

// A refused formula writes no file: an earlier one at the path stays as it was.
TEST_F(CliSpectrum, RefusedFormulaLeavesTheOldFile) {
    for (const char* option : {"--spectrum", "--table"}) {
        SCOPED_TRACE(option);
        const QString path = dir.filePath("old.pdf");
        {
            // The inner block closes the file, which puts "old" on the disk before the program
            // starts. It is written anew for each option, so the second round does not depend on
            // the first.
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        const ProcessResult run =
            RunProgram(TARNWICK_CLI, {"--format", "copy", option, path, "Xx"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "Formula Error: Bad Formula\nIgnored: Xx\n");
        EXPECT_EQ(Contents(path), "old");
    }
}

TEST_F(CliSpectrum, UsageErrors) {
    const QString svg = dir.filePath("page.svg");
    // Two formulas, no formula, an unknown ending, no ending at all, and the option without its
    // value: a page needs exactly one formula and a known file type.
    for (const QStringList& args :
         {QStringList{"--spectrum", svg, "F", "Cl2"}, QStringList{"--spectrum", svg},
          QStringList{"--spectrum", dir.filePath("page.txt"), "F"},
          QStringList{"--spectrum", dir.filePath("page"), "F"}, QStringList{"F", "--spectrum"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ProcessResult run = RunProgram(TARNWICK_CLI, args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("Usage: tarnwick-cli"), std::string::npos);
        EXPECT_EQ(run.out, "");
    }
    // Two of the refused command lines named this path, and neither may have created it.
    EXPECT_FALSE(QFile::exists(svg));
}

TEST_F(CliSpectrum, UnwritableFileIsReported) {
    for (const char* name : {"no/such/folder/page.svg", "no/such/folder/page.pdf"}) {
        SCOPED_TRACE(name);
        const ProcessResult run = RunProgram(TARNWICK_CLI, {"--spectrum", dir.filePath(name), "F"});
        // Status 3 stands for output that could not be written, apart from 1 for a refused formula
        // and 2 for wrong usage.
        EXPECT_EQ(run.status, 3);
        EXPECT_NE(run.err.find("cannot write"), std::string::npos);
    }
}

}  // namespace
