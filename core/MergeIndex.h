// The peaks of a pattern being built, filed by whole mass, so that a contribution finds the
// peak it joins by looking at two buckets instead of every peak.
#pragma once

#include <cstdint>
#include <memory>

#include "core/IsotopePattern.h"

// Whether a contribution of mass m joins a peak of mass dPeakMass: strictly inside the
// tolerance on both sides. Every search uses this one test, so that all find the same peak.
inline bool WithinTolerance(double dPeakMass, double m) {
    return dPeakMass - kMergeTolerance < m && m < dPeakMass + kMergeTolerance;
}

class MergeIndex {
public:
    bool Allocate();

    // Files peaks [0, n), on empty buckets; of rows, or of a column of masses.
    void Build(const IsotopePeak* pPeaks, int n);
    void Build(const double* pMass, int n);
    // Empties the buckets of peaks [0, n), ready for the next pass.
    void Clear(int n);

    void Add(int nPeak, double dMass);
    // Follows a peak whose mass a merge has changed.
    void Move(int nPeak, double dMass);

    // The highest index whose peak is within the tolerance of m, or -1.
    int Find(const IsotopePeak* pPeaks, double m) const;
    int Find(const double* pMass, double m) const;

private:
    // A power of two above the peak count: masses a whole multiple of it apart share a
    // bucket, which costs a comparison, never a wrong answer.
    static constexpr std::uint32_t kBuckets = 8192;

    // Masses are never negative, so truncation is the whole mass.
    static std::uint32_t BucketOf(double dMass) {
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(dMass)) & (kBuckets - 1);
    }
    template <class MassOf>
    int FindBy(MassOf massOf, double m) const;
    void Link(int nPeak, std::uint32_t bucket);
    void Unlink(int nPeak);

    std::unique_ptr<int[]> m_pHead;              // per bucket: a peak, or -1
    std::unique_ptr<int[]> m_pNextInBucket;      // per peak, -1 ends the list
    std::unique_ptr<int[]> m_pPrevInBucket;      // per peak, -1 at the head
    std::unique_ptr<std::uint32_t[]> m_pBucket;  // per peak: where it is filed
};
