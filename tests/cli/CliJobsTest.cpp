// tarnwick-cli's batch on several threads: the same bytes on both streams and the same exit
// status as one at a time, in input order even when later formulas are done first.
#include <gtest/gtest.h>

#include <QStringList>
#include <string>

#include "tests/support/ProcessRun.h"

namespace {

ProcessResult RunCli(const QStringList& args, const std::string& input) {
    return RunProgram(TARNWICK_CLI, args, input);
}

void ExpectSameRun(const ProcessResult& a, const ProcessResult& b) {
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.err, b.err);
}

TEST(CliJobs, RefusedAndAcceptedFormulasAsOneAtATime) {
    // Accepted, refused, too long, ignored text, empty, no atoms.
    const std::string lines[] = {"C6H6",      "Xx", "CuSO4.5H2O", std::string(1100, 'C'),
                                 "H(Gly)3OH", "",   "C6H6Qq",     "(C0)",
                                 "Fe2(SO4)3", "((", "Cl2",        "C254H377N65O75S6"};
    std::string input;
    for (int round = 0; round < 20; ++round) {
        for (const std::string& line : lines) {
            input += line + "\n";
        }
    }
    for (const QStringList& format : {QStringList{}, QStringList{"--format=json", "--strict"}}) {
        const ProcessResult one = RunCli(QStringList{"--jobs", "1"} + format, input);
        EXPECT_EQ(one.status, 1);
        EXPECT_NE(one.err.find("Formula Error: Bad Formula\n"), std::string::npos);
        ExpectSameRun(RunCli(QStringList{"--jobs", "4"} + format, input), one);
    }
    // Formulas given as arguments take the same way.
    ExpectSameRun(RunCli({"--jobs=3", "--format", "copy", "F", "Xx", "Cl2"}, {}),
                  RunCli({"--jobs=1", "--format", "copy", "F", "Xx", "Cl2"}, {}));
}

TEST(CliJobs, OutputFollowsInputWhenLaterFormulasFinishFirst) {
    // The protein takes far longer than the small formulas the other threads go through.
    const std::string slow = "C6464H9950N1706O2014S44";
    std::string input = slow + "\n";
    for (int i = 0; i < 40; ++i) {
        input += (i % 2 ? "H2O\n" : "NaCl\n");
    }
    const ProcessResult parallel = RunCli({"--jobs", "4", "--format", "json"}, input);
    EXPECT_EQ(parallel.status, 0);
    EXPECT_EQ(parallel.out.rfind("{\"formula\":\"" + slow + "\"", 0), 0u);
    ExpectSameRun(parallel, RunCli({"--jobs", "1", "--format", "json"}, input));
}

TEST(CliJobs, JobsMustBeAPositiveWholeNumber) {
    for (const char* jobs : {"0", "-2", "x", "1.5", "99999"}) {
        const ProcessResult run = RunCli({"--jobs", jobs, "F"}, {});
        EXPECT_EQ(run.status, 2) << jobs;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
