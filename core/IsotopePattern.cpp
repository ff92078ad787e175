// Building a pattern atom by atom, trimming each pass and scaling the result.
#include "core/IsotopePattern.h"

#include <algorithm>
#include <cassert>
#include <new>
#include <utility>

#include "core/ElementTables.h"
#include "core/LanePass.h"
#include "core/MergeIndex.h"
#include "core/MergePass.h"

namespace {

// Atoms between two progress reports: often enough for a responsive stop, rare enough to
// cost nothing.
constexpr std::int64_t kProgressAtoms = 256;

// The wide pass a search runs on columns, or nullptr for one that runs on rows.
LanePass LanePassOf(MergeSearch search) {
    // Indexed takes eight lanes if the processor has them, then four; with neither, the result is
    // nullptr and Build falls back to the pass on rows.
    switch (search) {
        case MergeSearch::Indexed:
            return LanePassFor(8) ? LanePassFor(8) : LanePassFor(4);
        case MergeSearch::FourLanes:
            return LanePassFor(4);
        case MergeSearch::EightLanes:
            return LanePassFor(8);
        case MergeSearch::Literal:
        case MergeSearch::TwoLanes:
            break;
    }
    return nullptr;
}

// Narrows a pass of n peaks to the range kept, [start, end); false when nothing is left.
template <class IntensityOf>
bool Trim(int n, float fThreshold, IntensityOf intensityOf, int& start, int& end) {
    // Only the two ends are trimmed: a weak peak between two strong ones stays. A pass of fewer
    // than kTrimMinPeaks peaks is kept whole, however weak.
    start = 0;
    end = n;
    if (n < kTrimMinPeaks) {
        return n > 0;
    }
    // Written as a negated comparison, so a NaN intensity counts as weak too.
    while (start < n && !(intensityOf(start) > fThreshold)) {
        ++start;
    }
    if (start == n) {
        start = end = 0;
        return false;
    }
    // Needs no lower bound: the peak at start is above the threshold and ends the loop at the
    // latest.
    while (!(intensityOf(end - 1) > fThreshold)) {
        --end;
    }
    return true;
}

}  // namespace

// Indexed, Literal and TwoLanes need no special processor support; only the two explicit wide
// searches depend on a lane pass being there.
bool MergeSearchRuns(MergeSearch search) {
    return (search != MergeSearch::FourLanes && search != MergeSearch::EightLanes) ||
           LanePassOf(search) != nullptr;
}

IsotopePattern::IsotopePattern(float fThreshold) : m_fThreshold(fThreshold) {}

IsotopePattern::~IsotopePattern() = default;

bool IsotopePattern::Allocate() {
    // Testing two of the buffers is enough, because a failed allocation below releases all of them
    // together.
    if (m_pCurrent && m_pIndex) {
        m_nStart = m_nEnd = 0;
        return true;
    }
    // The nothrow form yields null instead of an exception, so a shortage of memory comes back as
    // false.
    m_pCurrent.reset(new (std::nothrow) IsotopePeak[kMaxPeaks]);
    m_pNext.reset(new (std::nothrow) IsotopePeak[kMaxPeaks]);
    m_pIndex.reset(new (std::nothrow) MergeIndex);
    bool columns = true;
    for (int i = 0; i < 2; ++i) {
        // The extra kLaneOverhang entries take the part of a last vector that reaches past the
        // final peak.
        m_pMass[i].reset(new (std::nothrow) double[kMaxPeaks + kLaneOverhang]);
        m_pIntensity[i].reset(new (std::nothrow) float[kMaxPeaks + kLaneOverhang]);
        columns = columns && m_pMass[i] && m_pIntensity[i];
    }
    m_nStart = m_nEnd = 0;
    if (!m_pCurrent || !m_pNext || !m_pIndex || !columns || !m_pIndex->Allocate()) {
        m_pCurrent.reset();
        m_pNext.reset();
        m_pIndex.reset();
        for (int i = 0; i < 2; ++i) {
            m_pMass[i].reset();
            m_pIntensity[i].reset();
        }
        return false;
    }
    return true;
}

PatternResult IsotopePattern::Build(const Composition& composition, MergeSearch search,
                                    PatternProgress* pProgress) {
    m_nStart = m_nEnd = 0;
    m_nContributions = 0;
    assert(m_pCurrent && m_pNext && m_pIndex);
    // The assert vanishes in a build with NDEBUG; this test then keeps Build from using buffers
    // that were never allocated and leaves an empty range.
    if (!m_pCurrent || !m_pNext || !m_pIndex) {
        return PatternResult::Done;
    }
    const int nEntries = std::clamp(composition.nEntries, 0, kMaxCompositionEntries);
    // The same test serves the total and the main loop, so atomsDone reaches exactly atomsTotal
    // when every atom is added. It also keeps the element index within g_elements.
    const auto adds = [](const CompositionEntry& entry) {
        return entry.nCount > 0 && entry.nElement >= 1 && entry.nElement <= kElementCount;
    };
    std::int64_t atomsTotal = 0;
    for (int e = 0; e < nEntries; ++e) {
        if (adds(composition.entries[e])) {
            atomsTotal += composition.entries[e].nCount;
        }
    }
    // Nothing to add leaves the range empty rather than holding the seed, and the progress is not
    // called at all.
    if (atomsTotal == 0) {
        return PatternResult::Done;
    }

    const LanePass lanePass = LanePassOf(search);
    int current = 0;  // the column pair that holds the current pattern
    // The last report, all atoms done, tells the progress that the work is over; a pattern
    // built on columns is copied to the rows it is read from.
    const auto finish = [&](PatternResult result) {
        // Indices stay the same in the copy, so m_nStart and m_nEnd are valid for the rows as
        // well. After too many peaks the range is empty and nothing is copied.
        if (lanePass) {
            for (int i = m_nStart; i < m_nEnd; ++i) {
                m_pCurrent[i] = {m_pMass[current][i], m_pIntensity[current][i]};
            }
        }
        // The answer is ignored, since there is no work left to stop.
        if (pProgress) {
            pProgress->Continue(atomsTotal, atomsTotal);
        }
        return result;
    };
    // The seed goes into both forms, because either the rows or column pair 0 is read by the first
    // pass.
    m_pCurrent[0] = {0.0, 1.0f};
    m_pMass[0][0] = 0.0;
    m_pIntensity[0][0] = 1.0f;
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
            // Reports come before atoms 0, 256, 512 and so on, counted across elements. A stop
            // returns directly, without the final report that finish makes.
            if (pProgress && atomsDone % kProgressAtoms == 0 &&
                !pProgress->Continue(atomsDone, atomsTotal)) {
                m_nStart = m_nEnd = 0;
                return PatternResult::Stopped;
            }
            const int nFrom = m_nEnd - m_nStart;
            // Counted before the pass, from the trimmed range: 5 peaks and an element of 2
            // isotopes add 10.
            m_nContributions += static_cast<std::int64_t>(nFrom) * element.nIsotopes;
            int n = 0;
            bool fitted;
            if (lanePass) {
                // Reading starts at m_nStart, which skips the trimmed front, while the result is
                // written from index 0 of the other column pair.
                fitted = lanePass(m_pMass[current].get() + m_nStart,
                                  m_pIntensity[current].get() + m_nStart, nFrom, element,
                                  m_pMass[1 - current].get(), m_pIntensity[1 - current].get(),
                                  *m_pIndex, n);
            } else {
                const IsotopePeak* pFrom = m_pCurrent.get() + m_nStart;
                // Any search other than Literal that has no lane pass ends up in IndexedPass,
                // including a wide one this processor lacks.
                fitted = search == MergeSearch::Literal
                             ? LiteralPass(pFrom, nFrom, element, m_pNext.get(), n)
                             : IndexedPass(pFrom, nFrom, element, m_pNext.get(), *m_pIndex, n);
            }
            if (!fitted) {
                m_nStart = m_nEnd = 0;
                return finish(PatternResult::TooManyPeaks);
            }
            bool kept;
            if (lanePass) {
                // The flip must come before Trim, which has to read the pattern just made and sets
                // the range for the next atom.
                current = 1 - current;
                const float* pIntensity = m_pIntensity[current].get();
                kept = Trim(
                    n, m_fThreshold, [pIntensity](int i) { return pIntensity[i]; }, m_nStart,
                    m_nEnd);
            } else {
                // Swapping the pointers makes the new pattern current without copying; the old
                // buffer is overwritten by the next pass.
                std::swap(m_pCurrent, m_pNext);
                const IsotopePeak* pPeaks = m_pCurrent.get();
                kept = Trim(
                    n, m_fThreshold, [pPeaks](int i) { return pPeaks[i].fIntensity; }, m_nStart,
                    m_nEnd);
            }
            if (!kept) {
                // Nothing above the threshold: later atoms could only add to nothing.
                return finish(PatternResult::Done);
            }
        }
    }
    return finish(PatternResult::Done);
}

void IsotopePattern::Scale() {
    float fMax = 0.0f;
    for (const IsotopePeak& peak : *this) {
        fMax = std::max(fMax, peak.fIntensity);
    }
    // Covers an empty range as well as one with only zero intensities, where the reciprocal below
    // would divide by zero.
    if (!(fMax > 0.0f)) {
        return;
    }
    // The arithmetic runs in double and is rounded to float once at the end. With a largest peak
    // of 0.5 the inverse is 2, so a peak of 0.25 becomes 50.
    const double dInverse = 1.0 / static_cast<double>(fMax);
    for (int i = m_nStart; i < m_nEnd; ++i) {
        IsotopePeak& peak = m_pCurrent[i];
        peak.fIntensity =
            static_cast<float>(dInverse * static_cast<double>(peak.fIntensity) * 100.0);
    }
}

// The pointer goes into m_pCurrent, which Build may swap and overwrite, so it is not to be kept
// across another Build.
const IsotopePeak* IsotopePattern::begin() const {
    return m_pCurrent.get() + m_nStart;
}

const IsotopePeak* IsotopePattern::end() const {
    return m_pCurrent.get() + m_nEnd;
}

int IsotopePattern::Size() const {
    return m_nEnd - m_nStart;
}
