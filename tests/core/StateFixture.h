// A calculation state of its own for each test, with helpers to read its element list and
// messages.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CCalculationState.h"

class StateFixture : public ::testing::Test {
protected:
    // Expands a typed formula as Calculate does and returns the normalised text.
    std::string Expand(const std::string& typed) {
        state.m_strFormula = typed;
        state.ExpandFormula();
        return state.m_strFormula;
    }

    // "C 6, H 6": the element list's symbols and counts.
    std::string Counts() const {
        std::string text;
        for (const auto& token : state.m_arrTokens) {
            text += (text.empty() ? "" : ", ") + token->m_strSymbol + " " +
                    std::to_string(token->m_nCount);
        }
        return text;
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const CalculationMessage& message : state.m_arrMessages) {
            texts.push_back(message.text);
        }
        return texts;
    }

    CCalculationState state;
};
