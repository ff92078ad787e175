// The isotope distribution of a composition, built one atom at a time: contributions within
// the merge tolerance of a peak join it, weak ends are trimmed, and the result is scaled.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Composition.h"

class MergeIndex;

struct IsotopePeak {
    double dMass;      // u
    float fIntensity;  // absolute probability while building; percent of the largest after Scale
};

inline constexpr int kMaxPeaks = 5000;
inline constexpr double kMergeTolerance = 0.4;
inline constexpr int kTrimMinPeaks = 11;

// Told how far a computation has come: 0 atoms done when it begins, now and then as it goes,
// and all of them when it is over. Answering false stops it.
class PatternProgress {
public:
    virtual ~PatternProgress() = default;
    virtual bool Continue(std::int64_t atomsDone, std::int64_t atomsTotal) = 0;
};

enum class PatternResult {
    Done,          // the current range holds the pattern (possibly empty)
    TooManyPeaks,  // an atom's pass would have needed more than kMaxPeaks peaks; range empty
    Stopped,       // the progress asked to stop; range empty
};

// How a contribution finds the peak it joins: the highest index within the tolerance.
// Literal examines the next pattern from its last peak down; the others find the same peak
// without the scan, taking runs of contributions two, four (AVX2) or eight (AVX-512) at a
// time. Indexed is the widest this processor runs. All give bit-identical patterns.
enum class MergeSearch { Indexed, Literal, TwoLanes, FourLanes, EightLanes };

// Whether this processor runs the search; one it does not is done with two lanes.
bool MergeSearchRuns(MergeSearch search);

// The threshold of an intensity limit text: thousandths of the absolute peak probability
// ("0.000001" gives 1e-9); a limit of 0 or less, or no number at all, is taken as it reads.
float ThresholdFromLimit(const std::string& limitText);

// The work area of one computation. Element rows must have their isotopes linked.
class IsotopePattern {
public:
    explicit IsotopePattern(float fThreshold);
    ~IsotopePattern();
    IsotopePattern(const IsotopePattern&) = delete;
    IsotopePattern& operator=(const IsotopePattern&) = delete;

    // Takes the peak buffers from the heap, unless it holds them from an earlier computation;
    // false when they cannot be had.
    bool Allocate();
    // The threshold of the next Build, for a work area used again.
    void SetThreshold(float fThreshold) { m_fThreshold = fThreshold; }

    // Adds every atom of the composition to the seed (one peak of mass 0, intensity 1).
    PatternResult Build(const Composition& composition, MergeSearch search = MergeSearch::Indexed,
                        PatternProgress* pProgress = nullptr);

    // Scales the current range so that its largest peak is exactly 100.
    void Scale();

    // The current range, in creation order. Empty when no atom was added.
    const IsotopePeak* begin() const;
    const IsotopePeak* end() const;
    int Size() const;

    float Threshold() const { return m_fThreshold; }
    // The contributions the last Build formed: isotopes times current peaks, over all atoms.
    std::int64_t Contributions() const { return m_nContributions; }

private:
    std::unique_ptr<IsotopePeak[]> m_pCurrent;  // holds the range [m_nStart, m_nEnd)
    std::unique_ptr<IsotopePeak[]> m_pNext;     // receives each atom's pass, then they swap
    // The same two patterns as columns, for the wide passes; the result is copied to
    // m_pCurrent at the end.
    std::unique_ptr<double[]> m_pMass[2];
    std::unique_ptr<float[]> m_pIntensity[2];
    std::unique_ptr<MergeIndex> m_pIndex;  // the next pattern's peaks by mass
    int m_nStart = 0;
    int m_nEnd = 0;
    std::int64_t m_nContributions = 0;
    float m_fThreshold;
};
