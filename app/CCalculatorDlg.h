// The main dialog: it owns the whole calculation state, and every operation of the program
// is one of its members, defined in the folder of its subsystem.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/CSortListCtrl.h"
#include "chem/Composition.h"
#include "chem/FormulaToken.h"
#include "chem/MassSummary.h"
#include "platform/CDialog.h"
#include "platform/CListBox.h"
#include "platform/CMetaFileDC.h"
#include "platform/CPrinterDC.h"
#include "platform/WinTypes.h"
#include "report/CListPrinter.h"

class CalculationProgress;
class PatternProgress;

class CCalculatorDlg : public CDialog {
public:
    // Builds the state and reads the stored formula and limit from the application's profile.
    explicit CCalculatorDlg(CDialog* pParent = nullptr);
    // Stores the formula and limit as the members stand.
    ~CCalculatorDlg() override;

    // Calculate (app/Calculate.cpp)
    void OnCalculate();

    // The window (app/MainWindow.cpp)
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id) override;
    void OnSysCommand(unsigned id, long param) override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnPaint() override;
    void OnAbout();

    // The result list's columns (app/controls/ResultList.cpp)
    void InitResultList();

    // Element and isotope tables (chem/ElementLookup.cpp)
    int FindElement(const char* pszSymbol) const;
    void LinkIsotopes();

    // Formula expansion (chem/FormulaExpansion.cpp)
    void ExpandFormula();
    void ExpandBrackets();
    void ExpandHydrate();

    // Element list (chem/ElementList.cpp, chem/AbbreviationSubstitution.cpp)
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
    MassSummary ComputeMasses() const;
    void ShowMasses();

    // Isotope pattern (isotope/ComputeIsotopePattern.cpp)
    void ComputeIsotopePattern();

    // Spectrum drawing, copy and print (spectrum/)
    // The stick spectrum inside m_rcSpectrum, for the paint handler (spectrum/PaintSpectrum.cpp).
    void PaintSpectrum(CDC* pDC);
    // The whole page on any device, measured on its attribute side (spectrum/DrawSpectrum.cpp).
    void DrawSpectrum(CDC* pDC);
    // The page copied as a picture and printed, and the parts tarnwick-cli shares
    // (spectrum/CopyAndPrint.cpp).
    void OnCopySpec();
    void OnPrint();
    EnhancedPicture SpectrumPicture();  // the page laid out on the screen, as the clipboard gets it
    // Document "test" of pages 1 to nToPage; 1 when printed, 0 when the printer refused.
    int PrintSpectrum(CPrinterDC* pPrinter, int nToPage);

    // Reports and printing (report/): the text report and clipboard text (TextReport.cpp),
    // the table printer's start-up, Print setup and Print Table (PrintCommands.cpp)
    void OnCopy();
    void OnSaveAs();
    void WriteReport(const std::string& path);
    std::string ClipboardText() const;
    std::string ReportText() const;
    // Start-up: the list to print, the stored print settings, the result lines as header.
    void InitListPrinter();
    void OnPrintSetup();
    void OnPrintTable();
    int PrintTable();  // the result list as "Molecular Weight Listing"; 1 printed, 0 failed

    int m_bFormulaError = 0;
    Composition m_composition;
    int m_nElements = 0;
    int m_nIsotopes = 0;
    int m_nAbbreviations = 0;
    char m_szFormula[84] = {};
    std::vector<std::string> m_arrPatternLines;
    std::vector<std::unique_ptr<FormulaToken>> m_arrTokens;  // owns its tokens
    std::unique_ptr<FormulaToken> m_pCurToken;               // null between operations
    CListPrinter m_printer;
    CRect m_rcSpectrum;
    std::string m_strWork;
    std::string m_strInputFormula;
    std::string m_strFormula;
    CListBox m_listText;
    CSortListCtrl m_listResults;
    std::string m_strIntenLimit;
    int m_hIcon = 0;  // the program icon's resource id
    // Told of a long pattern computation's progress and asked whether to go on; null: none.
    PatternProgress* m_pPatternProgress = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::unique_ptr<CalculationProgress> m_pWindowProgress;  // while the window exists

    void FinishToken(bool bInGroup, std::int64_t multiplier);
    void CutIntoTokens(const std::string& text, bool bInGroup, std::int64_t multiplier);
};
