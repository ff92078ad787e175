// The formula path on a long typed formula: expansion with deeply nested groups and
// abbreviations, then the strict scan.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "app/CCalculatorDlg.h"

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
    CCalculatorDlg dlg;
    for (auto _ : state) {
        dlg.m_strFormula = formula;
        dlg.ExpandFormula();
        std::strncpy(dlg.m_szFormula, dlg.m_strFormula.c_str(), 80);
        dlg.m_szFormula[80] = '\0';
        dlg.m_composition.nEntries = 0;
        benchmark::DoNotOptimize(dlg.ParseFormula(dlg.m_szFormula));
    }
    state.SetLabel(dlg.m_strFormula.substr(0, 40));
}
BENCHMARK(BM_ExpandAndValidate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
