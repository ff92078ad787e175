// Writing an element list in Hill order.
#include "core/HillFormula.h"

#include <map>

namespace {

std::string Term(const std::string& symbol, std::int64_t count) {
    return count == 1 ? symbol : symbol + std::to_string(count);
}

}  // namespace

std::string HillFormula(const std::vector<std::unique_ptr<FormulaToken>>& tokens) {
    std::map<std::string, std::int64_t> counts;  // ordered by symbol: "C" < "Ca" < "Cl" < "H"
    for (const auto& token : tokens) {
        // operator[] starts an unseen symbol at 0, so a symbol met twice ends up as one term,
        // saturating at kCountLimit.
        counts[token->m_strSymbol] = AddCounts(counts[token->m_strSymbol], token->m_nCount);
    }
    std::string text;
    if (const auto carbon = counts.find("C"); carbon != counts.end()) {
        text = Term("C", carbon->second);
        // Erased so that the loop below does not write carbon a second time.
        counts.erase(carbon);
        // Hydrogen moves forward only behind carbon; without carbon it stays in the map and takes
        // its alphabetical place.
        if (const auto hydrogen = counts.find("H"); hydrogen != counts.end()) {
            text += Term("H", hydrogen->second);
            counts.erase(hydrogen);
        }
    }
    for (const auto& [symbol, count] : counts) {
        text += Term(symbol, count);
    }
    return text;
}
