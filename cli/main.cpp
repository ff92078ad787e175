// tarnwick-cli: the calculation without a window, for scripts and batches.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/CCalculatorDlg.h"
#include "cli/ConsoleUserServices.h"
#include "platform/CWinApp.h"

namespace {

// Expands and checks one formula; prints the normalised formula and the mass lines.
bool Calculate(const std::string& formula) {
    CCalculatorDlg dlg;
    dlg.m_strFormula = formula;
    dlg.ExpandFormula();
    std::strncpy(dlg.m_szFormula, dlg.m_strFormula.c_str(), 80);
    dlg.m_szFormula[80] = '\0';
    if (dlg.ParseFormula(dlg.m_szFormula) == 0) {
        return false;
    }
    dlg.ShowMasses();
    std::cout << "Formula: " << dlg.m_strFormula << '\n';
    for (const std::string& line : dlg.m_listText.Lines()) {
        std::cout << line << '\n';
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CWinApp app("tarnwick-cli");  // its profile stays in memory: no stored settings are touched
    ConsoleUserServices console;
    CUserServices::Scope scope(console);

    std::vector<std::string> formulas(argv + 1, argv + argc);
    if (formulas.empty()) {
        for (std::string line; std::getline(std::cin, line);) {
            formulas.push_back(line);
        }
    }
    bool allAccepted = true;
    for (const std::string& formula : formulas) {
        allAccepted = Calculate(formula) && allAccepted;
    }
    return allAccepted ? 0 : 1;
}
