// A main dialog that is never shown, with a temporary profile and recorded message boxes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/CCalculatorDlg.h"
#include "tests/support/RecordingUserServices.h"
#include "tests/support/TestApp.h"

class CalculatorFixture : public ::testing::Test {
protected:
    // Expands a typed formula as Calculate does and returns the normalised text.
    std::string Expand(const std::string& typed) {
        dlg.m_strFormula = typed;
        dlg.ExpandFormula();
        return dlg.m_strFormula;
    }

    // "C 6, H 6": the element list's symbols and counts.
    std::string Counts() const {
        std::string text;
        for (const auto& token : dlg.m_arrTokens) {
            text += (text.empty() ? "" : ", ") + token->m_strSymbol + " " +
                    std::to_string(token->m_nCount);
        }
        return text;
    }

    TestApp app;
    RecordingUserServices user;
    CCalculatorDlg dlg;
};
