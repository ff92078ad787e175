// Ions through the library: composition, m/z of the first peak, peak spacing, refusals and
// the texts that show m/z.
#include <gtest/gtest.h>

#include <string>

#include "tarnwick/Calculation.h"

namespace {

struct IonCase {
    const char* formula;
    // One adduct is added per unit of charge, so charge 2 with K gives K2.
    tarnwick::Ion ion;
    const char* composition;
    // The adduct as reported, with its sign: an empty one becomes +H or -H after the sign of the
    // charge, and K becomes +K.
    const char* adduct;
    double firstMz;  // six decimals, as published
    double spacing;  // m/z from the first peak to the second
};

TEST(Ion, FirstPeakAndSpacing) {
    const IonCase cases[] = {
        {"C6H6", {1, ""}, "C6H7", "+H", 79.054227, 1.003390},
        {"C2H4O2", {-1, ""}, "C2H3O2", "-H", 59.013853, 1.003428},
        {"C6H12O6", {1, "+Na"}, "C6H12O6Na", "+Na", 203.052609, 1.003442},
        {"C6H6", {-1, "+Cl"}, "C6H6Cl", "+Cl", 113.016351, 1.003386},
        {"C6H12O6", {2, "K"}, "C6H12O6K2", "+K", 128.994852, 0.501716},
        {"C254H377N65O75S6", {2, ""}, "C254H379N65O75S6", "+H", 2865.807711, 0.501427},
    };
    for (const IonCase& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " " + std::to_string(c.ion.charge) + c.ion.adduct);
        const tarnwick::Result result = tarnwick::Calculate(c.formula, "0.000001", c.ion);
        ASSERT_TRUE(result.accepted);
        EXPECT_EQ(result.charge, c.ion.charge);
        EXPECT_EQ(result.adduct, c.adduct);
        EXPECT_EQ(result.ion, c.composition);
        ASSERT_GE(result.peaks.size(), 2u);
        // The expected value has six decimals and the tolerance is far smaller, so the m/z itself
        // must already be rounded to six decimals. For C6H7 that is 79.05477522 - 0.00054858 =
        // 79.05422664, rounded to 79.054227.
        EXPECT_NEAR(result.peaks[0].mz, c.firstMz, 1e-9);
        // The spacing shrinks with the charge: about 1.0034 for charge 1 and half of that for
        // charge 2.
        EXPECT_NEAR(result.peaks[1].mz - result.peaks[0].mz, c.spacing, 1e-5);
        // The mass stays the neutral composition's: |z| m/z plus the electrons.
        EXPECT_NEAR(result.peaks[0].mass,
                    c.firstMz * std::abs(c.ion.charge) + c.ion.charge * 0.000548579909, 2e-6);
    }
}

TEST(Ion, RefusedAdducts) {
    const struct {
        const char* formula;
        tarnwick::Ion ion;
        // A removal is also taken once per unit of charge, so -2 with -Cl2 asks for Cl4 where
        // CH2Cl2 has two. Taking the last atoms away is refused as well.
        const char* message;
    } cases[] = {
        {"C6Cl6", {-1, ""}, "Cannot remove H from C6Cl6: it has no H"},
        {"CH2Cl2", {-2, "-Cl2"}, "Cannot remove Cl4 from CH2Cl2: it has Cl2"},
        {"H2", {-2, ""}, "Cannot remove H2 from H2: nothing would be left"},
        {"C6H6", {1, "+Xx"}, "Bad Adduct +Xx"},
        {"C6H6", {0, "+Na"}, "An adduct needs a charge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const tarnwick::Result result = tarnwick::Calculate(c.formula, "0.000001", c.ion);
        EXPECT_FALSE(result.accepted);
        EXPECT_TRUE(result.peaks.empty());
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(result.messages[0].text, c.message);
        EXPECT_EQ(result.messages[0].caption, "Ion Error");
    }
    // A molecule the neutral calculation refuses is refused alike.
    const tarnwick::Result bad = tarnwick::Calculate("Xx", "0.000001", tarnwick::Ion{1, ""});
    ASSERT_EQ(bad.messages.size(), 1u);
    EXPECT_EQ(bad.messages[0].text, "Bad Formula");
    EXPECT_EQ(bad.messages[0].caption, "Formula Error");
}

TEST(Ion, ReportNamesTheIonAndShowsMz) {
    const tarnwick::Result result = tarnwick::Calculate("C6H6", "1", tarnwick::Ion{1, ""});
    // The masses on top are those of the ion's composition, electrons included, so 79.05477522
    // differs from the first m/z. Bars are 60 stars for intensity 100: 6.569946 gives 3.94, drawn
    // as 4, and 0.180722 gives none.
    EXPECT_EQ(result.report,
              "Isotope Pattern for \t C6H7 [M+H]+\n"
              "Monoisotopic Mwt \t  79.05477522\n"
              "Average Mwt        \t  79.1198\n"
              "Mass Percent      \t C 91.08%,  H  8.92%\n"
              "\n"
              "Isotope Pattern Report for   : C6H6 [M+H]+     -> C6H7\n"
              "m/z           Intensity            Isotope Pattern \n" +
                  std::string(67, '-') + "\n" + "79.054227    100.000000   " +
                  std::string(60, '*') +
                  "\n"
                  "80.057617    6.569946     ****\n"
                  "81.061022    0.180722     \n"
                  "82.067274    0.000062     \n"
                  "83.073543    0.000000     \n"
                  "84.079816    0.000000     \n");
}

TEST(Ion, ChargeZeroIsTheMolecule) {
    // The three formulas cover different input: an accepted one, a refused one and one with a
    // written count of 0.
    for (const char* formula : {"CuSO4.5H2O", "Xx", "C0"}) {
        SCOPED_TRACE(formula);
        const tarnwick::Result molecule = tarnwick::Calculate(formula, "0.01");
        const tarnwick::Result ion = tarnwick::Calculate(formula, "0.01", tarnwick::Ion{});
        EXPECT_EQ(ion.report, molecule.report);
        EXPECT_EQ(ion.copy, molecule.copy);
        EXPECT_EQ(ion.ion, "");
        ASSERT_EQ(ion.peaks.size(), molecule.peaks.size());
        for (const tarnwick::Peak& peak : ion.peaks) {
            // Exact equality: without a charge, m/z is neither corrected for electrons nor
            // rounded.
            EXPECT_EQ(peak.mz, peak.mass);
        }
    }
}

}  // namespace
