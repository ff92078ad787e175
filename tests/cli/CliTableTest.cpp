// tarnwick-cli --table: the result table of one formula printed to a PDF file, read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "tests/support/ProcessRun.h"

namespace {

class CliTable : public ::testing::Test {
protected:
    QTemporaryDir dir;
};

TEST_F(CliTable, PrintsTheTableWithTheFirstStartSettings) {
    // The ending is in capitals, so this run also shows that .PDF is accepted like .pdf.
    const QString pdf = dir.filePath("table.PDF");
    const ProcessResult copy = RunProgram(TARNWICK_CLI, {"--format", "copy", "Cl2"});
    const ProcessResult run = RunProgram(TARNWICK_CLI, {"--format", "copy", "--table", pdf, "Cl2"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, copy.out);

    const ProcessResult info = RunProgram("pdfinfo", {pdf});
    EXPECT_NE(info.out.find("Title:           Molecular Weight Listing\n"), std::string::npos);
    EXPECT_NE(info.out.find("Pages:           1\n"), std::string::npos);
    // pdfinfo gives the page as width x height; the two captures are compared as numbers, and a
    // width below the height means portrait.
    const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)")
                                             .match(QString::fromStdString(info.out));
    ASSERT_TRUE(size.hasMatch()) << info.out;
    EXPECT_LT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "portrait";
    // The "-" sends the text to standard output. simplified() turns each run of blanks and line
    // breaks into one blank, so the expected texts match whatever the column gaps are.
    const std::string text =
        QString::fromStdString(RunProgram("pdftotext", {"-layout", pdf, "-"}).out)
            .simplified()
            .toStdString();
    for (const char* expected :
         {"Molecular Weight Listing", "Isotope Pattern for : Cl2",
          "Mass: Intensity Isotope Pattern", "69.937705 100.000000", "73.931805", "Page : 1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
}

TEST_F(CliTable, UsageErrorsAndAnUnwritableFile) {
    const QString pdf = dir.filePath("table.pdf");
    // Two formulas, no formula, an ending other than PDF, and the option without its value. An
    // .svg name is good for --spectrum but not for --table.
    for (const QStringList& args :
         {QStringList{"--table", pdf, "F", "Cl2"}, QStringList{"--table", pdf},
          QStringList{"--table", dir.filePath("table.svg"), "F"}, QStringList{"F", "--table"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ProcessResult run = RunProgram(TARNWICK_CLI, args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("Usage: tarnwick-cli"), std::string::npos);
    }
    EXPECT_FALSE(QFile::exists(pdf));

    const ProcessResult run =
        RunProgram(TARNWICK_CLI, {"--table", dir.filePath("no/such/t.pdf"), "F"});
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("cannot write"), std::string::npos);
    // Only the program's own message may reach the user; a warning printed by Qt's PDF writer
    // would carry this name.
    EXPECT_EQ(run.err.find("QPdf"), std::string::npos) << "no warning of Qt's own";
}

TEST_F(CliTable, ATableWithoutRowsWritesNoFile) {
    const QString pdf = dir.filePath("empty.pdf");
    // (C0) is an accepted formula, but it has no atoms and so no peaks. The table has nothing to
    // print, which ends in status 3 and not in the 1 of a refused formula.
    const ProcessResult run =
        RunProgram(TARNWICK_CLI, {"--format", "copy", "--table", pdf, "(C0)"});
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("nothing written to " + pdf.toStdString()), std::string::npos)
        << run.err;
    EXPECT_FALSE(QFile::exists(pdf));
}

// Killed while it prints a long table, the program leaves the file there as it was.
TEST_F(CliTable, KilledWhilePrintingLeavesTheOldFile) {
    const QString pdf = dir.filePath("table.pdf");
    const QByteArray old = "the old file\n";
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QProcess process;
    // The long listing goes to the null device, so the child does not depend on the test emptying
    // a pipe.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(TARNWICK_CLI, {"--limit", "0", "--table", pdf, "Sn2000Xe2000Hg2000W2000"});
    ASSERT_TRUE(process.waitForStarted());
    // Printing has begun once the old file changed or a second one shows beside it.
    const auto printing = [&] {
        // Covers both ways of writing: in place, where the size moves away from the 13 old bytes,
        // and through a second file in the folder. Hidden files count too, as such a file may have
        // a name with a leading dot.
        return QFileInfo(pdf).size() != old.size() ||
               QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() > 1;
    };
    bool finished = false;
    // Each round waits at most one millisecond for the end of the process. finished becomes true
    // only when the process ended before printing was seen, in which case the kill would prove
    // nothing.
    while (!printing() && !(finished = process.waitForFinished(1))) {
    }
    ASSERT_FALSE(finished) << "ended before it printed";
    process.kill();
    // The process must be gone before the file is read, or it could still be changing it.
    process.waitForFinished();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
}

// A PDF the device behind a link cannot take in full fails, and leaves nothing behind.
TEST_F(CliTable, PdfThroughALinkToDevFullFails) {
    const QString link = dir.filePath("full.pdf");
    // On Linux /dev/full can be opened, but writing to it fails as on a full disk. The failure
    // thus comes while the data is written and not when the file is opened.
    ASSERT_TRUE(QFile::link("/dev/full", link));
    for (const char* option : {"--table", "--spectrum"}) {
        SCOPED_TRACE(option);
        const ProcessResult run = RunProgram(TARNWICK_CLI, {option, link, "Cl2"});
        EXPECT_EQ(run.status, 3);
        EXPECT_NE(run.err.find("cannot write"), std::string::npos);
        // The link has to be the only entry left, so no partial file may stay beside it. The
        // System flag is needed because Qt lists device files, and with them a link to one, only
        // on request.
        EXPECT_EQ(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
            QStringList{"full.pdf"});
        // The link itself must survive: replacing it with a regular file would pass the listing
        // above but not this check.
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), "/dev/full");
    }
}

}  // namespace
