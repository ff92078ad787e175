// tarnwick-cli on ions and in CSV: the built executable, its outputs compared with the
// expected bytes.
#include <gtest/gtest.h>

#include <QStringList>
#include <string>

#include "tests/support/ProcessRun.h"

namespace {

// Runs the built program once and waits for its result: exit status, standard output and standard
// error.
ProcessResult RunCli(const QStringList& args) {
    return RunProgram(TARNWICK_CLI, args);
}

TEST(CliIon, CsvOfAMoleculeAndOfAnIon) {
    const ProcessResult molecule = RunCli({"--format", "csv", "F"});
    EXPECT_EQ(molecule.status, 0);
    EXPECT_EQ(molecule.out, "mass,intensity\n18.998403,100.000000\n");

    const ProcessResult ion = RunCli({"--format=csv", "--charge", "-1", "--limit", "1", "C2H4O2"});
    // With no adduct given, charge -1 takes one H away: C2H4O2 becomes C2H3O2 with mass 59.013304,
    // and the m/z is higher by the electron gained, 0.000549.
    EXPECT_EQ(ion.status, 0);
    // The header with its line break is 18 characters long, so the search starts in the first data
    // row and the cut ends after that row. Without a second line break npos + 1 wraps to 0, the
    // text is empty and the comparison fails.
    EXPECT_EQ(ion.out.substr(0, ion.out.find('\n', 18) + 1),
              "mz,mass,intensity\n59.013853,59.013304,100.000000\n");
}

TEST(CliIon, JsonNamesTheIonAndGivesEachPeaksMz) {
    const ProcessResult run =
        RunCli({"--format", "json", "--charge", "+1", "--adduct", "+Na", "F"});
    EXPECT_EQ(run.status, 0);
    // A search with rfind from position 0 can match only at the very start, so the result 0 means
    // "begins with".
    EXPECT_EQ(run.out.rfind("{\"formula\":\"F\",\"charge\":1,\"adduct\":\"+Na\",\"accepted\":true,"
                            "\"normalised\":\"F\",\"hill\":\"F\",\"ion\":\"FNa\",",
                            0),
              0u)
        << run.out;
    // A positive ion has lost an electron, so here the m/z lies below the mass, at charge 1 by
    // 0.000548.
    EXPECT_NE(run.out.find("\"peaks\":[{\"mass\":41.988172,\"mz\":41.987624,\"intensity\":100.0}]"),
              std::string::npos)
        << run.out;
}

TEST(CliIon, ARefusedRemovalIsNamed) {
    const ProcessResult run = RunCli({"--format", "copy", "--charge", "-1", "Cl2"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Ion Error: Cannot remove H from Cl2: it has no H\n");
    EXPECT_EQ(run.out, "Isotope Pattern for \t Cl2 [M-H]-\n\nInvalid Ion\t\t\n");
}

TEST(CliIon, UsageErrors) {
    // In turn: an adduct without a charge, charge zero, a fractional charge, an empty adduct, and
    // an ion together with a spectrum page.
    for (const QStringList& args :
         {QStringList{"--adduct", "+Na", "F"}, QStringList{"--charge", "0", "--adduct=-H", "F"},
          QStringList{"--charge", "1.5", "F"}, QStringList{"--charge", "1", "--adduct", "", "F"},
          QStringList{"--charge", "2", "--spectrum", "page.svg", "F"}}) {
        const ProcessResult run = RunCli(args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_NE(run.err.find("Usage: tarnwick-cli"), std::string::npos);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
