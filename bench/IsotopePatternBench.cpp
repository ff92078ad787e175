// The isotope pattern of large proteins at the default limit, with the indexed merge search
// and with the literal scan, on one core. Each literal run is checked against the indexed
// pattern afterwards, outside the timing.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "core/CCalculationState.h"
#include "core/Composition.h"
#include "core/IsotopePattern.h"

namespace {

struct Protein {
    int c, h, n, o, s;
};

// C6464H9950N1706O2014S44 (about 150 kDa), C45000H70000N12000O14000S250 (about 1 MDa),
// C169719H270466N45688O52238S911 (titin, about 3.8 MDa).
constexpr Protein kProteins[] = {
    {6464, 9950, 1706, 2014, 44},
    {45000, 70000, 12000, 14000, 250},
    {169719, 270466, 45688, 52238, 911},
};

Composition CompositionOf(const Protein& p) {
    Composition composition;
    const int counts[][2] = {{7, p.c}, {1, p.h}, {8, p.n}, {9, p.o}, {17, p.s}};
    for (const auto& [element, count] : counts) {
        composition.entries[composition.nEntries++] = {element, count};
    }
    return composition;
}

std::vector<IsotopePeak> Pattern(const Composition& composition, MergeSearch search) {
    IsotopePattern pattern(ThresholdFromLimit("0.000001"));
    if (!pattern.Allocate() || pattern.Build(composition, search) != PatternResult::Done) {
        return {};
    }
    pattern.Scale();
    return {pattern.begin(), pattern.end()};
}

bool Identical(const std::vector<IsotopePeak>& a, const std::vector<IsotopePeak>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(a[i].dMass) != std::bit_cast<std::uint64_t>(b[i].dMass) ||
            std::bit_cast<std::uint32_t>(a[i].fIntensity) !=
                std::bit_cast<std::uint32_t>(b[i].fIntensity)) {
            return false;
        }
    }
    return true;
}

void BM_IsotopePattern(benchmark::State& state, int protein, MergeSearch search) {
    CCalculationState::LinkIsotopes();
    const Composition composition = CompositionOf(kProteins[protein]);
    std::vector<IsotopePeak> peaks;
    for (auto _ : state) {
        peaks = Pattern(composition, search);
        benchmark::DoNotOptimize(peaks.data());
    }
    state.counters["peaks"] = static_cast<double>(peaks.size());
    if (peaks.empty()) {
        state.SkipWithError("no pattern");
    } else if (search == MergeSearch::Literal) {
        if (Identical(peaks, Pattern(composition, MergeSearch::Indexed))) {
            state.SetLabel("identical to indexed");
        } else {
            state.SkipWithError("differs from indexed");
        }
    }
}

BENCHMARK_CAPTURE(BM_IsotopePattern, 150kDa_indexed, 0, MergeSearch::Indexed)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_IsotopePattern, 150kDa_literal, 0, MergeSearch::Literal)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IsotopePattern, 1MDa_indexed, 1, MergeSearch::Indexed)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_IsotopePattern, 1MDa_literal, 1, MergeSearch::Literal)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_IsotopePattern, titin_indexed, 2, MergeSearch::Indexed)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_IsotopePattern, titin_literal, 2, MergeSearch::Literal)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
