// The calculation of an ion on the element list.
#include "core/Ion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "core/CCalculationState.h"
#include "core/HillFormula.h"

namespace {

constexpr const char* kCaption = "Ion Error";

void Refuse(CCalculationState& state, const std::string& text) {
    state.Message(text, kCaption);
}

std::string Term(const std::string& symbol, std::int64_t count) {
    return count == 1 ? symbol : symbol + std::to_string(count);
}

// Keeps the three dependent fields in step. A count of 1 leaves the digits empty, so Na with 1
// reads "Na" and with 2 reads "Na2".
void SetCount(FormulaToken& token, std::int64_t count) {
    token.m_nCount = count;
    token.m_strDigits = count == 1 ? "" : std::to_string(count);
    token.m_strText = token.m_strSymbol + token.m_strDigits;
}

// The molecule reads as Calculate reads it: its working formula, blanks removed, scanned.
bool MoleculeReads(const std::string& formula) {
    // A state of its own, so the scan's composition entries and error flag do not land in the
    // caller's state.
    CCalculationState molecule;
    molecule.m_strFormula = formula;
    molecule.ExpandFormula();
    molecule.CopyWorkingFormula();
    std::string working = molecule.m_szFormula;
    // ParseFormula refuses every character but letters and digits, so a blank left in would refuse
    // the molecule.
    working.erase(std::remove(working.begin(), working.end(), ' '), working.end());
    return molecule.ParseFormula(working.c_str()) != 0;
}

// Adds |z| adducts to (or takes them from) the state's element list, in its order; new
// elements go to the end. False, with a message, when the adduct is no formula or takes away
// more atoms than the list has.
bool AddAdducts(CCalculationState& state, int nCharge, const Adduct& adduct) {
    CCalculationState expanded;
    expanded.m_strFormula = adduct.strFormula;
    expanded.ExpandFormula();
    // The adduct must expand to at least one token, with no character ignored on the way, and its
    // expanded text must also pass the strict scan.
    if (expanded.m_arrTokens.empty() || !expanded.m_arrIgnored.empty() ||
        expanded.ParseFormula(expanded.m_strFormula.c_str()) == 0) {
        Refuse(state, "Bad Adduct " + AdductText(adduct));
        return false;
    }
    const std::string molecule = state.m_strFormula;
    auto& tokens = state.m_arrTokens;
    std::string removed;  // "H2" for [M-2H]2-
    for (const auto& part : expanded.m_arrTokens) {
        // The charge is widened before abs, because the smallest int has no positive counterpart
        // in 32 bits. Two NH4 give N 2 and H 8.
        const std::int64_t count = MultiplyCounts(std::abs(std::int64_t{nCharge}), part->m_nCount);
        removed += Term(part->m_strSymbol, count);
        const auto found = std::find_if(tokens.begin(), tokens.end(), [&part](const auto& token) {
            return token->m_strSymbol == part->m_strSymbol;
        });
        if (!adduct.bRemove) {
            if (found == tokens.end()) {
                tokens.push_back(std::make_unique<FormulaToken>());
                tokens.back()->m_strSymbol = part->m_strSymbol;
                SetCount(*tokens.back(), count);
            } else {
                SetCount(**found, AddCounts((*found)->m_nCount, count));
            }
            continue;
        }
        // An element the list lacks counts as 0 present, so the refusal below can say "no Na"
        // instead of naming a count. Parts handled before a refusal have already changed the list,
        // so it is not to be used after false.
        const std::int64_t present = found == tokens.end() ? 0 : (*found)->m_nCount;
        if (present < count) {
            Refuse(state, "Cannot remove " + Term(part->m_strSymbol, count) + " from " + molecule +
                              ": it has " +
                              (present == 0 ? "no " + part->m_strSymbol
                                            : Term(part->m_strSymbol, present)));
            return false;
        }
        if (present == count) {
            tokens.erase(found);
        } else {
            SetCount(**found, present - count);
        }
    }
    // Taking H2 from H2 passes the count check for each element but empties the list, and an ion
    // needs at least one atom.
    if (tokens.empty()) {
        Refuse(state, "Cannot remove " + removed + " from " + molecule + ": nothing would be left");
        return false;
    }
    return true;
}

}  // namespace

Adduct ReadAdduct(std::string_view text, int nCharge) {
    if (text.empty()) {
        return {nCharge < 0, "H"};
    }
    // Text without a sign is kept whole and is added; with a sign, only the first character is cut
    // off.
    const bool bSigned = text.front() == '+' || text.front() == '-';
    return {text.front() == '-', std::string(bSigned ? text.substr(1) : text)};
}

std::string AdductText(const Adduct& adduct) {
    return (adduct.bRemove ? "-" : "+") + adduct.strFormula;
}

// The sign inside the brackets comes from the adduct and the one behind them from the charge, so
// charge -1 with added Cl gives [M+Cl]-. A size of 1 is left out in both places.
std::string IonNotation(int nCharge, const Adduct& adduct) {
    const std::int64_t size = std::abs(std::int64_t{nCharge});
    const std::string times = size == 1 ? "" : std::to_string(size);
    return "[M" + std::string(adduct.bRemove ? "-" : "+") + times + adduct.strFormula + "]" +
           times + (nCharge > 0 ? "+" : "-");
}

// A positive ion has lost electrons and a negative one has gained them, which the signed charge
// settles: mass 100 at charge -2 gives (100 + 2 * 0.000548579909) / 2 = 50.000548579909.
double MassToCharge(double mass, int nCharge) {
    const double charge = nCharge;
    return (mass - charge * kElectronMass) / std::abs(charge);
}

bool CalculateIon(CCalculationState& state, int nCharge, const Adduct& adduct,
                  IonMolecule& molecule) {
    // Tested on a scratch state first, so that a bad molecule is reported by Calculate before the
    // adduct is looked at.
    if (!MoleculeReads(state.m_strFormula)) {
        return state.Calculate();  // refused with the molecule's own message and texts
    }
    state.BeginCalculation();
    state.ExpandFormula();
    // Both texts must be taken before AddAdducts changes the token list, or they would describe
    // the ion.
    molecule = {state.m_strFormula, HillFormula(state.m_arrTokens)};
    const std::string title =
        "Isotope Pattern for : " + state.m_strFormula + " " + IonNotation(nCharge, adduct);
    if (!AddAdducts(state, nCharge, adduct)) {
        // The title was built from the molecule's formula, which is cleared here, so no formula
        // remains after a refusal.
        state.m_arrTextLines = {title};
        state.m_arrRows = {{"Invalid Ion", "", ""}};
        state.m_strFormula.clear();
        return false;
    }
    state.RebuildFormula();
    state.CopyWorkingFormula();
    state.ComputeIsotopePattern();
    // The flag is taken back here and the failure passed on as the return value.
    if (state.m_bFormulaError) {
        state.m_bFormulaError = 0;
        state.m_strFormula.clear();
        return false;
    }
    // The first text line is the title, which at this point lacks the ion's notation.
    state.m_arrTextLines.front() += " " + IonNotation(nCharge, adduct);
    state.AddMassLines();
    return true;
}
