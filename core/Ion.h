// Ions of a formula: the molecule with |z| adducts added or taken away, calculated on its
// element list by the same expansion and pattern as the molecule, and the m/z of its peaks.
#pragma once

#include <string>
#include <string_view>

class CCalculationState;

inline constexpr double kElectronMass = 0.000548579909;  // u

// One adduct per charge with its sign: "+Na" adds a sodium atom, "-H" takes a hydrogen away.
struct Adduct {
    bool bRemove = false;
    std::string strFormula;  // in the formula language: "Na", "NH4", "HCOO", "(CH3)2"
};

// A leading '+' or '-' is the sign, no sign adds; an empty text is "+H" for a positive
// charge and "-H" for a negative one.
Adduct ReadAdduct(std::string_view text, int nCharge);
std::string AdductText(const Adduct& adduct);  // "+Na"

// The ion as mass spectrometrists write it: [M+H]+, [M+2H]2+, [M-H]-, [M+Cl]-.
std::string IonNotation(int nCharge, const Adduct& adduct);

// The peak position of an ion of that neutral mass: (mass - z * electron) / |z|; z != 0.
double MassToCharge(double mass, int nCharge);

// The molecule of an ion calculation: its normalised formula and that in Hill order.
struct IonMolecule {
    std::string strNormalised;
    std::string strHill;
};

// Calculates the ion of state.m_strFormula at state.m_strIntenLimit as Calculate does the
// molecule: a molecule that Calculate refuses is refused alike; otherwise the adduct is
// expanded on its own, |z| of it added to (taken from) the molecule's element list, and the
// masses and pattern are those of the result, whose text m_strFormula then holds ("C6H7"
// for [M+H]+ of C6H6). The title line names the ion. False when refused: an adduct that is
// no formula, or taking away atoms the molecule has not, give a message.
bool CalculateIon(CCalculationState& state, int nCharge, const Adduct& adduct,
                  IonMolecule& molecule);
