// The library's entry point: one calculation state per call.
#include "tarnwick/Calculation.h"

#include "core/CCalculationState.h"
#include "core/HillFormula.h"
#include "core/Ion.h"
#include "core/NumberText.h"
#include "core/ReportText.h"

namespace tarnwick {

namespace {

// Runs each request on a fresh calculation state and copies what that state holds into a Result. A
// molecule goes straight through the state's Calculate, an ion through CalculateIon, and both
// share FillResult for messages and masses and Peaks for the numeric rows. Report and copy texts
// are made even for a refused formula, while formulas and peaks are filled in only for one that
// was read.
std::string SixDecimals(double value) {
    return FixedText(value, 6);
}

// charge 0: a molecule's peaks, at their masses.
std::vector<Peak> Peaks(const std::vector<PatternRow>& rows, int charge = 0) {
    std::vector<Peak> peaks;
    peaks.reserve(rows.size());
    for (const PatternRow& row : rows) {
        const double mass = ReadFixedText(row.mass);
        // The m/z starts from the unrounded dMass and is rounded once, through its six-decimal
        // text, so it equals the listed number: 9.01234567 becomes 9.012346.
        const double mz =
            charge == 0 ? mass : ReadFixedText(SixDecimals(MassToCharge(row.dMass, charge)));
        peaks.push_back({mass, ReadFixedText(row.intensity), mz});
    }
    return peaks;
}

// The texts and messages of a calculation, and its masses when it was read.
void FillResult(const CCalculationState& state, bool read, Result& result) {
    result.formula = state.m_strInputFormula;
    result.ignored = state.m_arrIgnored;
    for (const CalculationMessage& message : state.m_arrMessages) {
        result.messages.push_back({message.text, message.caption});
    }
    // A refused formula still hands over its messages and ignored text, but no masses.
    if (!read) {
        return;
    }
    const MassSummary masses = state.ComputeMasses();
    result.monoisotopic = masses.monoisotopic;
    result.average = masses.average;
    for (const ::ElementPercent& element : masses.percents) {
        result.percent.push_back({element.symbol, element.percent});
    }
    // Being read is not enough: after too many peaks the masses are filled in, yet accepted is
    // false.
    result.accepted = state.m_bPatternIncomplete == 0;
}

}  // namespace

Result Calculate(std::string_view formula, std::string_view limit) {
    CCalculationState state;
    state.m_strFormula = formula;
    state.m_strIntenLimit = limit;
    const bool read = state.Calculate();

    Result result;
    FillResult(state, read, result);
    const std::vector<PatternRow> rows = state.SortedRows();
    result.report =
        ReportText(state.m_arrTextLines, state.m_strInputFormula, state.m_strFormula, rows);
    result.copy = ClipboardText(state.m_arrTextLines, rows);
    // A refused formula can leave the text row "Invalid Formula", which must not be turned into a
    // peak.
    if (read) {
        result.normalised = state.m_strFormula;
        result.hill = HillFormula(state.m_arrTokens);
        result.peaks = Peaks(rows);
        result.peaksInCreationOrder = Peaks(state.m_arrRows);
    }
    return result;
}

Result Calculate(std::string_view formula, std::string_view limit, const Ion& ion) {
    if (ion.charge == 0 && ion.adduct.empty()) {
        return Calculate(formula, limit);
    }
    Result result;
    result.formula = formula;
    result.charge = ion.charge;
    result.adduct = ion.adduct;
    // Returns before any state is made, so the result carries just the inputs and this message.
    if (ion.charge == 0) {
        result.messages.push_back({"An adduct needs a charge", "Ion Error"});
        return result;
    }
    const Adduct adduct = ReadAdduct(ion.adduct, ion.charge);
    // Replaces the adduct as passed in by the text made from its parsed form.
    result.adduct = AdductText(adduct);

    CCalculationState state;
    state.m_strFormula = formula;
    state.m_strIntenLimit = limit;
    IonMolecule molecule;
    const bool read = CalculateIon(state, ion.charge, adduct, molecule);
    FillResult(state, read, result);

    // The rows as the ion's list shows them: m/z in the mass column.
    const std::vector<PatternRow> sorted = state.SortedRows();
    // A copy, because the mass column is overwritten below while Peaks still needs the masses in
    // sorted.
    std::vector<PatternRow> rows = sorted;
    if (read) {
        for (PatternRow& row : rows) {
            row.mass = SixDecimals(MassToCharge(row.dMass, ion.charge));
        }
    }
    const std::string typed = state.m_strInputFormula + " " + IonNotation(ion.charge, adduct);
    result.report = ReportText(state.m_arrTextLines, typed, state.m_strFormula, rows, "m/z");
    result.copy = ClipboardText(state.m_arrTextLines, rows);
    if (read) {
        // After an ion calculation the state's own formula is the ion's, so the molecule's texts
        // come from the separate record CalculateIon filled.
        result.normalised = molecule.strNormalised;
        result.hill = molecule.strHill;
        result.ion = state.m_strFormula;
        result.peaks = Peaks(sorted, ion.charge);
        result.peaksInCreationOrder = Peaks(state.m_arrRows, ion.charge);
    }
    return result;
}

}  // namespace tarnwick
