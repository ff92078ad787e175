// The pass on columns with AVX-512: eight contributions to a vector. Built with -mavx512f.
#include <immintrin.h>

#include "core/LanePass.h"
#include "core/LanePassBody.h"

namespace {

// Masks live in the mask registers, as the comparisons leave them.
struct Avx512 {
    static constexpr int kWidth = 8;
    using Double = double __attribute__((vector_size(64)));
    using Float = float __attribute__((vector_size(32)));
    using Mask = __mmask8;
    using Int = long __attribute__((vector_size(64)));

    static Mask Less(Double a, Double b) {
        return _mm512_cmp_pd_mask((__m512d)a, (__m512d)b, _CMP_LT_OQ);
    }
    static Mask And(Mask a, Mask b) { return static_cast<Mask>(a & b); }
    static Mask AndNot(Mask a, Mask b) { return static_cast<Mask>(~a & b); }
    static Double Select(Mask m, Double a, Double b) {
        return (Double)_mm512_mask_blend_pd(m, (__m512d)b, (__m512d)a);
    }
    static Mask Below(int k) {
        return k >= kWidth ? Mask(0xff) : static_cast<Mask>((1u << (k > 0 ? k : 0)) - 1);
    }
    static unsigned Bits(Mask m) { return m; }
    static Double ShiftIn(double first, Double v) {
        return __builtin_shufflevector(Double{} + first, v, 0, 8, 9, 10, 11, 12, 13, 14);
    }
    static void StoreFirst(double* p, Double v, int k) {
        _mm512_mask_storeu_pd(p, Below(k), (__m512d)v);
    }
    // Eight floats fill a 256-bit register, whose masked store is AVX's.
    static void StoreFirst(float* p, Float v, int k) {
        using Mask32 = int __attribute__((vector_size(32)));
        _mm256_maskstore_ps(p, (__m256i)(Mask32{0, 1, 2, 3, 4, 5, 6, 7} < k), (__m256)v);
    }
};

}  // namespace

bool EightLanePass(const double* pFromMass, const float* pFromIntensity, int nFrom,
                   const ElementEntry& element, double* pToMass, float* pToIntensity,
                   MergeIndex& index, int& n) {
    return PassOnColumns<Avx512>(pFromMass, pFromIntensity, nFrom, element, pToMass, pToIntensity,
                                 index, n);
}
