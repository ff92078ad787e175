// Building a pattern atom by atom, trimming each pass and scaling the result.
#include "core/IsotopePattern.h"

#include <algorithm>
#include <cassert>
#include <new>
#include <utility>

#include "core/ElementTables.h"
#include "core/MergeIndex.h"
#include "core/MergePass.h"

namespace {

// Atoms between two progress reports: often enough for a responsive stop, rare enough to
// cost nothing.
constexpr std::int64_t kProgressAtoms = 256;

}  // namespace

IsotopePattern::IsotopePattern(float fThreshold) : m_fThreshold(fThreshold) {}

IsotopePattern::~IsotopePattern() = default;

bool IsotopePattern::Allocate() {
    m_pCurrent.reset(new (std::nothrow) IsotopePeak[kMaxPeaks]);
    m_pNext.reset(new (std::nothrow) IsotopePeak[kMaxPeaks]);
    m_pIndex.reset(new (std::nothrow) MergeIndex);
    m_nStart = m_nEnd = 0;
    if (!m_pCurrent || !m_pNext || !m_pIndex || !m_pIndex->Allocate()) {
        m_pCurrent.reset();
        m_pNext.reset();
        m_pIndex.reset();
        return false;
    }
    return true;
}

PatternResult IsotopePattern::Build(const Composition& composition, MergeSearch search,
                                    PatternProgress* pProgress) {
    m_nStart = m_nEnd = 0;
    assert(m_pCurrent && m_pNext && m_pIndex);
    if (!m_pCurrent || !m_pNext || !m_pIndex) {
        return PatternResult::Done;
    }
    const int nEntries = std::clamp(composition.nEntries, 0, kMaxCompositionEntries);
    const auto adds = [](const CompositionEntry& entry) {
        return entry.nCount > 0 && entry.nElement >= 1 && entry.nElement <= kElementCount;
    };
    std::int64_t atomsTotal = 0;
    for (int e = 0; e < nEntries; ++e) {
        if (adds(composition.entries[e])) {
            atomsTotal += composition.entries[e].nCount;
        }
    }
    if (atomsTotal == 0) {
        return PatternResult::Done;
    }

    // The last report, all atoms done, tells the progress that the work is over.
    const auto finish = [&](PatternResult result) {
        if (pProgress) {
            pProgress->Continue(atomsTotal, atomsTotal);
        }
        return result;
    };
    m_pCurrent[0] = {0.0, 1.0f};
    m_nEnd = 1;
    std::int64_t atomsDone = 0;
    for (int e = 0; e < nEntries; ++e) {
        const CompositionEntry& entry = composition.entries[e];
        if (!adds(entry)) {
            continue;
        }
        const ElementEntry& element = g_elements[entry.nElement - 1];
        assert(element.pIsotopes != nullptr);
        for (int atom = 0; atom < entry.nCount; ++atom, ++atomsDone) {
            if (pProgress && atomsDone % kProgressAtoms == 0 &&
                !pProgress->Continue(atomsDone, atomsTotal)) {
                m_nStart = m_nEnd = 0;
                return PatternResult::Stopped;
            }
            const IsotopePeak* pFrom = m_pCurrent.get() + m_nStart;
            const int nFrom = m_nEnd - m_nStart;
            int n = 0;
            const bool fitted =
                search == MergeSearch::Literal
                    ? LiteralPass(pFrom, nFrom, element, m_pNext.get(), n)
                    : IndexedPass(pFrom, nFrom, element, m_pNext.get(), *m_pIndex, n);
            if (!fitted) {
                m_nStart = m_nEnd = 0;
                return finish(PatternResult::TooManyPeaks);
            }
            std::swap(m_pCurrent, m_pNext);
            if (!Trim(n)) {
                // Nothing above the threshold: later atoms could only add to nothing.
                return finish(PatternResult::Done);
            }
        }
    }
    return finish(PatternResult::Done);
}

bool IsotopePattern::Trim(int n) {
    m_nStart = 0;
    m_nEnd = n;
    if (n < kTrimMinPeaks) {
        return n > 0;
    }
    while (m_nStart < n && !(m_pCurrent[m_nStart].fIntensity > m_fThreshold)) {
        ++m_nStart;
    }
    if (m_nStart == n) {
        m_nStart = m_nEnd = 0;
        return false;
    }
    while (!(m_pCurrent[m_nEnd - 1].fIntensity > m_fThreshold)) {
        --m_nEnd;
    }
    return true;
}

void IsotopePattern::Scale() {
    float fMax = 0.0f;
    for (const IsotopePeak& peak : *this) {
        fMax = std::max(fMax, peak.fIntensity);
    }
    if (!(fMax > 0.0f)) {
        return;
    }
    const double dInverse = 1.0 / static_cast<double>(fMax);
    for (int i = m_nStart; i < m_nEnd; ++i) {
        IsotopePeak& peak = m_pCurrent[i];
        peak.fIntensity =
            static_cast<float>(dInverse * static_cast<double>(peak.fIntensity) * 100.0);
    }
}

const IsotopePeak* IsotopePattern::begin() const {
    return m_pCurrent.get() + m_nStart;
}

const IsotopePeak* IsotopePattern::end() const {
    return m_pCurrent.get() + m_nEnd;
}

int IsotopePattern::Size() const {
    return m_nEnd - m_nStart;
}
