// A main dialog that is never shown, with a temporary profile and recorded message boxes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CCalculatorDlg.h"
#include "res/resource.h"
#include "tests/support/RecordingUserServices.h"
#include "tests/support/TestApp.h"

class CalculatorFixture : public ::testing::Test {
protected:
    // Types into the two edits and presses Calculate, on a list with its columns.
    void Calculate(const std::string& formula, const std::string& limit = "0.000001") {
        if (dlg.m_listResults.GetHeaderItemCount() == 0) {
            dlg.InitResultList();
        }
        dlg.SetDlgItemText(IDC_FORMULA, formula);
        dlg.SetDlgItemText(IDC_INTENLIMIT, limit);
        dlg.OnCalculate();
    }

    // The result rows as "mass intensity bar-length" texts, in list order.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        const CSortListCtrl& list = dlg.m_listResults;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            rows.push_back(list.GetItemText(row, 0) + " " + list.GetItemText(row, 1) + " " +
                           std::to_string(list.GetItemText(row, 2).size()));
        }
        return rows;
    }

    TestApp app;
    RecordingUserServices user;
    CCalculatorDlg dlg;
};
