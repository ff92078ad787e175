// The library's entry point: one calculation state per call.
#include "tarnwick/Calculation.h"

#include "core/AsciiNumber.h"
#include "core/CCalculationState.h"
#include "core/ReportText.h"

namespace tarnwick {

namespace {

std::vector<Peak> Peaks(const std::vector<PatternRow>& rows) {
    std::vector<Peak> peaks;
    peaks.reserve(rows.size());
    for (const PatternRow& row : rows) {
        peaks.push_back({AsciiToDouble(row.mass), AsciiToDouble(row.intensity)});
    }
    return peaks;
}

}  // namespace

Result Calculate(std::string_view formula, std::string_view limit) {
    CCalculationState state;
    state.m_strFormula = formula;
    state.m_strIntenLimit = limit;
    const bool read = state.Calculate();

    Result result;
    result.formula = state.m_strInputFormula;
    result.ignored = state.m_arrIgnored;
    for (const CalculationMessage& message : state.m_arrMessages) {
        result.messages.push_back({message.text, message.caption});
    }
    const std::vector<PatternRow> rows = state.SortedRows();
    result.report =
        ReportText(state.m_arrTextLines, state.m_strInputFormula, state.m_strFormula, rows);
    result.copy = ClipboardText(state.m_arrTextLines, rows);
    if (!read) {
        return result;
    }
    result.normalised = state.m_strFormula;
    const MassSummary masses = state.ComputeMasses();
    result.monoisotopic = masses.monoisotopic;
    result.average = masses.average;
    for (const ::ElementPercent& element : masses.percents) {
        result.percent.push_back({element.symbol, element.percent});
    }
    result.peaks = Peaks(rows);
    result.peaksInCreationOrder = Peaks(state.m_arrRows);
    result.accepted = state.m_bPatternIncomplete == 0;
    return result;
}

}  // namespace tarnwick
