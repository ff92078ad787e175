// Running a program as a user would: its arguments and standard input in, its exit status
// and both outputs back.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

struct ProcessResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline ProcessResult RunProgram(const QString& program, const QStringList& args,
                                const std::string& input = {}) {
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForStarted()) << program.toStdString();
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}
