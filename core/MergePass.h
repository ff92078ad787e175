// One atom's pass: every isotope of the element combined with every peak of the current
// pattern, each contribution joining the newest peak within the tolerance or starting one.
#pragma once

#include "core/ElementTables.h"
#include "core/IsotopePattern.h"

class MergeIndex;

// Both fill pTo[0, n) from pFrom[0, nFrom) and give false when more than kMaxPeaks peaks
// would be needed. LiteralPass scans the next pattern from its newest peak down for every
// contribution; IndexedPass finds the same peaks without the scan and leaves the index
// empty again.
bool LiteralPass(const IsotopePeak* pFrom, int nFrom, const ElementEntry& element, IsotopePeak* pTo,
                 int& n);
bool IndexedPass(const IsotopePeak* pFrom, int nFrom, const ElementEntry& element, IsotopePeak* pTo,
                 MergeIndex& index, int& n);
