// The indexed pass on columns (masses and intensities in arrays of their own), its runs four
// or eight contributions to a vector; compiled for AVX2 and AVX-512 alone and chosen once the
// processor is known.
#pragma once

#include "core/ElementTables.h"

class MergeIndex;

// Fills pToMass/pToIntensity [0, n) from pFromMass/pFromIntensity [0, nFrom) with the peaks
// the literal scan makes, bit for bit; false when more than kMaxPeaks would be needed. Leaves
// the index empty. Each of the four arrays must have kLaneOverhang entries past kMaxPeaks
// that a run's last vector may read or scribble on.
using LanePass = bool (*)(const double* pFromMass, const float* pFromIntensity, int nFrom,
                          const ElementEntry& element, double* pToMass, float* pToIntensity,
                          MergeIndex& index, int& n);

inline constexpr int kLaneOverhang = 8;

// The pass with 4 or 8 lanes, or nullptr when this processor or this build has none.
LanePass LanePassFor(int lanes);

bool FourLanePass(const double* pFromMass, const float* pFromIntensity, int nFrom,
                  const ElementEntry& element, double* pToMass, float* pToIntensity,
                  MergeIndex& index, int& n);
bool EightLanePass(const double* pFromMass, const float* pFromIntensity, int nFrom,
                   const ElementEntry& element, double* pToMass, float* pToIntensity,
                   MergeIndex& index, int& n);
