// The isotope pattern of large proteins at the default limit, on one core, with each merge
// search this processor runs: the literal scan, then the indexed passes two, four and eight
// contributions at a time. Counters: the contributions formed and the time of each. Every
// run is checked against the literal pattern afterwards, outside the timing.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <map>
#include <utility>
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

struct Built {
    std::vector<IsotopePeak> peaks;
    std::int64_t contributions = 0;
};

Built Pattern(const Composition& composition, MergeSearch search) {
    IsotopePattern pattern(ThresholdFromLimit("0.000001"));
    if (!pattern.Allocate() || pattern.Build(composition, search) != PatternResult::Done) {
        return {};
    }
    pattern.Scale();
    return {{pattern.begin(), pattern.end()}, pattern.Contributions()};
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

// The literal pattern of each protein, from its own benchmark (which runs first) or made
// here.
const std::vector<IsotopePeak>& LiteralPattern(int protein) {
    static std::map<int, std::vector<IsotopePeak>> patterns;
    auto it = patterns.find(protein);
    if (it == patterns.end()) {
        it = patterns
                 .emplace(protein,
                          Pattern(CompositionOf(kProteins[protein]), MergeSearch::Literal).peaks)
                 .first;
    }
    return it->second;
}

void BM_IsotopePattern(benchmark::State& state, int protein, MergeSearch search) {
    if (!MergeSearchRuns(search)) {
        state.SkipWithError("this processor lacks the instructions");
        return;
    }
    CCalculationState::LinkIsotopes();
    const Composition composition = CompositionOf(kProteins[protein]);
    Built built;
    for (auto _ : state) {
        built = Pattern(composition, search);
        benchmark::DoNotOptimize(built.peaks.data());
    }
    state.counters["peaks"] = static_cast<double>(built.peaks.size());
    state.counters["contributions"] = static_cast<double>(built.contributions);
    state.counters["per_contribution"] = benchmark::Counter(
        static_cast<double>(built.contributions) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (built.peaks.empty()) {
        state.SkipWithError("no pattern");
    } else if (search != MergeSearch::Literal) {
        if (Identical(built.peaks, LiteralPattern(protein))) {
            state.SetLabel("identical to literal");
        } else {
            state.SkipWithError("differs from literal");
        }
    }
}

void Register() {
    const std::pair<const char*, MergeSearch> searches[] = {
        {"literal", MergeSearch::Literal},
        {"two_lanes", MergeSearch::TwoLanes},
        {"four_lanes", MergeSearch::FourLanes},
        {"eight_lanes", MergeSearch::EightLanes},
    };
    const char* const names[] = {"150kDa", "1MDa", "titin"};
    for (int protein = 0; protein < 3; ++protein) {
        for (const auto& [name, search] : searches) {
            auto* bench = benchmark::RegisterBenchmark(
                (std::string("BM_IsotopePattern/") + names[protein] + "_" + name).c_str(),
                BM_IsotopePattern, protein, search);
            bench->Unit(benchmark::kMillisecond);
            if (search == MergeSearch::Literal && protein > 0) {
                bench->Iterations(1);  // minutes for titin: a reference, not a target
            } else {
                bench->MinTime(1.0);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
