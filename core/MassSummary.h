// The masses of an element list: monoisotopic mass, average molecular weight and the mass
// percent of each element, in list order.
#pragma once

#include <string>
#include <vector>

struct ElementPercent {
    std::string symbol;
    double percent = 0.0;  // 0 for every element when the weight is 0, as for (C0)
};

struct MassSummary {
    double monoisotopic = 0.0;  // u
    double average = 0.0;       // u, from the single-precision atomic weights
    std::vector<ElementPercent> percents;
};
