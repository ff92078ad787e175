// tarnwick-cli: the calculation without a window, for scripts and batches.
#include <QApplication>
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/ConsoleUserServices.h"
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
    if (options.help) {
        std::cout << kCliUsage;
        return 0;
    }
    if (options.version) {
        std::cout << "tarnwick-cli " TARNWICK_VERSION "\n";
        return 0;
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
    std::ios::sync_with_stdio(false);
    return RunCalculations(options, std::cin, std::cout);
}
