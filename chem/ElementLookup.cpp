// Looking elements up by symbol, and linking each element row to its isotope rows.
#include <cstring>

#include "app/CCalculatorDlg.h"
#include "chem/ElementTables.h"

int CCalculatorDlg::FindElement(const char* pszSymbol) const {
    for (int i = 0; i < m_nElements; ++i) {
        if (std::strcmp(g_elements[i].pszSymbol, pszSymbol) == 0) {
            return i + 1;
        }
    }
    return 0;
}

void CCalculatorDlg::LinkIsotopes() {
    const IsotopeEntry* pNext = g_isotopes;
    for (int i = 0; i < m_nElements; ++i) {
        g_elements[i].pIsotopes = pNext;
        pNext += g_elements[i].nIsotopes;
    }
}
