// Replacing an abbreviation token by its formula.
#include "core/AbbreviationTable.h"
#include "core/CCalculationState.h"

// Takes the token; it is destroyed either way.
// Ala2 uses the multiplier 2, Ala and Ala0 the multiplier 1 (ExpandGroup reads 0 as 1).
bool CCalculationState::SubstituteAbbreviation(std::unique_ptr<FormulaToken> token) {
    for (int i = 0; i < m_nAbbreviations; ++i) {
        const AbbreviationEntry& row = g_abbreviations[i];
        if (token->m_strSymbol == row.pszAbbrev) {
            const std::int64_t multiplier = DigitValue(token->m_strDigits);
            token.reset();
            ExpandGroup(row.pszFormula, multiplier);
            return true;
        }
    }
    return false;
}
