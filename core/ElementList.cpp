// The element list: formula text cut into tokens, merged by symbol in order of first
// appearance, abbreviations replaced and unknown symbols dropped.
#include <algorithm>
#include <utility>

#include "core/CCalculationState.h"
#include "core/CharClass.h"

void CCalculationState::ClearTokens() {
    m_arrTokens.clear();
}

void CCalculationState::TokenizeFormula(const std::string& text) {
    if (text.empty()) {
        return;
    }
    CutIntoTokens(text, false, 1);
}

// A period inside a group starts a part of that group: (CuSO4.5H2O)2.
void CCalculationState::ExpandGroup(const std::string& text, std::int64_t multiplier) {
    if (multiplier == 0) {
        multiplier = 1;
    }
    const size_t dot = text.find('.');
    if (dot != std::string::npos) {
        ExpandParts(text.substr(dot), multiplier);
    }
    CutIntoTokens(text.substr(0, dot), true, multiplier);
}

// Lowercase letters before the first uppercase letter belong to the first token: "xC" is one
// unknown symbol. "NACL" is cut into N, A, C and L. The multipliers of groups and periods are
// gone by now, so a number that does not follow a symbol ("2H2O", "C6H6 2", "[CO]12") is one
// nobody can place.
void CCalculationState::CutIntoTokens(const std::string& text, bool bInGroup,
                                      std::int64_t multiplier) {
    m_pCurToken = std::make_unique<FormulaToken>();
    std::string stray;  // a run of characters the language has no use for
    char previous = ' ';
    for (char c : text) {
        const bool bLetter = IsUpper(c) || IsLower(c);
        if (IsDigit(c) && !IsDigit(previous) && !IsUpper(previous) && !IsLower(previous)) {
            m_bMisplacedNumber = 1;
        }
        previous = c;
        if (!bLetter && !IsDigit(c) && c != ' ') {
            stray += c;
            continue;
        }
        if (!stray.empty()) {
            m_arrIgnored.push_back(std::move(stray));
            stray.clear();
        }
        if (IsUpper(c)) {
            if (m_pCurToken->m_nCount != 0) {
                FinishToken(bInGroup, multiplier);
                m_pCurToken = std::make_unique<FormulaToken>();
            }
            m_pCurToken->m_strSymbol += c;
            m_pCurToken->m_nCount = 1;
        } else if (IsLower(c)) {
            m_pCurToken->m_strSymbol += c;
        } else if (IsDigit(c)) {
            m_pCurToken->m_strDigits += c;
        }
    }
    if (!stray.empty()) {
        m_arrIgnored.push_back(std::move(stray));
    }
    FinishToken(bInGroup, multiplier);
}

void CCalculationState::FinishToken(bool bInGroup, std::int64_t multiplier) {
    FormulaToken& token = *m_pCurToken;
    const std::string typed = token.m_strSymbol + token.m_strDigits;
    if (bInGroup) {
        if (!token.m_strDigits.empty()) {
            token.m_nCount = MultiplyCounts(token.m_nCount, DigitValue(token.m_strDigits));
        }
        token.m_nCount = MultiplyCounts(token.m_nCount, multiplier);
        if (token.m_nCount > 1) {
            token.m_strDigits = std::to_string(token.m_nCount);
        }
    } else {
        // Typed digits stay as typed: C0 is one atom written C0, C06 six atoms written C06.
        token.m_nCount = DigitValue(token.m_strDigits);
        if (token.m_nCount == 0) {
            token.m_nCount = 1;
        }
    }
    token.m_strText = token.m_strSymbol + token.m_strDigits;
    if (!AddToken(std::move(m_pCurToken)) && !typed.empty()) {
        m_arrIgnored.push_back(typed);
    }
}

bool CCalculationState::AddToken(std::unique_ptr<FormulaToken> token) {
    for (auto& entry : m_arrTokens) {
        if (entry->m_strSymbol == token->m_strSymbol) {
            token->m_nCount = AddCounts(token->m_nCount, entry->m_nCount);
            token->m_strDigits = std::to_string(token->m_nCount);
            token->m_strText = token->m_strSymbol + token->m_strDigits;
            entry = std::move(token);
            return true;
        }
    }
    if (FindElement(token->m_strSymbol.c_str()) != 0) {
        m_arrTokens.push_back(std::move(token));
        return true;
    }
    return SubstituteAbbreviation(std::move(token));  // an unknown symbol is dropped
}

std::string CCalculationState::TokenFormulaText() const {
    std::string text;
    for (const auto& entry : m_arrTokens) {
        text += entry->m_strText;
    }
    return text;
}

void CCalculationState::RebuildFormula() {
    std::string text = TokenFormulaText();
    if (!text.empty()) {
        m_strFormula = std::move(text);
    }
}

// Groups are read before the text around them; the pieces are put back in the order they
// were typed, each found from where the one before it was.
void CCalculationState::OrderIgnoredAsTyped(const std::string& typed) {
    if (m_arrIgnored.size() < 2) {
        return;  // nothing to order
    }
    std::vector<std::pair<size_t, std::string>> found;
    std::vector<bool> used(typed.size(), false);
    for (std::string& piece : m_arrIgnored) {
        size_t at = typed.find(piece);
        while (at != std::string::npos && used[at]) {
            at = typed.find(piece, at + 1);
        }
        if (at != std::string::npos) {
            used[at] = true;
        }
        found.emplace_back(at, std::move(piece));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_arrIgnored.clear();
    for (auto& entry : found) {
        m_arrIgnored.push_back(std::move(entry.second));
    }
}
