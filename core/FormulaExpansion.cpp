// Expanding a typed formula: bracket groups innermost first, then the hydrate parts, then
// the plain text that remains.
#include <utility>

#include "core/CCalculationState.h"
#include "core/CharClass.h"
#include "core/PastedText.h"

namespace {

// The digit run that starts at pos (possibly empty).
std::string DigitRunAt(const std::string& text, size_t pos) {
    size_t end = pos;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return text.substr(pos, end - pos);
}

size_t SkipBlanks(const std::string& text, size_t pos) {
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    return pos;
}

// The number of the hydrate period at dot ("CuSO4. 5H2O": 5; none: 1; 0 counts as 1 too).
std::int64_t PeriodMultiplier(const std::string& text, size_t dot) {
    const std::int64_t value = DigitValue(DigitRunAt(text, SkipBlanks(text, dot + 1)));
    return value == 0 ? 1 : value;
}

}  // namespace

void CCalculationState::ExpandFormula() {
    const std::string typed = PastedFormulaText(m_strFormula);
    m_strWork = typed;
    m_bMisplacedNumber = 0;
    m_arrIgnored.clear();
    ClearTokens();
    while (m_strWork.find('(') != std::string::npos) {
        ExpandBrackets();
    }
    while (m_strWork.find('.') != std::string::npos) {
        ExpandHydrate();
    }
    TokenizeFormula(m_strWork);
    RebuildFormula();
    OrderIgnoredAsTyped(typed);
}

// Each pass removes one '(' and inserts none, so the loop over the passes ends.
// "Ca(OH)2": the group goes to the element list first, so the result is O2H2Ca.
void CCalculationState::ExpandBrackets() {
    size_t open = m_strWork.find('(');
    const size_t close = m_strWork.find(')', open + 1);
    if (close == std::string::npos) {
        // Left as a blank, so that digits after it stay where they were written.
        m_strWork[open] = ' ';
        m_arrIgnored.push_back("(");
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
        // Everything before an outermost group is plain text: its last period, if any, starts
        // the hydrate part the group stands in, whose number reaches the group too.
        const size_t dot = open == 0 ? std::string::npos : m_strWork.rfind('.', open - 1);
        const std::int64_t part = dot == std::string::npos ? 1 : PeriodMultiplier(m_strWork, dot);
        ExpandGroup(inner, MultiplyCounts(multiplier == 0 ? 1 : multiplier, part));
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

// "CuSO4.5H2O.2NH3": each part after a period, times the number of its period.
void CCalculationState::ExpandHydrate() {
    const size_t dot = m_strWork.find('.');
    ExpandParts(m_strWork.substr(dot), 1);
    m_strWork.erase(dot);
}

void CCalculationState::ExpandParts(const std::string& parts, std::int64_t multiplier) {
    for (size_t dot = 0; dot < parts.size();) {
        const size_t numberAt = SkipBlanks(parts, dot + 1);
        const size_t partAt = numberAt + DigitRunAt(parts, numberAt).size();
        size_t next = parts.find('.', partAt);
        if (next == std::string::npos) {
            next = parts.size();
        }
        if (partAt > numberAt && SkipBlanks(parts, partAt) == next && next < parts.size()) {
            m_bMisplacedNumber = 1;  // ".0.5H2O": a period with a number and nothing else
        }
        ExpandGroup(parts.substr(partAt, next - partAt),
                    MultiplyCounts(PeriodMultiplier(parts, dot), multiplier));
        dot = next;
    }
}
