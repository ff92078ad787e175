// Compositions written by hand and patterns turned into text rows, for the engine's tests.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/Composition.h"
#include "core/IsotopePattern.h"
#include "tests/core/StateFixture.h"

// Element indices of the rows the tests use.
enum Element : int {
    H = 1,
    D = 2,
    He = 3,
    C = 7,
    N = 8,
    O = 9,
    F = 10,
    S = 17,
    Cl = 18,
    Se = 35,
    Br = 36,
    Sn = 51,
    Xe = 55,
    Hg = 81,
};

inline Composition Formula(std::initializer_list<std::pair<int, int>> entries) {
    Composition composition;
    for (const auto& [element, count] : entries) {
        composition.entries[composition.nEntries++] = {element, count};
    }
    return composition;
}

inline std::string FormulaText(const Composition& composition) {
    std::string text;
    for (int i = 0; i < composition.nEntries; ++i) {
        const CompositionEntry& e = composition.entries[i];
        // Appended piece by piece: a literal put before a temporary string makes GCC 12 at -O3
        // warn of an overlapping copy that cannot happen.
        text += '#';
        text += std::to_string(e.nElement) + "x" + std::to_string(e.nCount) + " ";
    }
    return text;
}

struct Computed {
    PatternResult result;
    std::vector<IsotopePeak> peaks;
};

inline Computed Compute(const Composition& composition, const std::string& limit,
                        MergeSearch search = MergeSearch::Indexed, bool scale = true,
                        PatternProgress* pProgress = nullptr) {
    IsotopePattern pattern(ThresholdFromLimit(limit));
    EXPECT_TRUE(pattern.Allocate());
    Computed computed{pattern.Build(composition, search, pProgress), {}};
    if (scale) {
        pattern.Scale();
    }
    computed.peaks.assign(pattern.begin(), pattern.end());
    return computed;
}

// "mass intensity", both as the result list shows them.
inline std::vector<std::string> PeakRows(const std::vector<IsotopePeak>& peaks) {
    std::vector<std::string> rows;
    for (const IsotopePeak& peak : peaks) {
        char row[128];
        std::snprintf(row, sizeof row, "%1.6f %1.6f", peak.dMass,
                      static_cast<double>(peak.fIntensity));
        rows.emplace_back(row);
    }
    return rows;
}

// A state links the isotope rows the engine walks.
using IsotopeFixture = StateFixture;
