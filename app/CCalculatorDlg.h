// The main dialog: it owns the whole calculation state, and every operation of the program
// is one of its members, defined in the folder of its subsystem.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chem/Composition.h"
#include "chem/FormulaToken.h"
#include "platform/CDialog.h"
#include "platform/CListBox.h"
#include "platform/WinTypes.h"

class CCalculatorDlg : public CDialog {
public:
    // Builds the state and reads the stored formula and limit from the application's profile.
    explicit CCalculatorDlg(CDialog* pParent = nullptr);
    // Stores the formula and limit as the members stand.
    ~CCalculatorDlg() override;

    // Element and isotope tables (chem/ElementLookup.cpp)
    int FindElement(const char* pszSymbol) const;
    void LinkIsotopes();

    // Formula expansion (chem/FormulaExpansion.cpp)
    void ExpandFormula();
    void ExpandBrackets();
    void ExpandHydrate();

    // Element list (chem/ElementList.cpp)
    void ClearTokens();
    void TokenizeFormula(const std::string& text);
    void ExpandGroup(const std::string& text, std::int64_t multiplier);
    void AddToken(std::unique_ptr<FormulaToken> token);
    void RebuildFormula();
    std::string TokenFormulaText() const;
    bool SubstituteAbbreviation(std::unique_ptr<FormulaToken> token);

    // Validation (chem/FormulaValidation.cpp)
    int ParseFormula(const char* pszText);
    void AddCompositionEntry(int nElement, int nCount);

    // Masses (chem/Masses.cpp)
    void ShowMasses();

    int m_bFormulaError = 0;
    Composition m_composition;
    int m_nElements = 0;
    int m_nIsotopes = 0;
    int m_nAbbreviations = 0;
    char m_szFormula[84] = {};
    std::vector<std::string> m_arrPatternLines;
    std::vector<std::unique_ptr<FormulaToken>> m_arrTokens;  // owns its tokens
    std::unique_ptr<FormulaToken> m_pCurToken;               // null between operations
    CRect m_rcSpectrum;
    std::string m_strWork;
    std::string m_strInputFormula;
    std::string m_strFormula;
    CListBox m_listText;
    std::string m_strIntenLimit;

private:
    void FinishToken(bool bInGroup, std::int64_t multiplier);
    void CutIntoTokens(const std::string& text, bool bInGroup, std::int64_t multiplier);
};
