// tarnwick-cli's batch: 10,000 small formulas from standard input, in process.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "cli/CliRun.h"

namespace {

// One formula per line, cycling through the ten, so a count of 10,000 holds each of them 1,000
// times.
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
        // Reading uses up the stream, so each pass needs a new one; building it is part of the
        // measured time.
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(RunCalculations(options, in, out, err));
    }
    // An item is one formula, which makes the reported rate formulas per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CliBatch)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
