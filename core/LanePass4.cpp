// The pass on columns with AVX2: four contributions to a vector. Built with -mavx2 alone.
#include <immintrin.h>

#include "core/LanePass.h"
#include "core/LanePassBody.h"

namespace {

// Supplies the four-lane operations PassOnColumns is instantiated with, and FourLanePass, which
// runs it. A comparison leaves each mask lane all ones or all zeros; the blend, the movemask and
// the masked stores read only a lane's top bit, so one mask serves them all.
struct Avx2 {
    static constexpr int kWidth = 4;
    using Double = double __attribute__((vector_size(32)));
    using Float = float __attribute__((vector_size(16)));
    using Mask = long __attribute__((vector_size(32)));
    using Int = Mask;

    static Mask Less(Double a, Double b) { return a < b; }
    static Mask And(Mask a, Mask b) { return a & b; }
    static Mask AndNot(Mask a, Mask b) { return ~a & b; }
    static Double Select(Mask m, Double a, Double b) {
        // The intrinsic takes its second operand where the mask is set, hence b before a.
        return (Double)_mm256_blendv_pd((__m256d)b, (__m256d)a, (__m256d)m);
    }
    static Mask Below(int k) { return Mask{0, 1, 2, 3} < k; }
    static unsigned Bits(Mask m) { return static_cast<unsigned>(_mm256_movemask_pd((__m256d)m)); }
    static Double ShiftIn(double first, Double v) {
        // Indices 4 to 6 are v's lanes 0 to 2: first 9 and v {10, 11, 12, 13} give {9, 10, 11,
        // 12}.
        return __builtin_shufflevector(Double{} + first, v, 0, 4, 5, 6);
    }
    static void StoreFirst(double* p, Double v, int k) {
        _mm256_maskstore_pd(p, (__m256i)Below(k), (__m256d)v);
    }
    static void StoreFirst(float* p, Float v, int k) {
        using Mask32 = int __attribute__((vector_size(16)));
        // Float lanes need a mask of 32-bit lanes, so Below's 64-bit ones do not fit.
        _mm_maskstore_ps(p, (__m128i)(Mask32{0, 1, 2, 3} < k), (__m128)v);
    }
};

}  // namespace

bool FourLanePass(const double* pFromMass, const float* pFromIntensity, int nFrom,
                  const ElementEntry& element, double* pToMass, float* pToIntensity,
                  MergeIndex& index, int& n) {
    return PassOnColumns<Avx2>(pFromMass, pFromIntensity, nFrom, element, pToMass, pToIntensity,
                               index, n);
}
