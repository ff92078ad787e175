// tarnwick-cli's text formats run on the calculation library alone: no Qt library is linked,
// and none is loaded.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <string>

#include "tests/support/ProcessRun.h"

namespace {

TEST(CliWithoutQt, LinksAndLoadsNoQtLibrary) {
    const ProcessResult ldd = RunProgram("ldd", {TARNWICK_CLI});
    ASSERT_EQ(ldd.status, 0);
    EXPECT_EQ(ldd.out.find("libQt"), std::string::npos) << ldd.out;

    // Started and waiting for its first formula: its mappings are read once the C++ runtime is
    // in, that is once the dynamic loader has done its work.
    QProcess cli;
    cli.start(TARNWICK_CLI, {"--format", "copy"});
    ASSERT_TRUE(cli.waitForStarted());
    QByteArray mapped;
    for (int attempt = 0; attempt < 1000 && mapped.indexOf("libstdc++") == -1; ++attempt) {
        QFile maps(QString("/proc/%1/maps").arg(cli.processId()));
        ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
        mapped = maps.readAll();
        cli.waitForFinished(10);
    }
    EXPECT_NE(mapped.indexOf("libstdc++"), -1);
    EXPECT_EQ(mapped.indexOf("libQt"), -1);
    cli.write("C6H6\n");
    cli.closeWriteChannel();
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0);
    EXPECT_TRUE(cli.readAllStandardOutput().startsWith("Isotope Pattern for \t C6H6\n"));
}

}  // namespace
