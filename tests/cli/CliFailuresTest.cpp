// tarnwick-cli's failures told as failures: over-long formulas, unfinished patterns, ignored
// text, limits that are no number, and output that cannot be written.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <string>

#include "tests/support/ProcessRun.h"

namespace {

// Runs the built program to its end with input as its standard input, and gives back exit status,
// output and error text separately.
ProcessResult RunCli(const QStringList& args, const std::string& input = {}) {
    return RunProgram(TARNWICK_CLI, args, input);
}

TEST(CliFailures, FormulasThatGiveNoWholeResultExitOne) {
    // 1025 characters are one more than allowed. The refusal appears twice: as a line on standard
    // error and inside the JSON record.
    const ProcessResult tooLong = RunCli({"--format", "json", std::string(1025, 'C').c_str()});
    EXPECT_EQ(tooLong.status, 1);
    EXPECT_EQ(tooLong.err, "Formula Error: Enter no more than 1024 characters.\n");
    EXPECT_NE(tooLong.out.find("\"accepted\":false,\"message\":\"Enter no more than 1024"),
              std::string::npos);

    // No intensity lies below -1, so the limit thins nothing out and the pattern of 297 tin atoms
    // outgrows what the program can hold.
    const ProcessResult tooMany = RunCli({"--format", "json", "--limit", "-1", "Sn297"});
    EXPECT_EQ(tooMany.status, 1);
    EXPECT_NE(tooMany.err.find("MEM Error: The isotope pattern has too many peaks"),
              std::string::npos);
    EXPECT_NE(tooMany.out.find("\"accepted\":false,\"message\":\"The isotope pattern"),
              std::string::npos);
}

TEST(CliFailures, IgnoredTextIsNamedAndRefusedWhenStrict) {
    // Without --strict the unknown group is left out and named, and the rest still counts as
    // accepted with status 0.
    const ProcessResult run = RunCli({"--format", "json", "Co(Bpy)(CO)4"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "Ignored: Bpy\n");
    EXPECT_NE(run.out.find("\"accepted\":true"), std::string::npos);
    EXPECT_NE(run.out.find(",\"ignored\":[\"Bpy\"]}"), std::string::npos);

    // A refused formula does not stop the run: CO after it is still calculated, yet the status
    // remains 1.
    const ProcessResult strict = RunCli({"--format", "json", "--strict", "Co(Bpy)(CO)4", "CO"});
    EXPECT_EQ(strict.status, 1);
    EXPECT_NE(strict.out.find("\"accepted\":false,\"message\":\"Ignored: Bpy\""),
              std::string::npos);
    EXPECT_NE(strict.out.find("{\"formula\":\"CO\",\"accepted\":true"), std::string::npos);
}

TEST(CliFailures, LimitsAndInputLines) {
    // 1e400 is too large for a double; 1e39 fits a double but not a float, whose largest value is
    // about 3.4e38. The empty text is no number either.
    for (const char* limit : {"nan", "inf", "-inf", "1e400", "1e39", "abc", ""}) {
        const ProcessResult run = RunCli({"--limit", limit, "F"});
        EXPECT_EQ(run.status, 2) << limit;
        EXPECT_NE(run.err.find("the intensity limit must be a finite number"), std::string::npos);
        EXPECT_EQ(run.out, "");
    }
    // A limit above every peak is a valid request, so the result is accepted with an empty peak
    // list and a note on standard error.
    const ProcessResult none = RunCli({"--format", "json", "--limit", "1000", "C100"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.err, "No peak above the intensity limit\n");
    EXPECT_NE(none.out.find("\"peaks\":[]"), std::string::npos);

    // Old Mac files end their lines with CR alone.
    const ProcessResult mac = RunCli({"--format", "json"}, "F\rCl2\r\nH2O");
    // The input mixes a lone CR, a CR LF pair and a last line with no ending; each must give
    // exactly one formula.
    EXPECT_EQ(mac.status, 0);
    EXPECT_NE(mac.out.find("{\"formula\":\"F\","), std::string::npos);
    EXPECT_NE(mac.out.find("\n{\"formula\":\"Cl2\","), std::string::npos);
    EXPECT_NE(mac.out.find("\n{\"formula\":\"H2O\","), std::string::npos);
}

TEST(CliFailures, OutputThatCannotBeWrittenExitsFour) {
    QProcess full;
    // Writing to this Linux device fails as if the disk were full, so the program starts normally
    // and fails when its output is written out.
    full.setStandardOutputFile("/dev/full");
    full.start(TARNWICK_CLI, {"C6H6"});
    ASSERT_TRUE(full.waitForFinished(60000));
    EXPECT_EQ(full.exitCode(), 4);
    EXPECT_NE(full.readAllStandardError().indexOf("cannot write the standard output"), -1);

    // The shell closes standard output before exec replaces it with the program, so the status
    // seen is the program's own.
    const ProcessResult closed =
        RunProgram("sh", {"-c", QString("exec \"%1\" C6H6 >&-").arg(TARNWICK_CLI)});
    EXPECT_EQ(closed.status, 4);
}

TEST(CliFailures, OneFileForTableAndSpectrumIsAUsageError) {
    // The two names differ as text but mean one file, so comparing the arguments as strings would
    // not catch the clash.
    const ProcessResult run = RunCli({"--table", "a.pdf", "--spectrum", "./a.pdf", "F"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("name the same file"), std::string::npos);
}

}  // namespace
