// tarnwick-cli: the calculation without a window, for scripts and batches. Its text formats
// need the calculation library alone; drawing files is its helper's work.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/DrawingHelper.h"

int main(int argc, char** argv) {
    const CliOptions options = ParseCliOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::cerr << "tarnwick-cli: " << options.error << "\n\n" << kCliUsage;
        return 2;
    }
    if (options.help) {
        std::cout << kCliUsage;
        return !std::cout.flush() ? 4 : 0;
    }
    if (options.version) {
        std::cout << "tarnwick-cli " TARNWICK_VERSION "\n";
        return !std::cout.flush() ? 4 : 0;
    }
    if (!options.spectrumPath.empty() || !options.tablePath.empty()) {
        const std::string helper = DrawingHelperPath();
        argv[0] = const_cast<char*>(helper.c_str());
        execv(helper.c_str(), argv);
        std::cerr << "tarnwick-cli: cannot run " << helper << ": " << std::strerror(errno) << '\n';
        return 3;
    }
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return RunCalculations(options, std::cin, std::cout, std::cerr);
}
