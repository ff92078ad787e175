// The clipboard text and the report file, byte for byte, and the file's failure cases.
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/CalculatorFixture.h"

namespace {

// Opened without text mode, so the bytes come back unconverted and a stray '\r' would show. A
// failed open is recorded with the path, then the empty result goes on to the caller's comparison.
std::string ReadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

// The assertion leaves only this helper, not the calling test. The file is closed when the helper
// returns, so the bytes are in place before the test goes on.
void WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Shared by the clipboard and file expectations, which both add the blank line that follows it.
const std::string kBenzeneResultLines =
    "Isotope Pattern for \t C6H6\n"
    "Monoisotopic Mwt \t  78.04695019\n"
    "Average Mwt        \t  78.1118\n"
    "Mass Percent      \t C 92.26%,  H  7.74%\n";

class TextReport : public CalculatorFixture {
protected:
    // A new folder for each test, removed with the fixture, so directory listings see only what
    // that test wrote.
    QTemporaryDir dir;
};

TEST_F(TextReport, ClipboardTextOfBenzene) {
    Calculate("C6H6");
    dlg.OnCopy();
    ASSERT_TRUE(user.clipboard.has_value());
    // Bars are scaled so that intensity 100 gives 60 stars, rounded: 6.558444 * 0.6 = 3.9 gives 4,
    // and 0.179968 * 0.6 = 0.1 gives none. The tab before an empty bar stays.
    EXPECT_EQ(*user.clipboard, kBenzeneResultLines + "\n" + "78.046950\t100.000000\t" +
                                   std::string(60, '*') + "\n" +
                                   "79.050336\t6.558444\t****\n"
                                   "80.053733\t0.179968\t\n"
                                   "81.057151\t0.002653\t\n"
                                   "82.060607\t0.000022\t\n"
                                   "83.066826\t0.000000\t\n"
                                   "84.073084\t0.000000\t\n");
}

TEST_F(TextReport, ReportFileOfBenzene) {
    // The blank tells the typed formula from the normalised one: the proposed name and the report
    // heading keep it, the result lines don't.
    Calculate("C6 H6");
    user.savePath = dir.filePath("benzene.txt").toStdString();
    dlg.OnSaveAs();
    ASSERT_EQ(user.saveRequests.size(), 1u);
    EXPECT_EQ(user.saveRequests[0].defaultName, "iso distribution of C6 H6");
    EXPECT_EQ(user.saveRequests[0].defaultExtension, "txt");
    EXPECT_EQ(user.saveRequests[0].filter, "All Files (*.*)|*.*|Text files (*.txt)|*.txt|");
    EXPECT_TRUE(user.saveRequests[0].overwritePrompt);
    // Mass and intensity are left-aligned in 13 characters each, so rows without stars end in
    // blanks.
    EXPECT_EQ(ReadFile(dir.filePath("benzene.txt")),
              kBenzeneResultLines + "\n" +
                  "Isotope Pattern Report for   : C6 H6     -> C6H6\n"
                  "Mass          Intensity            Isotope Pattern \n" +
                  std::string(67, '-') + "\n" + "78.046950    100.000000   " +
                  std::string(60, '*') + "\n" +
                  "79.050336    6.558444     ****\n"
                  "80.053733    0.179968     \n"
                  "81.057151    0.002653     \n"
                  "82.060607    0.000022     \n"
                  "83.066826    0.000000     \n"
                  "84.073084    0.000000     \n");
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(TextReport, WithoutResultsOnlyTheFrameIsWritten) {
    // With no rows or result lines, the separating blank line is all that remains.
    EXPECT_EQ(dlg.ClipboardText(), "\n");
    EXPECT_EQ(dlg.ReportText(),
              "\nIsotope Pattern Report for   :      -> C6H6\n"
              "Mass          Intensity            Isotope Pattern \n" +
                  std::string(67, '-') + "\n");
}

TEST_F(TextReport, RowsFollowTheListOrderAndLongIntensitiesTouchTheBar) {
    Calculate("Cl2");
    // At 14 characters this overfills the 13-wide column, so no blank is left before the bar. The
    // bar itself stops at 60 stars.
    dlg.m_listResults.SetItemText(0, 1, "1234567890.123");
    NMHEADER notify;
    notify.iItem = 1;
    LRESULT result;
    // Sorting must compare numbers: as text, 1234567890.123 would come before 63.921879.
    dlg.m_listResults.OnHeaderItemClick(&notify, &result);  // by intensity, ascending
    const std::string report = dlg.ReportText();
    EXPECT_NE(report.find("73.931805    10.215017    ******\n"
                          "71.934755    63.921879    " +
                          std::string(38, '*') + "\n" + "69.937705    1234567890.123" +
                          std::string(60, '*') + "\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find('\r'), std::string::npos);
}

TEST_F(TextReport, ARefusedFormulaCopiesItsSingleRow) {
    Calculate("Xx");
    // The message sits in the mass column; the other two are empty, which leaves two tabs.
    EXPECT_EQ(dlg.ClipboardText(), "Isotope Pattern for \t Xx\n\nInvalid Formula\t\t\n");
}

TEST_F(TextReport, ABusyClipboardAndACancelledDialogDoNothing) {
    Calculate("C6H6");
    user.clipboardBusy = true;
    dlg.OnCopy();
    EXPECT_FALSE(user.clipboard.has_value());
    dlg.OnSaveAs();  // no savePath: Cancel
    // The dialog was shown once, so it is the cancel that keeps the folder empty.
    EXPECT_EQ(user.saveRequests.size(), 1u);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(user.messages.empty());
}

// The proposed name holds no '/' (nor more than a name takes); what the user types is kept.
TEST_F(TextReport, DefaultNameIsOneAFolderTakesTypedNamesAreKept) {
    Calculate("HO/C6H5");
    // The ':' and '*' must survive in the name of the file written.
    user.savePath = dir.filePath("typed: as *is*.txt").toStdString();
    dlg.OnSaveAs();
    ASSERT_EQ(user.saveRequests.size(), 1u);
    EXPECT_EQ(user.saveRequests[0].defaultName, "iso distribution of HO_C6H5");
    EXPECT_EQ(ReadFile(dir.filePath("typed: as *is*.txt")), dlg.ReportText());
}

TEST_F(TextReport, SavingOverAFileReplacesItWhole) {
    const QString path = dir.filePath("old.txt");
    // Far longer than the new report, so any old tail left behind would break the comparison.
    WriteFile(path, std::string(10000, 'x'));
    Calculate("F");
    dlg.WriteReport(path.toStdString());
    EXPECT_EQ(ReadFile(path), dlg.ReportText());
}

TEST_F(TextReport, AFileThatCannotBeCreatedIsReported) {
    Calculate("F");
    // The parent folders don't exist, so creation fails before anything is written.
    dlg.WriteReport(dir.filePath("no/such/folder/r.txt").toStdString());
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].text, "Invalid drive or directory");
    EXPECT_EQ(user.messages[0].caption, "File error");
    EXPECT_EQ(user.messages[0].type, MB_OK | MB_ICONQUESTION);
}

TEST_F(TextReport, AFailedWriteLeavesTheOldFileAsItWas) {
    const QString path = dir.filePath("kept.txt");
    WriteFile(path, "the earlier report\n");
    // The report has to exceed the 64-byte limit below; its 67-dash rule alone does.
    Calculate("C100");
    // A file size limit makes the write fail part way, as a full disk would.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process; ignored, it lets the write return an error instead.
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops. The hard limit stays, so the old value can be restored without
    // privileges.
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    dlg.WriteReport(path.toStdString());
    // The limit holds for the whole process, so it is lifted before the checks and later tests
    // write anything.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(user.Texts(), std::vector<std::string>{"Invalid drive or directory"});
    EXPECT_EQ(ReadFile(path), "the earlier report\n");
    // No partial or temporary file may stay beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.txt"});
}

}  // namespace
