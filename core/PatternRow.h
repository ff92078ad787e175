// One peak of a published pattern as the result list shows it: three column texts.
#pragma once

#include <string>

struct PatternRow {
    std::string mass;       // "%1.6f" of the mass, u
    std::string intensity;  // "%1.6f" of the intensity, percent of the largest peak
    std::string bar;        // one '*' per 1.6667 percent, rounded
    double dMass = 0.0;     // u, the exact mass the text rounds
};
