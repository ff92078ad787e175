// The pass on columns with AVX-512: eight contributions to a vector. Built with -mavx512f.
#include <immintrin.h>

#include "core/LanePass.h"
#include "core/LanePassBody.h"

namespace {

struct Avx512 {
    static constexpr int kWidth = 8;
    using Double = double __attribute__((vector_size(64)));
    using Mask = long __attribute__((vector_size(64)));
    using Float = float __attribute__((vector_size(32)));
    using FloatMask = int __attribute__((vector_size(32)));

    // The sign bits by comparison: _mm512_movepi64_mask would want AVX512DQ.
    static unsigned Bits(Mask m) {
        return static_cast<unsigned>(_mm512_cmplt_epi64_mask((__m512i)m, _mm512_setzero_si512()));
    }
    static Double ShiftIn(double first, Double v) {
        return __builtin_shufflevector(Double{} + first, v, 0, 8, 9, 10, 11, 12, 13, 14);
    }
};

}  // namespace

bool EightLanePass(const double* pFromMass, const float* pFromIntensity, int nFrom,
                   const ElementEntry& element, double* pToMass, float* pToIntensity,
                   MergeIndex& index, int& n) {
    return PassOnColumns<Avx512>(pFromMass, pFromIntensity, nFrom, element, pToMass, pToIntensity,
                                 index, n);
}
