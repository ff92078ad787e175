// The strict scan of an expanded formula into the composition: element symbols of the
// table, each with an optional count, and nothing else.
#include <cstdint>
#include <limits>

#include "core/CCalculationState.h"
#include "core/CharClass.h"

namespace {

constexpr const char* kCaption = "Formula Error";

}  // namespace

int CCalculationState::ParseFormula(const char* pszText) {
    auto refuse = [this] {
        m_bFormulaError = 1;
        Message("Bad Formula", kCaption);
        return 0;
    };
    if (*pszText == '\0' || m_bMisplacedNumber) {
        return refuse();
    }

    // Start: nothing read; Letter: one letter read, not yet looked up (Z is fine in Zn);
    // Pair: two letters read and found; Digits: reading a count.
    enum class State { Start, Letter, Pair, Digits };
    State state = State::Start;
    char symbol[3] = {};
    int index = 0;
    std::int64_t count = 0;
    const auto beginSymbol = [&](char c) {
        symbol[0] = c;
        symbol[1] = '\0';
        state = State::Letter;
    };

    for (const char* p = pszText; *p != '\0'; ++p) {
        const char c = *p;
        switch (state) {
            case State::Start:
                if (!IsUpper(c)) {
                    return refuse();
                }
                beginSymbol(c);
                break;
            case State::Letter:
                if (IsDigit(c)) {
                    if ((index = FindElement(symbol)) == 0) {
                        return refuse();
                    }
                    count = c - '0';
                    state = State::Digits;
                } else if (IsLower(c)) {
                    symbol[1] = c;
                    symbol[2] = '\0';
                    if ((index = FindElement(symbol)) == 0) {
                        return refuse();
                    }
                    state = State::Pair;
                } else if (IsUpper(c)) {
                    if ((index = FindElement(symbol)) == 0) {
                        return refuse();
                    }
                    AddCompositionEntry(index, 1);
                    beginSymbol(c);
                } else {
                    return refuse();
                }
                break;
            case State::Pair:
                if (IsDigit(c)) {
                    count = c - '0';
                    state = State::Digits;
                } else if (IsUpper(c)) {
                    AddCompositionEntry(index, 1);
                    beginSymbol(c);
                } else {
                    return refuse();
                }
                break;
            case State::Digits:
                if (IsDigit(c)) {
                    count = count * 10 + (c - '0');
                    if (count > std::numeric_limits<int>::max()) {
                        return refuse();  // a count no pair can hold
                    }
                } else if (IsUpper(c)) {
                    AddCompositionEntry(index, static_cast<int>(count));
                    beginSymbol(c);
                } else {
                    return refuse();
                }
                break;
        }
    }

    if (state == State::Digits) {
        AddCompositionEntry(index, static_cast<int>(count));
    } else {
        if ((index = FindElement(symbol)) == 0) {
            return refuse();
        }
        AddCompositionEntry(index, 1);
    }
    // The scanned text may be a cut of the formula; a count beyond the cut that did not fit
    // still makes the formula unusable.
    for (const auto& token : m_arrTokens) {
        if (token->m_nCount >= kCountLimit) {
            return refuse();
        }
    }
    return 1;
}

void CCalculationState::AddCompositionEntry(int nElement, int nCount) {
    if (m_composition.nEntries >= kMaxCompositionEntries) {
        return;  // no room: the pair is dropped (a cut formula never gets this far)
    }
    m_composition.entries[m_composition.nEntries] = {nElement, nCount};
    if (++m_composition.nEntries == kMaxCompositionEntries) {
        Message("Formula too long", kCaption);
    }
}
