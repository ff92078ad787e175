// tarnwick-cli driven as a user would: the built executable on formulas, its whole output
// compared with the expected bytes.
#include <gtest/gtest.h>

#include <QStringList>
#include <string>

#include "tests/support/ProcessRun.h"

namespace {

// Without the second argument the program gets an empty standard input.
ProcessResult RunCli(const QStringList& args, const std::string& input = {}) {
    return RunProgram(TARNWICK_CLI, args, input);
}

// The whole copy block of F. Its single peak has intensity 100, which draws the full bar of 60
// stars.
const std::string kFluorineCopy =
    "Isotope Pattern for \t F\n"
    "Monoisotopic Mwt \t  18.99840320\n"
    "Average Mwt        \t  18.9984\n"
    "Mass Percent      \t F 100.00%\n"
    "\n"
    "18.998403\t100.000000\t" +
    std::string(60, '*') + "\n";

TEST(Cli, ReportIsWhatSaveAsWrites) {
    const ProcessResult run = RunCli({"Cl2"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // With chlorine's abundances 0.7578 and 0.2422, the second peak is 2 * 0.2422 / 0.7578 = 63.92
    // % of the first. Bars are scaled to 60 stars for 100: 63.92 gives 38 and 10.22 gives 6.
    EXPECT_EQ(run.out,
              "Isotope Pattern for \t Cl2\n"
              "Monoisotopic Mwt \t  69.93770542\n"
              "Average Mwt        \t  70.9060\n"
              "Mass Percent      \t Cl 100.00%\n"
              "\n"
              "Isotope Pattern Report for   : Cl2     -> Cl2\n"
              "Mass          Intensity            Isotope Pattern \n" +
                  std::string(67, '-') + "\n" + "69.937705    100.000000   " +
                  std::string(60, '*') + "\n" + "71.934755    63.921879    " +
                  std::string(38, '*') + "\n" + "73.931805    10.215017    ******\n");
}

TEST(Cli, CopyFormatAndARefusedFormula) {
    // The "--" ends the options, so -Xx is taken as a formula; without it a leading dash makes an
    // option, as -F in the usage errors below.
    const ProcessResult run = RunCli({"--format", "copy", "F", "--", "-Xx"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Formula Error: Bad Formula\nIgnored: -, Xx\n");
    // The refused formula still gets its block, and the good one before it is printed in full; a
    // single refusal is enough for status 1.
    EXPECT_EQ(run.out, kFluorineCopy + "Isotope Pattern for \t -Xx\n\nInvalid Formula\t\t\n");
}

TEST(Cli, BatchFromStandardInputAsJson) {
    // With no formula among the arguments, the lines of standard input are the formulas. The first
    // ends in CR LF, and the CR must not show up in the output.
    const ProcessResult run = RunCli({"--format=json", "--limit", "1"}, "F\r\nXx\n(C0)\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Formula Error: Bad Formula\nIgnored: Xx\n");
    // One object per line, for refused formulas too, whose message also goes to standard error.
    // The long average is a single-precision number written out in double precision. (C0) is
    // accepted, with zero masses and an empty peak list.
    EXPECT_EQ(
        run.out,
        "{\"formula\":\"F\",\"accepted\":true,\"normalised\":\"F\",\"hill\":\"F\",\"monoisotopic\":"
        "18.9984032,\"average\":18.998403549194336,\"percent\":{\"F\":100.0},\"peaks\":"
        "[{\"mass\":18.998403,\"intensity\":100.0}],\"ignored\":[]}\n"
        "{\"formula\":\"Xx\",\"accepted\":false,\"message\":\"Bad Formula\",\"ignored\":[\"Xx\"]}\n"
        "{\"formula\":\"(C0)\",\"accepted\":true,\"normalised\":\"C0\",\"hill\":\"C0\","
        "\"monoisotopic\":0.0,\"average\":0.0,\"percent\":{\"C\":0.0},\"peaks\":[],\"ignored\":[]}"
        "\n");
}

TEST(Cli, UsageErrorsHelpAndVersion) {
    // An unknown option, an unknown format, an option without its value, and a formula that reads
    // as an option because of its dash.
    for (const QStringList& args : {QStringList{"--bogus"}, QStringList{"--format", "xml", "F"},
                                    QStringList{"--limit"}, QStringList{"-F"}}) {
        const ProcessResult run = RunCli(args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_NE(run.err.find("Usage: tarnwick-cli"), std::string::npos);
        EXPECT_EQ(run.out, "");
    }
    // Help that was asked for goes to standard output with status 0, while the same usage text
    // after an error goes to standard error.
    const ProcessResult help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: tarnwick-cli", 0), 0u);
    const ProcessResult version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tarnwick-cli 3.0\n");
}

TEST(Cli, AnEmptyArgumentIsTheEmptyFormula) {
    // An empty argument counts as one formula and is refused; it does not make the program turn to
    // standard input. Nothing was skipped in it, so no "Ignored" line follows.
    const ProcessResult run = RunCli({"--format", "copy", ""});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Formula Error: Bad Formula\n");
    EXPECT_EQ(run.out, "Isotope Pattern for \t \n\nInvalid Formula\t\t\n");
}

}  // namespace
