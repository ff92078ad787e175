// The spectrum page, primitive by primitive on the recording context: every text 8 units a
// character wide and 16 high, so "dddd" is 32 by 16 and "dd" 16 by 16.
#include <set>

#include "tests/spectrum/SpectrumTestSupport.h"
#include "tests/support/CalculatorFixture.h"

namespace {

using Strings = std::vector<std::string>;

class DrawSpectrum : public CalculatorFixture {
protected:
    void Draw(int horzRes = 800, int vertRes = 600) {
        RecordingMetrics metrics;
        metrics.horzRes = horzRes;
        metrics.vertRes = vertRes;
        dc = std::make_unique<CRecordingDC>(metrics);
        dlg.DrawSpectrum(dc.get());
    }

    std::vector<DrawnLine> Lines() const { return LinesOf(*dc); }
    std::vector<DrawnText> Texts() const { return TextsOf(*dc); }
    Strings Sticks() const { return Described(Lines(), IsStick); }
    // Mass ticks run from the axis at Yb - 16 down to Yb - 8.
    Strings MassTicks(int vertRes = 600) const {
        const int yb = vertRes - 16;
        return Described(Lines(), [yb](const DrawnLine& line) {
            return line.from.y == yb - 16 && line.to.y == yb - 8 && line.from.x == line.to.x;
        });
    }
    Strings MassLabels(int vertRes = 600) const {
        const int yb = vertRes - 16;
        return Described(Texts(), [yb](const DrawnText& t) { return t.at.y == yb - 8; });
    }
    std::set<int> LabelledMasses(int vertRes) const {
        std::set<int> masses;
        for (const DrawnText& text : Texts()) {
            if (text.at.y == vertRes - 24) {
                masses.insert(std::stoi(text.text));
            }
        }
        return masses;
    }

    std::unique_ptr<CRecordingDC> dc;
};

// The texts above the plot: the title, the pattern lines, the result lines at the right.
Strings PageTexts(const CCalculatorDlg& dlg, int xr) {
    Strings texts = {"64,1 Isotope Model for : " + dlg.m_state.m_strInputFormula};
    int y = 17;
    for (const std::string& line : dlg.m_state.m_arrPatternLines) {
        texts.push_back("0," + std::to_string(y) + " " + line);
        y += 16;
    }
    for (int k = 0; k < dlg.m_listText.GetCount(); ++k) {
        const std::string line = dlg.m_listText.GetText(k);
        texts.push_back(std::to_string(xr - 8 * static_cast<int>(line.size())) + "," +
                        std::to_string(y + 16 * k) + " " + line);
    }
    return texts;
}

TEST_F(DrawSpectrum, BenzenePageTextsAndAxes) {
    Calculate("C6 H6");
    Draw();
    const std::vector<DrawnText> texts = Texts();
    const Strings header = PageTexts(dlg, 768);
    ASSERT_EQ(header.size(), 1u + 7u + 5u);
    ASSERT_GE(texts.size(), header.size());
    EXPECT_EQ(texts[0].text, "Isotope Model for : C6 H6");  // the formula as typed
    for (size_t i = 0; i < header.size(); ++i) {
        EXPECT_EQ(Str(texts[i]), header[i]);
        // Written as a fresh context stands: top left, opaque.
        EXPECT_EQ(texts[i].align, TA_LEFT | TA_TOP);
        EXPECT_EQ(texts[i].bkMode, OPAQUE);
    }

    // Plot: y = 17 + 7 * 16 = 129 after the pattern lines, origin (48, 568), P = 584 - 32 - 129.
    const std::vector<DrawnLine> lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(Str(lines[0]), "48,568-48,145");
    EXPECT_EQ(Str(lines[1]), "48,568-752,568");
    EXPECT_EQ(lines[0].pen, CPen(PS_SOLID, 1, RGB(0, 0, 0)));  // 16 / 10 wide

    // Step 423 / 10 = 42; labels centred on their ticks; minor ticks every 21.
    Strings major;
    Strings labels;
    for (int i = 0; i <= 10; ++i) {
        major.push_back("48," + std::to_string(568 - 42 * i) + "-37," +
                        std::to_string(568 - 42 * i));
        labels.push_back("16," + std::to_string(560 - 42 * i) + " " + std::to_string(10 * i));
    }
    Strings minor;
    for (int i = 1; i <= 20; ++i) {
        minor.push_back("48," + std::to_string(568 - 21 * i) + "-40," +
                        std::to_string(568 - 21 * i));
    }
    EXPECT_EQ(Described(lines, [](const DrawnLine& l) { return l.to.x == 37; }), major);
    EXPECT_EQ(Described(lines, [](const DrawnLine& l) { return l.to.x == 40; }), minor);
    EXPECT_EQ(Described(texts, [](const DrawnText& t) { return t.at.x == 16; }), labels);
    EXPECT_EQ(Described(texts, [](const DrawnText& t) { return t.text == "m/z"; }),
              Strings{"768,584 m/z"});
    for (size_t i = header.size(); i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].align, TA_CENTER) << texts[i].text;
        EXPECT_EQ(texts[i].bkMode, TRANSPARENT) << texts[i].text;
    }
}

TEST_F(DrawSpectrum, BenzeneMassScaleAndSticks) {
    struct Case {
        int horzRes;
        Strings ticks;
        Strings labels;
        Strings sticks;
        std::string baseLabel;
    };
    const Case cases[] = {
        // Origin 76, 704 / 12 units a mass: the seven peak masses, all labelled.
        {800,
         {"165,568-165,576", "224,568-224,576", "282,568-282,576", "341,568-341,576",
          "400,568-400,576", "458,568-458,576", "517,568-517,576"},
         {"165,576 78", "224,576 79", "282,576 80", "341,576 81", "400,576 82", "458,576 83",
          "517,576 84"},
         {"168,568-168,145", "226,568-226,540", "285,568-285,567", "344,568-344,567",
          "403,568-403,567", "462,568-462,568", "521,568-521,568"},
         "168,129 78.0469"},
        // 17 units a mass: every other label would crowd its neighbour.
        {300,
         {"82,568-82,576", "99,568-99,576", "116,568-116,576", "133,568-133,576", "150,568-150,576",
          "167,568-167,576", "184,568-184,576"},
         {"82,576 78", "116,576 80", "150,576 82", "184,576 84"},
         {"82,568-82,145", "99,568-99,540", "116,568-116,567", "133,568-133,567", "151,568-151,567",
          "168,568-168,568", "185,568-185,568"},
         "82,129 78.0469"},
    };
    Calculate("C6H6");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.horzRes);
        Draw(c.horzRes);
        EXPECT_EQ(MassTicks(), c.ticks);
        EXPECT_EQ(MassLabels(), c.labels);
        EXPECT_EQ(Sticks(), c.sticks);
        EXPECT_EQ(Described(Texts(), [](const DrawnText& t) { return t.text == "78.0469"; }),
                  Strings{c.baseLabel});
        for (const DrawnLine& stick : Lines()) {
            if (IsStick(stick)) {
                EXPECT_EQ(stick.pen.Width(), 2);  // 16 / 8
            }
        }
        EXPECT_EQ(dc->CurrentPen(), CPen());  // put back
    }
}

TEST_F(DrawSpectrum, InvalidFormulaGivesTitleResultLinesAndAxes) {
    Calculate("Xx");
    Draw();
    // No pattern lines: the result lines start right under the title.
    const Strings header = {"64,1 Isotope Model for : Xx", "576,17 Isotope Pattern for : Xx"};
    Strings texts = Described(Texts(), [](const DrawnText&) { return true; });
    ASSERT_EQ(texts.size(), header.size() + 11);
    EXPECT_EQ(Strings(texts.begin(), texts.begin() + 2), header);
    // Two axes, eleven ticks, twenty minor ticks; no stick, no mass label, no m/z.
    EXPECT_EQ(Lines().size(), 2u + 11u + 20u);
    EXPECT_TRUE(Sticks().empty());
    EXPECT_EQ(Str(Lines()[0]), "48,568-48,33");
    EXPECT_EQ(dc->CurrentPen(), CPen());
}

TEST_F(DrawSpectrum, EmptyListDrawsNothing) {
    Calculate("(C0)");
    ASSERT_EQ(dlg.m_listResults.GetItemCount(), 0);
    Draw();
    EXPECT_TRUE(dc->Records().empty());
}

// Over 20 only even masses are labelled, over 100 the tens, over 200 the twenties.
TEST_F(DrawSpectrum, LabelsThinOutForWideRanges) {
    struct Case {
        int range;
        int every;
    };
    const int vertRes = 4000;  // room under up to 200 pattern lines
    for (const Case c :
         {Case{20, 1}, Case{21, 2}, Case{100, 2}, Case{101, 10}, Case{200, 10}, Case{201, 20}}) {
        SCOPED_TRACE(c.range);
        std::vector<std::pair<double, double>> rows;
        for (int mass = 1000; mass <= 1000 + c.range - 6; ++mass) {
            rows.push_back({mass + 0.25, mass == 1000 ? 100 : 10});
        }
        FillRows(dlg, rows);
        Draw(40000, vertRes);  // room for every label
        std::set<int> expected;
        for (int mass = 1000; mass <= 1000 + c.range - 6; ++mass) {
            if (mass % c.every == 0) {
                expected.insert(mass);
            }
        }
        EXPECT_EQ(LabelledMasses(vertRes), expected);
        EXPECT_EQ(MassTicks(vertRes).size(), expected.size());
        EXPECT_EQ(Sticks().size(), rows.size());
    }
}

// A large molecule: a range over 200 keeps the peaks' multiples of 20.
TEST_F(DrawSpectrum, LargeMolecule) {
    Calculate("C50000H100000");
    const CSortListCtrl& list = dlg.m_listResults;
    const int n = list.GetItemCount();
    ASSERT_GT(std::stoi(list.GetItemText(n - 1, 0)) - std::stoi(list.GetItemText(0, 0)) + 6, 200);
    const int vertRes = 16 * n + 400;
    Draw(100000, vertRes);
    std::set<int> expected;
    for (int row = 0; row < n; ++row) {
        const int mass = std::stoi(list.GetItemText(row, 0));
        if (mass % 20 == 0) {
            expected.insert(mass);
        }
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(LabelledMasses(vertRes), expected);
    EXPECT_EQ(Sticks().size(), static_cast<size_t>(n));
}

// Texts that fill the page leave no room: they are drawn, the plot is not.
TEST_F(DrawSpectrum, NoRoomNoPlot) {
    Calculate("C6H6");
    // P = vertRes - 16 - 32 - 129.
    Draw(800, 177);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Described(Texts(), [](const DrawnText&) { return true; }), PageTexts(dlg, 768));
    Draw(800, 178);  // P = 1: a flat plot, the right way up
    EXPECT_EQ(Sticks().size(), 7u);
}

}  // namespace
