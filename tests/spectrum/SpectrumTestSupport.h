// Reading a recorded drawing back as lines and texts, and filling the result list by hand
// the way Calculate publishes it.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/CCalculatorDlg.h"
#include "platform/CRecordingDC.h"

struct DrawnLine {
    CPoint from;
    CPoint to;
    CPen pen;
};

struct DrawnText {
    CPoint at;
    std::string text;
    unsigned align = 0;
    int bkMode = 0;
};

inline std::vector<DrawnLine> LinesOf(const CRecordingDC& dc) {
    std::vector<DrawnLine> lines;
    for (const DrawRecord& record : dc.Records()) {
        if (record.kind == DrawRecord::Kind::Line) {
            lines.push_back({record.from, record.at, record.pen});
        }
    }
    return lines;
}

inline std::vector<DrawnText> TextsOf(const CRecordingDC& dc) {
    std::vector<DrawnText> texts;
    for (const DrawRecord& record : dc.Records()) {
        if (record.kind == DrawRecord::Kind::Text) {
            texts.push_back({record.at, record.text, record.align, record.bkMode});
        }
    }
    return texts;
}

inline bool IsStick(const DrawnLine& line) {
    return line.pen.Color() == RGB(0, 0, 255);
}

// "x,y" and "x,y-x,y", so a failed comparison shows the coordinates.
inline std::string Str(CPoint p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}
inline std::string Str(const DrawnLine& line) {
    return Str(line.from) + "-" + Str(line.to);
}
inline std::string Str(const DrawnText& text) {
    return Str(text.at) + " " + text.text;
}

template <class Item, class Keep>
std::vector<std::string> Described(const std::vector<Item>& items, const Keep& keep) {
    std::vector<std::string> described;
    for (const Item& item : items) {
        if (keep(item)) {
            described.push_back(Str(item));
        }
    }
    return described;
}

// Rows of mass and intensity in "%1.6f", with one pattern line each, as a Calculate leaves
// them (the drawings read nothing else of the pattern).
inline void FillRows(CCalculatorDlg& dlg, const std::vector<std::pair<double, double>>& rows) {
    if (dlg.m_listResults.GetHeaderItemCount() == 0) {
        dlg.InitResultList();
    }
    dlg.m_listResults.DeleteAllItems();
    dlg.m_state.m_arrPatternLines.clear();
    for (const auto& [mass, intensity] : rows) {
        char massText[64];
        char intensityText[64];
        std::snprintf(massText, sizeof massText, "%1.6f", mass);
        std::snprintf(intensityText, sizeof intensityText, "%1.6f", intensity);
        const int row = dlg.m_listResults.InsertItem(dlg.m_listResults.GetItemCount(), massText);
        dlg.m_listResults.SetItemText(row, 1, intensityText);
        dlg.m_state.m_arrPatternLines.push_back(std::string(massText) + " " + intensityText);
    }
}
