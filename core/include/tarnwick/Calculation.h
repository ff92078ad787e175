// Tarnwick's calculation as a library: a chemical formula and an intensity limit in, the
// normalised formula, the masses, the mass percent and the isotope pattern out.
//
//     #include <tarnwick/Calculation.h>
//
//     const tarnwick::Result r = tarnwick::Calculate("CuSO4.5H2O", "0.000001");
//     if (r.accepted) {
//         // r.normalised == "H10O9CuS", r.monoisotopic == 248.93415369, r.average == 249.685...
//         for (const tarnwick::Peak& peak : r.peaks) {
//             std::printf("%.6f %.6f\n", peak.mass, peak.intensity);  // 248.934154 100.000000
//         }                                                            // 249.935487 1.258436 ...
//     } else {
//         // r.messages[0].text == "Bad Formula", r.messages[0].caption == "Formula Error"
//     }
//
// Standard C++ only. Calculations in several threads at once are safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// One peak as the result list shows it: its texts read back as numbers (six decimals).
struct Peak {
    double mass = 0.0;       // u
    double intensity = 0.0;  // percent of the largest peak
};

struct ElementPercent {
    std::string symbol;
    double percent = 0.0;
};

// What the window shows in a message box: "Bad Formula" with the caption "Formula Error" ...
struct Message {
    std::string text;
    std::string caption;
};

struct Result {
    std::string formula;  // as typed
    // The formula was read and its whole pattern computed; false: see messages (a refused
    // formula sets only the texts below, a pattern with too many peaks also the masses).
    bool accepted = false;
    std::string normalised;               // the expanded formula, "H10O9CuS"
    double monoisotopic = 0.0;            // u, from the most abundant isotope of each element
    double average = 0.0;                 // u, from the standard atomic weights
    std::vector<ElementPercent> percent;  // in the order of the normalised formula
    std::vector<Peak> peaks;              // ascending mass, as the list first shows them
    std::vector<Peak> peaksInCreationOrder;
    std::vector<std::string> ignored;  // typed text the expansion dropped, in order
    std::vector<Message> messages;     // in the order they were raised
    std::string report;                // the text report SaveAs writes
    std::string copy;                  // the tab-separated text Copy puts on the clipboard
};

// The limit is read as the window's edit reads it, in thousandths of a peak's probability:
// "0.000001" trims peaks below 1e-9 as the pattern is built; a text that is no number reads 0.
Result Calculate(std::string_view formula, std::string_view limit = "0.000001");

}  // namespace tarnwick
