// The runs, two contributions to a vector: half the divisions the merge needs one by one.
#include "core/MergeRun.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using Double2 = double __attribute__((vector_size(16)));
using Mask2 = std::int64_t __attribute__((vector_size(16)));
using Float2 = float __attribute__((vector_size(8)));

Double2 Abs(Double2 x) {
    // The largest int64 has every bit set but the sign, so the mask clears the sign alone.
    return std::bit_cast<Double2>(std::bit_cast<Mask2>(x) &
                                  std::numeric_limits<std::int64_t>::max());
}

Double2 Widen(float a, float b) {
    return __builtin_convertvector((Float2{a, b}), Double2);
}

}  // namespace

// Takes contributions in pairs and returns how many started peaks; the caller adds that to n. An
// odd last contribution is left to the caller's general step.
int StartRun(const IsotopePeak* pFrom, int count, double mi, double ai, IsotopePeak* pTo, int n) {
    double previous = n > 0 ? pTo[n - 1].dMass : -HUGE_VAL;
    int j = 0;
    for (; j + 2 <= count; j += 2) {
        const IsotopePeak* pA = pFrom + j;
        IsotopePeak* pN = pTo + n + j;
        const Double2 m = mi + Double2{pA[0].dMass, pA[1].dMass};
        const Float2 w =
            __builtin_convertvector(ai * Widen(pA[0].fIntensity, pA[1].fIntensity), Float2);
        // Lane 0 is tested against the last peak, lane 1 against lane 0. A gap of exactly the
        // tolerance starts a peak, as in WithinTolerance.
        const Mask2 starts = ~(m < Double2{previous, m[0]} + kMergeTolerance);
        // Lane 1 counts only if lane 0 passed, since its test assumes lane 0 became a peak.
        if (!(starts[0] & starts[1])) {
            if (starts[0]) {
                pN[0] = {m[0], w[0]};
                ++j;
            }
            return j;
        }
        pN[0] = {m[0], w[0]};
        pN[1] = {m[1], w[1]};
        previous = m[1];
    }
    return j;
}

// Peak q + count must exist, as pQ[2] is read. IndexedPass ensures it: with n = 10 and joined = 4,
// count is at most 4, q is 5, and the highest peak read is 9.
int JoinRun(const IsotopePeak* pFrom, int count, double mi, double ai, IsotopePeak* pTo, int q) {
    double previous = q > 0 ? pTo[q - 1].dMass : -HUGE_VAL;
    int j = 0;
    for (; j + 2 <= count; j += 2) {
        const IsotopePeak* pA = pFrom + j;
        IsotopePeak* pQ = pTo + q + j;
        const Double2 m = mi + Double2{pA[0].dMass, pA[1].dMass};
        const Double2 w = ai * Widen(pA[0].fIntensity, pA[1].fIntensity);
        const Double2 qm = {pQ[0].dMass, pQ[1].dMass};
        const Double2 wq = Widen(pQ[0].fIntensity, pQ[1].fIntensity);
        // Masses from before this pair's merges are right here: one by one, too, a peak is still
        // unmoved when the contribution before its own is tested.
        const Double2 next = {pQ[1].dMass, pQ[2].dMass};
        // Join's merge without its branches: the sum of the weights does not depend on
        // their order, the difference of the masses is |m - qm| either way, and where m
        // equals qm the mean comes out as qm.
        const Mask2 qLower = qm < m;
        const Double2 sum = wq + w;
        // Peak 100 of weight 3 and contribution 100.4 of weight 1 give 100 + (0.4 / 4) * 1 =
        // 100.1.
        const Double2 mean = (qLower ? qm : m) + (Abs(m - qm) / sum) * (qLower ? w : wq);
        // With both weights 0 the mean is NaN, so the peak's old mass is chosen.
        const Double2 joined = sum > 0.0 ? mean : qm;
        const Float2 total = __builtin_convertvector(sum, Float2);
        const Mask2 lands = (qm - kMergeTolerance < m) & (m < qm + kMergeTolerance) &
                            ~(next - kMergeTolerance < m) &
                            ~(joined < Double2{previous, joined[0]});
        // A refused contribution has changed nothing yet, so the general step can merge it afresh
        // and, if the order breaks, build the index.
        if (!(lands[0] & lands[1])) {
            if (lands[0]) {
                pQ[0] = {joined[0], total[0]};
                ++j;
            }
            return j;
        }
        pQ[0] = {joined[0], total[0]};
        pQ[1] = {joined[1], total[1]};
        previous = joined[1];
    }
    return j;
}
