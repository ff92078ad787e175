// tarnwick-cli-draw: tarnwick-cli with its spectrum and table files, which it draws through
// the window's code on Qt's offscreen platform. tarnwick-cli runs it when files are asked for.
#include <QApplication>
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/draw/ConsoleUserServices.h"
#include "cli/draw/DialogFiles.h"
#include "platform/CWinApp.h"

namespace {

// Standard error carries the program's own message lines only: Qt's notes about the
// environment (no runtime folder, no fonts configured) are not for the caller.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << message.toStdString() << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    const CliOptions options = ParseCliOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::cerr << "tarnwick-cli: " << options.error << "\n\n" << kCliUsage;
        return 2;
    }
    // No display needed: text is measured on the offscreen platform unless one is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(QuietQtMessages);
    QApplication qtApp(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // Qt took the user's locale; numbers are written with '.'

    CWinApp app("tarnwick-cli");  // its profile stays in memory: no stored settings are touched
    ConsoleUserServices console;
    CUserServices::Scope scope(console);
    DialogFiles files(options);
    std::ios::sync_with_stdio(false);
    return RunCalculations(options, std::cin, std::cout, std::cerr, &files);
}
