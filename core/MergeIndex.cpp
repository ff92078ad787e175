// The buckets of the merge index: intrusive lists of peak indices, one per whole mass.
#include "core/MergeIndex.h"

#include <new>

// Files peak indices in doubly linked lists, one per bucket, threaded through arrays indexed by
// peak, so that refiling a peak takes constant time. Allocate must succeed before anything else is
// called. After Build, Add and Move keep each peak in the bucket of its current mass, which Find
// relies on, and Clear readies the buckets for the next Build.
bool MergeIndex::Allocate() {
    m_pHead.reset(new (std::nothrow) int[kBuckets]);
    m_pNextInBucket.reset(new (std::nothrow) int[kMaxPeaks]);
    m_pPrevInBucket.reset(new (std::nothrow) int[kMaxPeaks]);
    m_pBucket.reset(new (std::nothrow) std::uint32_t[kMaxPeaks]);
    if (!m_pHead || !m_pNextInBucket || !m_pPrevInBucket || !m_pBucket) {
        return false;
    }
    // Only the heads need a start value: Link writes a peak's other entries before they are read.
    for (std::uint32_t b = 0; b < kBuckets; ++b) {
        m_pHead[b] = -1;
    }
    return true;
}

void MergeIndex::Build(const IsotopePeak* pPeaks, int n) {
    for (int i = 0; i < n; ++i) {
        Add(i, pPeaks[i].dMass);
    }
}

void MergeIndex::Build(const double* pMass, int n) {
    for (int i = 0; i < n; ++i) {
        Add(i, pMass[i]);
    }
}

// Resets only the buckets in use, so the cost follows n, not kBuckets. A filed peak at or above n
// would stay behind.
void MergeIndex::Clear(int n) {
    for (int i = 0; i < n; ++i) {
        m_pHead[m_pBucket[i]] = -1;
    }
}

void MergeIndex::Add(int nPeak, double dMass) {
    Link(nPeak, BucketOf(dMass));
}

void MergeIndex::Move(int nPeak, double dMass) {
    const std::uint32_t bucket = BucketOf(dMass);
    // From 100.2 to 100.4 a peak stays put; from 99.9 to 100.1 it changes lists.
    if (bucket != m_pBucket[nPeak]) {
        Unlink(nPeak);
        Link(nPeak, bucket);
    }
}

template <class MassOf>
int MergeIndex::FindBy(MassOf massOf, double m) const {
    // A fitting peak lies within [m - 0.5, m + 0.5), which spans two whole masses.
    const std::uint32_t first = BucketOf(m - 0.5);
    // For m = 100.3 these are buckets 99 and 100; the mask wraps 8191 round to 0.
    const std::uint32_t buckets[2] = {first, (first + 1) & (kBuckets - 1)};
    int best = -1;
    for (const std::uint32_t b : buckets) {
        for (int i = m_pHead[b]; i >= 0; i = m_pNextInBucket[i]) {
            // Move relinks at the head, so a list is not in index order and has to be walked to
            // its end for the highest match.
            if (i > best && WithinTolerance(massOf(i), m)) {
                best = i;
            }
        }
    }
    return best;
}

int MergeIndex::Find(const IsotopePeak* pPeaks, double m) const {
    return FindBy([pPeaks](int i) { return pPeaks[i].dMass; }, m);
}

int MergeIndex::Find(const double* pMass, double m) const {
    return FindBy([pMass](int i) { return pMass[i]; }, m);
}

void MergeIndex::Link(int nPeak, std::uint32_t bucket) {
    const int head = m_pHead[bucket];
    m_pNextInBucket[nPeak] = head;
    m_pPrevInBucket[nPeak] = -1;
    if (head >= 0) {
        m_pPrevInBucket[head] = nPeak;
    }
    m_pHead[bucket] = nPeak;
    m_pBucket[nPeak] = bucket;
}

void MergeIndex::Unlink(int nPeak) {
    const int prev = m_pPrevInBucket[nPeak];
    const int next = m_pNextInBucket[nPeak];
    if (prev >= 0) {
        m_pNextInBucket[prev] = next;
    } else {
        // m_pBucket still names the old bucket here, because Move calls Link only afterwards.
        m_pHead[m_pBucket[nPeak]] = next;
    }
    if (next >= 0) {
        m_pPrevInBucket[next] = prev;
    }
}
