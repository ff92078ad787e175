// The formula path on a long typed formula: expansion with deeply nested groups and
// abbreviations, then the strict scan.
#include <benchmark/benchmark.h>

#include <string>

#include "core/CCalculationState.h"

namespace {

// A 1024-character formula: groups nested 40 deep around residues and protecting groups
// (every fourth level doubled), a run of plain bracket groups, and a hydrate tail.
std::string LongFormula() {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "(BocGly";
    }
    text += "PheAla2(Fmoc)3";
    for (int i = 0; i < 40; ++i) {
        text += i % 4 == 0 ? ")2" : ")";
    }
    const std::string tail = ".5H2O";
    while (text.size() + 9 + tail.size() <= 1024) {
        text += "(CH3)2PhO";
    }
    text.resize(1024 - tail.size(), 'H');
    return text + tail;
}

void BM_ExpandAndValidate(benchmark::State& state) {
    const std::string formula = LongFormula();
    CCalculationState calc;
    for (auto _ : state) {
        calc.m_strFormula = formula;
        calc.ExpandFormula();
        calc.CopyWorkingFormula();
        calc.m_composition.nEntries = 0;
        benchmark::DoNotOptimize(calc.ParseFormula(calc.m_szFormula));
    }
    state.SetLabel(calc.m_strFormula.substr(0, 40));
}
BENCHMARK(BM_ExpandAndValidate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
