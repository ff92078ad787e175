// tarnwick-cli's batch: 10,000 small formulas from standard input, in process.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>
#include <sstream>
#include <string>

#include "cli/CliRun.h"
#include "cli/ConsoleUserServices.h"
#include "platform/CWinApp.h"

namespace {

std::string SmallFormulas(int count) {
    const char* const formulas[] = {"C6H6",      "H2O",  "CuSO4.5H2O", "(CH3)3COH", "Ph2O",
                                    "H(Gly)3OH", "NaCl", "C2H5OH",     "Fe2(SO4)3", "BocAlaOMe"};
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += formulas[i % 10];
        text += '\n';
    }
    return text;
}

void BM_CliBatch(benchmark::State& state) {
    const std::string input = SmallFormulas(static_cast<int>(state.range(0)));
    CliOptions options;
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out;
        benchmark::DoNotOptimize(RunCalculations(options, in, out));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CliBatch)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    CWinApp app("tarnwick-bench");
    ConsoleUserServices console;
    CUserServices::Scope scope(console);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
