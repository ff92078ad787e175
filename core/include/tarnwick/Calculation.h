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
// The ion a mass spectrometer sees, its peaks at m/z:
//
//     const tarnwick::Result ion = tarnwick::Calculate("C6H6", "0.000001", tarnwick::Ion{1});
//     // ion.ion == "C6H7", ion.peaks[0].mz == 79.054227 ([M+H]+), ion.peaks[0].mass == 79.054775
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
    double mz = 0.0;         // u per elementary charge for an ion; a molecule's: its mass
};

// An ion instead of the molecule: [M+H]+ is {1}, [M+2H]2+ {2}, [M-H]- {-1}, [M+Na]+
// {1, "+Na"}, [M+Cl]- {-1, "+Cl"}. Its composition is the molecule with |charge| adducts added
// (or taken away), its pattern that composition's, each peak at (mass - charge * 0.000548579909
// u) / |charge|.
struct Ion {
    int charge = 0;      // elementary charges, the sign its polarity; 0: the molecule itself
    std::string adduct;  // a formula with its sign ("+NH4", "-H"; no sign adds); empty: "+H"
                         // for a positive charge, "-H" for a negative one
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
    std::string normalised;  // the expanded formula, "H10O9CuS"
    std::string hill;        // that in Hill order, "CuH10O9S"
    int charge = 0;          // the ion's, 0 for a molecule
    std::string adduct;      // the ion's with its sign, "+H"; empty for a molecule
    // The ion's composition, "C6H7" for [M+H]+ of C6H6, which the masses, the percent and the
    // pattern are of; empty for a molecule.
    std::string ion;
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

// The ion's calculation; a charge of 0 without an adduct is the molecule's. Its report and
// copy texts name the ion in their title lines and show m/z in the mass column. An adduct
// with no charge, an adduct that is no formula, or one that takes away atoms the molecule
// has not, is refused with a message captioned "Ion Error".
Result Calculate(std::string_view formula, std::string_view limit, const Ion& ion);

}  // namespace tarnwick
