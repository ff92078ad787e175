// The pass on columns with AVX2: four contributions to a vector. Built with -mavx2 alone.
#include <immintrin.h>

#include "core/LanePass.h"
#include "core/LanePassBody.h"

namespace {

struct Avx2 {
    static constexpr int kWidth = 4;
    using Double = double __attribute__((vector_size(32)));
    using Mask = long __attribute__((vector_size(32)));
    using Float = float __attribute__((vector_size(16)));
    using FloatMask = int __attribute__((vector_size(16)));

    static unsigned Bits(Mask m) { return static_cast<unsigned>(_mm256_movemask_pd((__m256d)m)); }
    static Double ShiftIn(double first, Double v) {
        return __builtin_shufflevector(Double{} + first, v, 0, 4, 5, 6);
    }
};

}  // namespace

bool FourLanePass(const double* pFromMass, const float* pFromIntensity, int nFrom,
                  const ElementEntry& element, double* pToMass, float* pToIntensity,
                  MergeIndex& index, int& n) {
    return PassOnColumns<Avx2>(pFromMass, pFromIntensity, nFrom, element, pToMass, pToIntensity,
                               index, n);
}
