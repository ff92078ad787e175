// The pass on columns, for the file of one instruction set to compile with its lane type.
// Everything here has internal linkage and calls no inline function of another header: code
// built for a wider instruction set must never become the copy that baseline code calls.
#pragma once

#include "core/ElementTables.h"
#include "core/IsotopePattern.h"
#include "core/MergeIndex.h"

namespace {

constexpr double kInfinity = __builtin_huge_val();

int Min(int a, int b) {
    return a < b ? a : b;
}

// The vector operations of lane type L, which gives the vector types Double, Float and Int, a
// mask type Mask (a vector, or AVX-512's mask register) and kWidth, and: Less, And, AndNot
// (not the first, and the second), Select (the first vector where the mask is set, else the
// second), Below (the lanes below k), Bits (lane i to bit i), ShiftIn (a first value, then
// the vector's lanes but its last) and StoreFirst (the lanes below k only).
template <class L>
struct Lanes {
    using D = typename L::Double;
    using F = typename L::Float;
    using I = typename L::Int;
    static constexpr int kWidth = L::kWidth;
    static constexpr unsigned kAll = (1u << kWidth) - 1;

    static D Load(const double* p) {
        D v;
        __builtin_memcpy(&v, p, sizeof v);
        return v;
    }
    static F Load(const float* p) {
        F v;
        __builtin_memcpy(&v, p, sizeof v);
        return v;
    }
    static void Store(double* p, D v) { __builtin_memcpy(p, &v, sizeof v); }
    static void Store(float* p, F v) { __builtin_memcpy(p, &v, sizeof v); }
    static D Widen(F f) { return __builtin_convertvector(f, D); }
    static F Narrow(D d) { return __builtin_convertvector(d, F); }
    static D Abs(D x) { return (D)((I)x & 0x7fffffffffffffff); }
};

// Contributions j = 0, 1 ... start peaks n + j while each lies at least the tolerance above
// the one before (peak n - 1 before the first). Room for count new peaks is needed; the
// vector stored past the last one started is garbage in the overhang. Returns how many.
template <class L>
int StartRun(const double* pFromMass, const float* pFromIntensity, int count, double mi, double ai,
             double* pToMass, float* pToIntensity, int n) {
    using V = Lanes<L>;
    double previous = n > 0 ? pToMass[n - 1] : -kInfinity;
    for (int j = 0; j < count; j += V::kWidth) {
        const typename V::D m = mi + V::Load(pFromMass + j);
        const typename V::D w = ai * V::Widen(V::Load(pFromIntensity + j));
        V::Store(pToMass + n + j, m);
        V::Store(pToIntensity + n + j, V::Narrow(w));
        const auto starts =
            L::AndNot(L::Less(m, L::ShiftIn(previous, m) + kMergeTolerance), L::Below(count - j));
        const unsigned bits = L::Bits(starts);
        if (bits != V::kAll) {
            return j + __builtin_ctz(~bits);
        }
        previous = m[V::kWidth - 1];
    }
    return count;
}

// Contribution j joins peak q + j while it is within the tolerance of that peak and not of
// peak q + j + 1, and the joined peak stays above the one before; lane by lane the merge of
// the literal pass without its branches. Peaks q + count - 1 < n are needed, and pToMass[n]
// must be +infinity: the last peak has none above it. The peak after the last one joined
// keeps its mass, which the caller checks the order against. Returns how many joined.
template <class L>
int JoinRun(const double* pFromMass, const float* pFromIntensity, int count, double mi, double ai,
            double* pToMass, float* pToIntensity, int q) {
    using V = Lanes<L>;
    using D = typename V::D;
    double previous = q > 0 ? pToMass[q - 1] : -kInfinity;
    for (int j = 0; j < count; j += V::kWidth) {
        const int at = q + j;
        const D m = mi + V::Load(pFromMass + j);
        const D w = ai * V::Widen(V::Load(pFromIntensity + j));
        const D qm = V::Load(pToMass + at);
        const D wq = V::Widen(V::Load(pToIntensity + at));
        const D next = V::Load(pToMass + at + 1);
        // The sum of the weights does not depend on their order, the difference of the
        // masses is |m - qm| either way, and where m equals qm the mean comes out as qm.
        const auto qLower = L::Less(qm, m);
        const D sum = wq + w;
        const D mean = L::Select(qLower, qm, m) + (V::Abs(m - qm) / sum) * L::Select(qLower, w, wq);
        // Far tails underflow to weight 0 on both sides; the peak then keeps its mass.
        const D joined = L::Select(L::Less(D{}, sum), mean, qm);
        const typename V::F total = V::Narrow(sum);
        auto lands = L::And(L::Less(qm - kMergeTolerance, m), L::Less(m, qm + kMergeTolerance));
        lands = L::AndNot(L::Less(next - kMergeTolerance, m), lands);
        lands = L::AndNot(L::Less(joined, L::ShiftIn(previous, joined)), lands);
        if (count - j < V::kWidth) {
            lands = L::And(lands, L::Below(count - j));
        }
        const unsigned bits = L::Bits(lands);
        if (bits != V::kAll) {
            const int kept = __builtin_ctz(~bits);
            L::StoreFirst(pToMass + at, joined, kept);
            L::StoreFirst(pToIntensity + at, total, kept);
            return j + kept;
        }
        V::Store(pToMass + at, joined);
        V::Store(pToIntensity + at, total);
        previous = joined[V::kWidth - 1];
    }
    return count;
}

// The contribution (m, w) joins the peak: its mass moves to the intensity-weighted mean, the
// intensities add up.
void JoinOne(double& dMass, float& fIntensity, double m, double w) {
    const double wq = static_cast<double>(fIntensity);
    if (m != dMass) {
        const bool qLower = dMass < m;
        const double lower = qLower ? dMass : m;
        const double higher = qLower ? m : dMass;
        const double wLower = qLower ? wq : w;
        const double wHigher = qLower ? w : wq;
        const double sum = wLower + wHigher;
        if (sum > 0.0) {
            dMass = lower + ((higher - lower) / sum) * wHigher;
        }
    }
    fIntensity = static_cast<float>(wq + w);
}

// In masses in ascending order, the count of those with mass - tolerance < m, walked to from
// a cursor that is usually next to it, else found by bisection.
int LeadingBelow(const double* pMass, int n, int cursor, double m) {
    for (int step = 0; step < 4; ++step) {
        if (cursor > 0 && !(pMass[cursor - 1] - kMergeTolerance < m)) {
            --cursor;
        } else if (cursor < n && pMass[cursor] - kMergeTolerance < m) {
            ++cursor;
        } else {
            return cursor;
        }
    }
    int low = 0;
    int high = n;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (pMass[middle] - kMergeTolerance < m) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

// While the next pattern is in mass order (the usual case), each contribution is first
// offered to a run: joining the peak after the one the last contribution reached, or
// starting a peak after the last. Runs check every condition the literal scan decides by,
// so a wrong guess costs one vector. What a run leaves goes one by one, and once a new or
// moved peak breaks the order the rest of the pass asks the index.
template <class L>
bool PassOnColumns(const double* pFromMass, const float* pFromIntensity, int nFrom,
                   const ElementEntry& element, double* pToMass, float* pToIntensity,
                   MergeIndex& index, int& n) {
    n = 0;
    bool inMassOrder = true;
    int cursor = 0;
    const double firstMass = element.pIsotopes[0].dMass;
    for (int k = 0; k < element.nIsotopes; ++k) {
        const double mi = element.pIsotopes[k].dMass;
        const double ai = static_cast<double>(element.pIsotopes[k].fAbundance);
        // With peaks a whole mass apart, the first contribution of this isotope reaches the
        // peak as many places on as its mass lies above the first isotope's.
        const double offset = mi - firstMass + 0.5;
        int target = offset < n ? (offset > 0.0 ? static_cast<int>(offset) : 0) : n;
        for (int p = 0; p < nFrom;) {
            if (inMassOrder) {
                const bool joins = target < n;
                const int count = Min(nFrom - p, joins ? n - target : kMaxPeaks - n);
                int kept;
                if (joins) {
                    pToMass[n] = kInfinity;
                    kept = JoinRun<L>(pFromMass + p, pFromIntensity + p, count, mi, ai, pToMass,
                                      pToIntensity, target);
                    // The run keeps each peak above the one before; the first it left alone
                    // may now lie below the last it moved.
                    const int last = target + kept - 1;
                    if (kept > 0 && last + 1 < n && pToMass[last + 1] < pToMass[last]) {
                        inMassOrder = false;
                        index.Build(pToMass, n);
                    }
                } else {
                    kept = StartRun<L>(pFromMass + p, pFromIntensity + p, count, mi, ai, pToMass,
                                       pToIntensity, n);
                    n += kept;
                }
                p += kept;
                target += kept;
                if (kept == count && count > 0) {
                    continue;  // the peaks or the contributions ran out, not the run
                }
                cursor = Min(target + 1, n);
            }
            const double m = mi + pFromMass[p];
            const double w = ai * static_cast<double>(pFromIntensity[p]);
            int q;
            if (inMassOrder) {
                cursor = LeadingBelow(pToMass, n, cursor, m);
                q = cursor - 1;
                if (q >= 0 && !(m < pToMass[q] + kMergeTolerance)) {
                    q = -1;
                }
            } else {
                q = index.Find(pToMass, m);
            }
            if (q >= 0) {
                JoinOne(pToMass[q], pToIntensity[q], m, w);
                target = q + 1;
                if (!inMassOrder) {
                    index.Move(q, pToMass[q]);
                } else if ((q > 0 && pToMass[q] < pToMass[q - 1]) ||
                           (q + 1 < n && pToMass[q + 1] < pToMass[q])) {
                    inMassOrder = false;
                    index.Build(pToMass, n);
                }
            } else if (n == kMaxPeaks) {
                if (!inMassOrder) {
                    index.Clear(n);
                }
                return false;
            } else {
                pToMass[n] = m;
                pToIntensity[n] = static_cast<float>(w);
                if (!inMassOrder) {
                    index.Add(n, m);
                } else if (n > 0 && m < pToMass[n - 1]) {
                    inMassOrder = false;
                    index.Build(pToMass, n + 1);
                }
                target = ++n;
            }
            ++p;
        }
    }
    if (!inMassOrder) {
        index.Clear(n);
    }
    return true;
}

}  // namespace
