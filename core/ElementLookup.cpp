// Looking elements up by symbol, and linking each element row to its isotope rows.
#include <cstring>
#include <mutex>

#include "core/CCalculationState.h"
#include "core/ElementTables.h"

int CCalculationState::FindElement(const char* pszSymbol) const {
    for (int i = 0; i < m_nElements; ++i) {
        if (std::strcmp(g_elements[i].pszSymbol, pszSymbol) == 0) {
            return i + 1;
        }
    }
    return 0;
}

// The table is linked by the first state made and only read afterwards, so states in
// several threads share it safely.
void CCalculationState::LinkIsotopes() {
    static std::once_flag linked;
    std::call_once(linked, [] {
        const IsotopeEntry* pNext = g_isotopes;
        for (ElementEntry& element : g_elements) {
            element.pIsotopes = pNext;
            pNext += element.nIsotopes;
        }
    });
}
