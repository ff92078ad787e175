// The on-screen spectrum, primitive by primitive on the recording context (every text 8
// pixels a character wide and 16 high), and once for real in an image's pixels.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <cmath>
#include <set>

#include "platform/QtPaintContext.h"
#include "tests/spectrum/SpectrumTestSupport.h"
#include "tests/support/CalculatorFixture.h"

namespace {

using Strings = std::vector<std::string>;

class PaintSpectrum : public CalculatorFixture {
protected:
    // Paints inside the rectangle with left 10, top 20, bottom 320 and the right given.
    void Paint(int right = 410) {
        dlg.m_rcSpectrum = {10, 20, right, 320};
        dc.Clear();
        dlg.PaintSpectrum(&dc);
    }

    Strings Sticks() const { return Described(LinesOf(dc), IsStick); }
    // The mass axis' ticks, 5 pixels down from it.
    Strings MassTicks() const {
        return Described(LinesOf(dc), [](const DrawnLine& line) {
            return !IsStick(line) && line.from.y == 300 && line.to.y == 305;
        });
    }
    Strings MassLabels() const {
        return Described(TextsOf(dc), [](const DrawnText& text) { return text.at.y == 303; });
    }

    CRecordingDC dc;
};

// Ticks from the mass axis down, at the given x.
Strings TicksAt(const std::vector<int>& xs) {
    Strings ticks;
    for (int x : xs) {
        ticks.push_back(std::to_string(x) + ",300-" + std::to_string(x) + ",305");
    }
    return ticks;
}

// Sticks up from the mass axis: x and the top.
Strings SticksAt(const std::vector<std::pair<int, int>>& sticks) {
    Strings lines;
    for (const auto& [x, top] : sticks) {
        lines.push_back(std::to_string(x) + ",300-" + std::to_string(x) + "," +
                        std::to_string(top));
    }
    return lines;
}

TEST_F(PaintSpectrum, BenzeneAxesAndIntensityScale) {
    Calculate("C6H6");
    Paint();
    const std::vector<DrawnLine> lines = LinesOf(dc);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(Str(lines[0]), "30,300-30,40");
    EXPECT_EQ(Str(lines[1]), "30,300-400,300");
    EXPECT_EQ(lines[0].pen, CPen());  // the context's own pen

    // Step (300 - 40) / 10 = 26: a major tick every 26 pixels, a minor one 13 below each.
    Strings major;
    Strings minor;
    Strings labels;
    for (int i = 0; i <= 10; ++i) {
        major.push_back("30," + std::to_string(300 - 26 * i) + "-25," +
                        std::to_string(300 - 26 * i));
        if (i > 0) {
            minor.push_back("30," + std::to_string(313 - 26 * i) + "-27," +
                            std::to_string(313 - 26 * i));
        }
        labels.push_back("13," + std::to_string(293 - 26 * i) + " " + std::to_string(10 * i));
    }
    EXPECT_EQ(Described(lines, [](const DrawnLine& l) { return l.to.x == 25; }), major);
    EXPECT_EQ(Described(lines, [](const DrawnLine& l) { return l.to.x == 27; }), minor);
    EXPECT_EQ(Described(TextsOf(dc), [](const DrawnText& t) { return t.at.x == 13; }), labels);

    // "dd" is 16 wide: m/z stands at 410 - 16.
    EXPECT_EQ(Described(TextsOf(dc), [](const DrawnText& t) { return t.text == "m/z"; }),
              Strings{"394,315 m/z"});
    for (const DrawnText& text : TextsOf(dc)) {
        EXPECT_EQ(text.align, TA_CENTER) << text.text;
        EXPECT_EQ(text.bkMode, TRANSPARENT) << text.text;
    }
}

TEST_F(PaintSpectrum, BenzeneMassScaleAndSticks) {
    Calculate("C6H6");
    Paint();
    // Range 84 - 78 + 6 = 12 from origin 77, 370 / 12 pixels a mass: 77 to 88, all labelled.
    const std::vector<int> grid = {30, 60, 91, 122, 153, 184, 215, 245, 276, 307, 338, 369};
    EXPECT_EQ(MassTicks(), TicksAt(grid));
    Strings labels;
    for (size_t j = 0; j < grid.size(); ++j) {
        labels.push_back(std::to_string(grid[j]) + ",303 " + std::to_string(77 + j));
    }
    EXPECT_EQ(MassLabels(), labels);

    // Seven sticks 2 pixels right of the grid; the full one reaches the 100 mark at 40.
    EXPECT_EQ(
        Sticks(),
        SticksAt(
            {{64, 40}, {95, 282}, {126, 299}, {157, 299}, {188, 299}, {219, 300}, {250, 300}}));
    EXPECT_EQ(Described(TextsOf(dc), [](const DrawnText& t) { return t.at.y == 26; }),
              Strings{"64,26 78.0469"});
    for (const DrawnLine& stick : LinesOf(dc)) {
        if (IsStick(stick)) {
            EXPECT_EQ(stick.pen, CPen(PS_SOLID, 2, RGB(0, 0, 255)));
        }
    }
    // The stick pen was selected once and the context's own pen put back at the end.
    ASSERT_FALSE(dc.Records().empty());
    EXPECT_EQ(dc.Records().back().kind, DrawRecord::Kind::Pen);
    EXPECT_EQ(dc.Records().back().pen, CPen());
    EXPECT_EQ(dc.CurrentPen(), CPen());
}

// A label needs its width plus 4 pixels clear of the previous one; the ticks all stay.
TEST_F(PaintSpectrum, LabelsThatWouldCrowdAreLeftOut) {
    Calculate("C6H6");
    Paint(240);  // 200 / 12 pixels a mass: every other label fits
    EXPECT_EQ(MassTicks(), TicksAt({30, 46, 63, 80, 96, 113, 130, 146, 163, 180, 196, 213}));
    EXPECT_EQ(MassLabels(), (Strings{"30,303 77", "63,303 79", "96,303 81", "130,303 83",
                                     "163,303 85", "196,303 87"}));
    EXPECT_EQ(
        Sticks(),
        SticksAt({{49, 40}, {66, 282}, {82, 299}, {99, 299}, {116, 299}, {133, 300}, {149, 300}}));
}

TEST_F(PaintSpectrum, SinglePeakAndEmptyListGetRangeSix) {
    struct Case {
        const char* formula;
        Strings labels;
        Strings sticks;
    };
    const std::vector<int> grid = {30, 91, 153, 215, 276, 338};
    const Case cases[] = {
        {"F", {"17", "18", "19", "20", "21", "22"}, SticksAt({{155, 40}})},
        // No rows at all (a composition of zero atoms): masses -1 to 4, no sticks.
        {"(C0)", {"-1", "0", "1", "2", "3", "4"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        Calculate(c.formula);
        Paint();
        Strings labels;
        for (size_t j = 0; j < grid.size(); ++j) {
            labels.push_back(std::to_string(grid[j]) + ",303 " + c.labels[j]);
        }
        EXPECT_EQ(MassTicks(), TicksAt(grid));
        EXPECT_EQ(MassLabels(), labels);
        EXPECT_EQ(Sticks(), c.sticks);
    }
}

TEST_F(PaintSpectrum, InvalidFormulaPaintsNothing) {
    Calculate("Xx");
    ASSERT_EQ(dlg.m_listResults.GetItemText(0, 0), "Invalid Formula");
    Paint();
    EXPECT_TRUE(dc.Records().empty());
}

// However the user sorts the list, the picture stays the one of the ascending list.
TEST_F(PaintSpectrum, ReSortedListDrawsTheSamePicture) {
    Calculate("Cl2");
    Paint();
    const Strings ticks = MassTicks();
    const Strings labels = MassLabels();
    const Strings ascending = Sticks();
    const std::multiset<std::string> sticks(ascending.begin(), ascending.end());
    EXPECT_EQ(
        sticks,
        (std::multiset<std::string>({"103,300-103,40", "177,300-177,133", "251,300-251,273"})))
        << "69.94, 71.93 and 73.93 at 32 + (mass - 68) x 37";
    for (const bool byIntensity : {true, false}) {
        SCOPED_TRACE(byIntensity ? "by intensity" : "by falling mass");
        dlg.m_listResults.SortByValue(byIntensity ? 1 : 0, byIntensity, 0, -1);
        Paint();
        EXPECT_EQ(MassTicks(), ticks);
        EXPECT_EQ(MassLabels(), labels);
        const Strings now = Sticks();
        EXPECT_EQ(std::multiset<std::string>(now.begin(), now.end()), sticks);
    }
}

// Over 100 only the tens are ticked, over 200 only the twenties.
TEST_F(PaintSpectrum, MassScaleThinsOutForWideRanges) {
    struct Case {
        int range;
        int every;
    };
    for (const Case c : {Case{100, 1}, Case{101, 10}, Case{200, 10}, Case{201, 20}}) {
        SCOPED_TRACE(c.range);
        FillRows(dlg, {{1000.5, 100}, {1000.5 + c.range - 6, 50}});
        Paint(20000);  // room for every label
        std::set<int> expected;
        for (int v = 999; v < 999 + c.range; ++v) {
            if (v % c.every == 0) {
                expected.insert(v);
            }
        }
        std::set<int> labelled;
        for (const DrawnText& text : TextsOf(dc)) {
            if (text.at.y == 303) {
                labelled.insert(std::stoi(text.text));
            }
        }
        EXPECT_EQ(labelled, expected);
        EXPECT_EQ(MassTicks().size(), expected.size());
    }
}

// Under 40 pixels high the scales would turn round: nothing is painted.
TEST_F(PaintSpectrum, NoRoomNoPlot) {
    Calculate("C6H6");
    for (const int height : {39, 0, -10}) {
        SCOPED_TRACE(height);
        dlg.m_rcSpectrum = {10, 20, 410, 20 + height};
        dc.Clear();
        dlg.PaintSpectrum(&dc);
        EXPECT_TRUE(dc.Records().empty());
    }
    dlg.m_rcSpectrum = {10, 20, 410, 60};  // exactly 40: a flat plot, still the right way up
    dc.Clear();
    dlg.PaintSpectrum(&dc);
    EXPECT_EQ(Sticks().size(), 7u);
    for (const DrawnLine& stick : LinesOf(dc)) {
        if (IsStick(stick)) {
            EXPECT_EQ(stick.to.y, 40);
        }
    }
}

// Through the painter into real pixels: the blue sticks stand where the recording says.
TEST_F(PaintSpectrum, SticksInAnImage) {
    Calculate("Cl2");
    Paint();
    const std::vector<DrawnLine> recorded = LinesOf(dc);

    QImage image(420, 330, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QtPaintContext paintDC(painter);
        dlg.PaintSpectrum(&paintDC);
    }
    const auto isBlue = [&](int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 255); };

    std::vector<int> stickXs;
    for (const DrawnLine& line : recorded) {
        if (IsStick(line)) {
            stickXs.push_back(line.from.x);
            // A 2-pixel pen covers x - 1 and x from the axis up to the stick's top.
            for (int y = line.to.y + 2; y <= line.from.y - 2; ++y) {
                ASSERT_TRUE(isBlue(line.from.x - 1, y) && isBlue(line.from.x, y))
                    << line.from.x << "," << y;
            }
            EXPECT_FALSE(isBlue(line.from.x, line.to.y - 4));
        }
    }
    ASSERT_EQ(stickXs.size(), 3u);
    // Nowhere else is anything blue.
    for (int x = 0; x < image.width(); ++x) {
        const bool nearStick = std::any_of(stickXs.begin(), stickXs.end(),
                                           [x](int s) { return x >= s - 2 && x <= s + 1; });
        for (int y = 0; y < image.height() && !nearStick; ++y) {
            ASSERT_FALSE(isBlue(x, y)) << x << "," << y;
        }
    }
    // The axes are drawn in black.
    EXPECT_EQ(image.pixel(30, 200), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(200, 300), qRgb(0, 0, 0));
}

}  // namespace

namespace {

double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

// On a window, a dark theme included, axes and labels take the window-text colour and the
// sticks a blue that stands out at least 3:1 against the window.
TEST_F(PaintSpectrum, OnAWindowTheThemesColoursAreUsed) {
    struct Case {
        const char* name;
        QColor window;
        QColor text;
    };
    for (const Case& c : {Case{"light", Qt::white, Qt::black},
                          Case{"dark", QColor(0x20, 0x20, 0x20), QColor(0xE0, 0xE0, 0xE0)}}) {
        SCOPED_TRACE(c.name);
        Calculate("Cl2");
        Paint();
        QPalette palette;
        palette.setColor(QPalette::Window, c.window);
        palette.setColor(QPalette::WindowText, c.text);
        QImage image(420, 330, QImage::Format_RGB32);
        image.fill(c.window);
        {
            QPainter painter(&image);
            QtPaintContext paintDC(painter);
            paintDC.UseScreenColours(palette);
            dlg.PaintSpectrum(&paintDC);
        }
        EXPECT_EQ(image.pixel(30, 200), c.text.rgb()) << "the intensity axis";
        EXPECT_EQ(image.pixel(200, 300), c.text.rgb()) << "the mass axis";
        const DrawnLine stick = LinesOf(dc).back();
        ASSERT_TRUE(IsStick(stick));
        const QRgb blue = image.pixel(stick.from.x, (stick.from.y + stick.to.y) / 2);
        EXPECT_EQ(qBlue(blue), 255);
        const double lb = Luminance(blue);
        const double lw = Luminance(c.window.rgb());
        EXPECT_GE((std::max(lb, lw) + 0.05) / (std::min(lb, lw) + 0.05), 3.0);
    }
}

}  // namespace
