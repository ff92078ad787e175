// Expanding a typed formula: bracket groups innermost first, then the hydrate tail, then
// the plain text that remains.
#include <utility>

#include "core/CCalculationState.h"
#include "core/CharClass.h"

namespace {

// The digit run that starts at pos (possibly empty).
std::string DigitRunAt(const std::string& text, size_t pos) {
    size_t end = pos;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return text.substr(pos, end - pos);
}

}  // namespace

void CCalculationState::ExpandFormula() {
    m_strWork = m_strFormula;
    ClearTokens();
    while (m_strWork.find('(') != std::string::npos) {
        ExpandBrackets();
    }
    while (m_strWork.find('.') != std::string::npos) {
        ExpandHydrate();
    }
    TokenizeFormula(m_strWork);
    RebuildFormula();
}

// Each pass removes one '(' and inserts none, so the loop over the passes ends.
// "Ca(OH)2": the group goes to the element list first, so the result is O2H2Ca.
void CCalculationState::ExpandBrackets() {
    size_t open = m_strWork.find('(');
    const size_t close = m_strWork.find(')', open + 1);
    if (close == std::string::npos) {
        m_strWork.erase(open, 1);
        return;
    }
    bool bNested = false;
    for (size_t inner = m_strWork.find('(', open + 1); inner < close;
         inner = m_strWork.find('(', open + 1)) {
        open = inner;
        bNested = true;
    }
    const std::string inner = m_strWork.substr(open + 1, close - open - 1);
    const std::string digits = DigitRunAt(m_strWork, close + 1);
    const std::int64_t multiplier = DigitValue(digits);
    m_strWork.erase(open, close + 1 + digits.size() - open);
    if (!bNested) {
        ExpandGroup(inner, multiplier);
        return;
    }
    // A group inside another is multiplied out on its own and written back as plain text,
    // so that the enclosing group's multiplier reaches it: C(C(CH3)3)4 -> C17H36.
    std::vector<std::unique_ptr<FormulaToken>> outer;
    std::swap(outer, m_arrTokens);
    ExpandGroup(inner, multiplier);
    const std::string expanded = TokenFormulaText();
    std::swap(outer, m_arrTokens);
    m_strWork.insert(open, expanded);
}

// "CuSO4.5H2O": everything after the first period, times the digits right after it.
void CCalculationState::ExpandHydrate() {
    const size_t dot = m_strWork.find('.');
    const std::string digits = DigitRunAt(m_strWork, dot + 1);
    const std::string tail = m_strWork.substr(dot + 1 + digits.size());
    ExpandGroup(tail, digits.empty() ? 1 : DigitValue(digits));
    m_strWork.erase(dot);
}
