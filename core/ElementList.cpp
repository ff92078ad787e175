// The element list: formula text cut into tokens, merged by symbol in order of first
// appearance, abbreviations replaced and unknown symbols dropped.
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

void CCalculationState::ExpandGroup(const std::string& text, std::int64_t multiplier) {
    CutIntoTokens(text, true, multiplier == 0 ? 1 : multiplier);
}

// "2H2O" gives hydrogen the digits 22: whatever stands before the first uppercase letter
// belongs to the first token. "NACL" is cut into N, A, C and L.
void CCalculationState::CutIntoTokens(const std::string& text, bool bInGroup,
                                      std::int64_t multiplier) {
    m_pCurToken = std::make_unique<FormulaToken>();
    for (char c : text) {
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
    FinishToken(bInGroup, multiplier);
}

void CCalculationState::FinishToken(bool bInGroup, std::int64_t multiplier) {
    FormulaToken& token = *m_pCurToken;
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
    AddToken(std::move(m_pCurToken));
}

void CCalculationState::AddToken(std::unique_ptr<FormulaToken> token) {
    for (auto& entry : m_arrTokens) {
        if (entry->m_strSymbol == token->m_strSymbol) {
            token->m_nCount = AddCounts(token->m_nCount, entry->m_nCount);
            token->m_strDigits = std::to_string(token->m_nCount);
            token->m_strText = token->m_strSymbol + token->m_strDigits;
            entry = std::move(token);
            return;
        }
    }
    if (FindElement(token->m_strSymbol.c_str()) != 0) {
        m_arrTokens.push_back(std::move(token));
        return;
    }
    SubstituteAbbreviation(std::move(token));  // an unknown symbol is dropped with its token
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
