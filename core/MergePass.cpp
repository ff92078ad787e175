// The two merge searches of an atom's pass: the plain scan and its indexed equal.
#include "core/MergePass.h"

#include <algorithm>
#include <cmath>

#include "core/MergeIndex.h"
#include "core/MergeRun.h"

namespace {

// Joins a contribution of mass m and weight w to peak q: the mass moves to the
// intensity-weighted mean, the intensities add up.
inline void Join(IsotopePeak& q, double m, double w) {
    const double wq = static_cast<double>(q.fIntensity);
    if (m != q.dMass) {
        const bool qLower = q.dMass < m;
        const double lower = qLower ? q.dMass : m;
        const double higher = qLower ? m : q.dMass;
        const double wLower = qLower ? wq : w;
        const double wHigher = qLower ? w : wq;
        const double sum = wLower + wHigher;
        // Far tails underflow to weight 0 on both sides; the peak then keeps its mass
        // rather than taking the NaN of 0/0.
        if (sum > 0.0) {
            q.dMass = lower + ((higher - lower) / sum) * wHigher;
        }
    }
    q.fIntensity = static_cast<float>(wq + w);
}

// In a pattern in mass order, the peaks with mass - tolerance < m are a leading run; its
// length, found by walking from a cursor that is usually next to it, else by bisection.
int LeadingBelow(const IsotopePeak* pPeaks, int n, int cursor, double m) {
    for (int step = 0; step < 4; ++step) {
        if (cursor > 0 && !(pPeaks[cursor - 1].dMass - kMergeTolerance < m)) {
            --cursor;
        } else if (cursor < n && pPeaks[cursor].dMass - kMergeTolerance < m) {
            ++cursor;
        } else {
            return cursor;
        }
    }
    const IsotopePeak* pEnd = std::partition_point(
        pPeaks, pPeaks + n, [m](const IsotopePeak& q) { return q.dMass - kMergeTolerance < m; });
    return static_cast<int>(pEnd - pPeaks);
}

}  // namespace

bool LiteralPass(const IsotopePeak* pFrom, int nFrom, const ElementEntry& element, IsotopePeak* pTo,
                 int& n) {
    n = 0;
    for (int k = 0; k < element.nIsotopes; ++k) {
        const double mi = element.pIsotopes[k].dMass;
        const double ai = static_cast<double>(element.pIsotopes[k].fAbundance);
        for (int p = 0; p < nFrom; ++p) {
            const double m = mi + pFrom[p].dMass;
            const double w = ai * static_cast<double>(pFrom[p].fIntensity);
            int q = n - 1;
            while (q >= 0 && !WithinTolerance(pTo[q].dMass, m)) {
                --q;
            }
            if (q >= 0) {
                Join(pTo[q], m, w);
            } else if (n == kMaxPeaks) {
                return false;
            } else {
                pTo[n++] = {m, static_cast<float>(w)};
            }
        }
    }
    return true;
}

// While the next pattern is in mass order (the usual case: peaks a whole mass apart, new
// ones beyond the old), the peaks within the tolerance of m are a run of indices, and the
// highest of them ends the leading run LeadingBelow finds; and once two contributions in a
// row start peaks, or join neighbouring peaks, the next ones likely do so too, which the
// runs take many at a time. Once a new or moved peak breaks the order, the rest of the pass
// asks the index.
bool IndexedPass(const IsotopePeak* pFrom, int nFrom, const ElementEntry& element, IsotopePeak* pTo,
                 MergeIndex& index, int& n) {
    n = 0;
    bool inMassOrder = true;
    int cursor = 0;
    for (int k = 0; k < element.nIsotopes; ++k) {
        const double mi = element.pIsotopes[k].dMass;
        const double ai = static_cast<double>(element.pIsotopes[k].fAbundance);
        int joined = -2;        // the peak the last contribution joined; -1: it started one
        bool runAhead = false;  // whether a run may follow
        for (int p = 0; p < nFrom;) {
            if (inMassOrder && runAhead) {
                if (joined == -1) {
                    const int started =
                        StartRun(pFrom + p, std::min(nFrom - p, kMaxPeaks - n), mi, ai, pTo, n);
                    p += started;
                    n += started;
                    cursor = n;
                    runAhead = false;  // it ended where the general step must go on
                } else {
                    const int count = std::min(nFrom - p, n - 2 - joined);
                    const int kept =
                        count >= 2 ? JoinRun(pFrom + p, count, mi, ai, pTo, joined + 1) : 0;
                    p += kept;
                    joined += kept;
                    cursor = joined + 1;
                    runAhead = kept > 0 && kept == count;
                }
                continue;
            }
            const double m = mi + pFrom[p].dMass;
            const double w = ai * static_cast<double>(pFrom[p].fIntensity);
            int q;
            if (inMassOrder) {
                cursor = LeadingBelow(pTo, n, cursor, m);
                q = cursor - 1;
                if (q >= 0 && !(m < pTo[q].dMass + kMergeTolerance)) {
                    q = -1;
                }
            } else {
                q = index.Find(pTo, m);
            }
            if (q >= 0) {
                Join(pTo[q], m, w);
                runAhead = joined >= 0 && q == joined + 1;
                joined = q;
                if (!inMassOrder) {
                    index.Move(q, pTo[q].dMass);
                } else if (q > 0 && pTo[q].dMass < pTo[q - 1].dMass) {
                    // A peak moves toward the contribution. Upward it stays below the next
                    // peak, which the contribution did not reach; downward, when two peaks
                    // have come closer than the tolerance, it can pass the one before.
                    inMassOrder = false;
                    index.Build(pTo, n);
                }
            } else if (n == kMaxPeaks) {
                if (!inMassOrder) {
                    index.Clear(n);
                }
                return false;
            } else {
                pTo[n] = {m, static_cast<float>(w)};
                runAhead = true;
                joined = -1;
                if (!inMassOrder) {
                    index.Add(n, m);
                } else if (n > 0 && m < pTo[n - 1].dMass) {
                    inMassOrder = false;
                    index.Build(pTo, n + 1);
                }
                ++n;
            }
            ++p;
        }
    }
    if (!inMassOrder) {
        index.Clear(n);
    }
    return true;
}
