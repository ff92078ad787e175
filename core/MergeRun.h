// Contributions of one isotope taken many at a time, for a next pattern in mass order: the
// common case in which consecutive current peaks start consecutive new peaks, or join
// consecutive existing ones.
#pragma once

#include "core/IsotopePattern.h"

// Contributions j = 0, 1 ... of pFrom (mass mi + dMass, weight ai * fIntensity) each
// start peak n + j while each lies at least the tolerance above the one before; peak n - 1
// comes before the first. Two at a time; room for count new peaks is needed. Returns how
// many started.
int StartRun(const IsotopePeak* pFrom, int count, double mi, double ai, IsotopePeak* pTo, int n);

// Contribution j of pFrom joins peak q + j while it is within the tolerance of that peak
// and not of peak q + j + 1, and the joined peak stays above peak q + j - 1. Two at a time
// are computed side by side; peak q + count must exist. Returns how many joined.
int JoinRun(const IsotopePeak* pFrom, int count, double mi, double ai, IsotopePeak* pTo, int q);
