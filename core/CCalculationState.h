// The state of one calculation and every operation on it: expansion of the typed formula into
// the element list, validation into the composition, the masses and the isotope pattern, with
// the texts they publish. Standard C++ only; one state per thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Composition.h"
#include "core/FormulaToken.h"
#include "core/MassSummary.h"
#include "core/PatternRow.h"

class PatternProgress;

// A message the user must see: "Bad Formula" with the caption "Formula Error" ...
struct CalculationMessage {
    std::string text;
    std::string caption;
};

// Shows each message as it is raised (the window's message boxes); the state records them too.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const CalculationMessage& message) = 0;
};

class CCalculationState {
public:
    CCalculationState();

    // The whole calculation of m_strFormula at m_strIntenLimit: expansion, pattern and masses,
    // in the order Calculate takes them. False when refused.
    bool Calculate();

    // Starts a calculation: the typed formula is kept, every earlier result is cleared.
    void BeginCalculation();
    // The working formula the pattern scans: the first 80 characters of m_strFormula.
    void CopyWorkingFormula();
    // Raises a message: recorded, and shown at once when there is a sink.
    void Message(const std::string& text, const std::string& caption);

    // Element and isotope tables
    int FindElement(const char* pszSymbol) const;
    static void LinkIsotopes();

    // Formula expansion
    void ExpandFormula();
    void ExpandBrackets();
    void ExpandHydrate();
    // ".5H2O.2NH3": each part after a period, times its period's number and the multiplier.
    void ExpandParts(const std::string& parts, std::int64_t multiplier);

    // Element list
    void ClearTokens();
    void TokenizeFormula(const std::string& text);
    void ExpandGroup(const std::string& text, std::int64_t multiplier);
    bool AddToken(std::unique_ptr<FormulaToken> token);  // false: dropped, an unknown symbol
    void RebuildFormula();
    std::string TokenFormulaText() const;
    bool SubstituteAbbreviation(std::unique_ptr<FormulaToken> token);

    // Validation
    int ParseFormula(const char* pszText);
    void AddCompositionEntry(int nElement, int nCount);

    // Masses, and their four text lines appended to m_arrTextLines (mono, average, the
    // "Mass Percent" heading, the percentages).
    MassSummary ComputeMasses() const;
    void AddMassLines();

    // The isotope pattern of the working formula: rows, pattern lines and the title line.
    void ComputeIsotopePattern();

    // The rows in list order: ascending mass, as the list's sort leaves them.
    std::vector<PatternRow> SortedRows() const;

    int m_bFormulaError = 0;
    // Set by the expansion for a number that follows no symbol, bracket or period ("2H2O",
    // "C6H6 2", ".0.5H2O"): the validation refuses such a formula.
    int m_bMisplacedNumber = 0;
    // Set when an accepted formula's pattern was not completed (too many peaks, no memory,
    // stopped): its rows are missing, not empty.
    int m_bPatternIncomplete = 0;
    Composition m_composition;
    int m_nElements = 0;
    int m_nIsotopes = 0;
    int m_nAbbreviations = 0;
    char m_szFormula[84] = {};
    std::vector<std::string> m_arrPatternLines;
    std::vector<std::unique_ptr<FormulaToken>> m_arrTokens;  // owns its tokens
    std::unique_ptr<FormulaToken> m_pCurToken;               // null between operations
    std::string m_strWork;
    std::string m_strInputFormula;
    std::string m_strFormula;
    std::string m_strIntenLimit = "0.000001";
    // The text results, one line per entry: the pattern's title line, then the mass lines.
    std::vector<std::string> m_arrTextLines;
    std::vector<PatternRow> m_arrRows;  // one per peak, in the order the pattern made them
    std::vector<CalculationMessage> m_arrMessages;  // raised since BeginCalculation
    // Typed text the expansion dropped, in order: unknown symbols and names, stray characters.
    std::vector<std::string> m_arrIgnored;
    // Told of a long pattern computation's progress and asked whether to go on; null: none.
    PatternProgress* m_pPatternProgress = nullptr;
    MessageSink* m_pMessageSink = nullptr;  // null: messages are only recorded

private:
    void FinishToken(bool bInGroup, std::int64_t multiplier);
    void OrderIgnoredAsTyped(const std::string& typed);
    void CutIntoTokens(const std::string& text, bool bInGroup, std::int64_t multiplier);
};
