/*
 * Calls the drawing helpers directly on the fixture's presentation space and checks what they
 * record and what they leave behind: the caller's point, the current position, and the globals
 * CharHeight and CharWidth. In a text entry points[0] is the start of the baseline and points[1]
 * its end, so the expectations chain the end of one piece to the start of the next.
 */
#include <gtest/gtest.h>

#include <climits>

#include "SurfaceFixture.h"

namespace {

// The strings include padding: the shorter of numerator and denominator gets leading spaces up to
// the other's length, so {1, 12, 5} gives "12" over " 5". A numerator of 0 drops the stacked part,
// and a whole part of 0 is left out unless nothing else would be drawn.
struct FractionRow {
    const char* name;
    Fraction fraction;
    const char* whole;       // nullptr: no whole part drawn
    const char* numerator;   // nullptr: no stacked fraction
    const char* denominator;
};

class DrawFractionForms : public SurfaceTest, public ::testing::WithParamInterface<FractionRow> {};

}  // namespace

TEST_P(DrawFractionForms, DrawsTheWholeHalfUpAndTheFractionStacked)
{
    const FractionRow& row = GetParam();
    // Set by hand so the offsets are known: from y = 200 the whole part sits at 220, the numerator
    // at 240 and the denominator at 200. The font in hps does not change with it.
    CharHeight = 40;
    const LONG h = CharHeight;
    POINTL point = {100, 200};
    DrawFraction(row.fraction, hps, &point);

    const std::vector<JournalEntry> texts = Entries("text");
    // next is the index of the entry expected next and x the place where it must start. Without a
    // whole part the numerator is texts[0] at x = 100; with one it is texts[1], starting where the
    // whole part ended.
    size_t next = 0;
    LONG x = 100;
    if (row.whole) {
        ASSERT_GT(texts.size(), next);
        EXPECT_EQ(texts[next].text, row.whole);
        EXPECT_EQ(texts[next].points[0].x, 100);
        EXPECT_EQ(texts[next].points[0].y, 200 + h / 2);
        x = texts[next].points[1].x;
        next++;
    }
    if (!row.numerator) {
        EXPECT_EQ(texts.size(), next);
        EXPECT_TRUE(Entries("stroke").empty());
        EXPECT_EQ(point.x, x);
        // The whole part is drawn half a CharHeight up, yet the point comes back to the original
        // baseline.
        EXPECT_EQ(point.y, 200);
        return;
    }
    ASSERT_EQ(texts.size(), next + 2);
    const JournalEntry& top = texts[next];
    const JournalEntry& bottom = texts[next + 1];
    EXPECT_EQ(top.text, row.numerator);
    EXPECT_EQ(top.points[0].x, x);
    EXPECT_EQ(top.points[0].y, 200 + h);
    EXPECT_EQ(bottom.text, row.denominator);
    EXPECT_EQ(bottom.points[0].x, x);
    EXPECT_EQ(bottom.points[0].y, 200);
    EXPECT_EQ(point.x, bottom.points[1].x);
    EXPECT_EQ(point.y, 200);

    const std::vector<JournalEntry> bars = Entries("stroke");
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(bars[0].points.size(), 2u);
    EXPECT_EQ(bars[0].points[0].x, x);
    EXPECT_EQ(bars[0].points[1].x, point.x);
    EXPECT_EQ(bars[0].points[1].y, bars[0].points[0].y);
    // Level, between the top of the denominator's digits and the
    // numerator's baseline, touching neither.
    FONTMETRICS metrics = {};
    // The ascender comes from the font really selected, not from CharHeight. Half the line width
    // is taken off and added, so the bar's edges are tested rather than its centre: a bar at 235
    // with width 4 reaches from 233 to 237.
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    const LONG barY = bars[0].points[0].y;
    const LONG half = bars[0].lineWidth / 2;
    EXPECT_GE(barY - half, 200 + metrics.lMaxAscender);
    EXPECT_LT(barY + half, 200 + h);
}

// In the last row INT_MIN takes 11 characters and INT_MAX 10, hence the single space before the
// denominator.
INSTANTIATE_TEST_SUITE_P(
    Rows, DrawFractionForms,
    ::testing::Values(FractionRow{"ProperFractionAlone", {0, 3, 4}, nullptr, "3", "4"},
                      FractionRow{"WholeNumberAlone", {2, 0, 7}, "2", nullptr, nullptr},
                      FractionRow{"ZeroIsAWholeZero", {0, 0, 0}, "0", nullptr, nullptr},
                      FractionRow{"MixedWithWiderNumerator", {1, 12, 5}, "1", "12", " 5"},
                      FractionRow{"WiderDenominator", {0, 1, 100}, nullptr, "  1", "100"},
                      FractionRow{"NegativeNumeratorWidensTheField", {0, -3, 4}, nullptr, "-3", " 4"},
                      FractionRow{"NegativeWhole", {-2, 1, 2}, "-2", "1", "2"},
                      FractionRow{"ExtremeValues", {INT_MIN, INT_MIN, INT_MAX}, "-2147483648", "-2147483648",
                                  " 2147483647"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SurfaceTest, DrawTextEndingAtEndsAtThePointAndLeavesItAtTheStart)
{
    UseLargeFont(hps);
    POINTL point = {300, 100};
    // The count of 3 is shorter than the string, which shows that the length decides and not the
    // terminator.
    DrawTextEndingAt(hps, &point, 3, "123456");
    const std::vector<JournalEntry> texts = Entries("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "123");
    EXPECT_EQ(texts[0].points[1].x, 300);
    EXPECT_EQ(texts[0].points[0].x, point.x);
    EXPECT_EQ(point.x, 300 - Advance("123"));
    EXPECT_EQ(point.y, 100);
    POINTL current = {};
    GpiQueryCurrentPosition(hps, &current);
    // Two positions part here: the caller's point moves back to the start of the text, while the
    // space's current position stays at its end.
    EXPECT_EQ(current.x, 300);
}

TEST_F(SurfaceTest, DrawTextEndingAtWithEmptyTextDrawsNothing)
{
    POINTL point = {300, 100};
    DrawTextEndingAt(hps, &point, 0, "");
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(point.x, 300);
    EXPECT_EQ(point.y, 100);
}

// y grows upwards, so +90 is counterclockwise: the end 60 to the right of the centre lands 60
// above it, at (200, 210). Turning by -90 brings it back to (260, 150).
TEST_F(SurfaceTest, RotateAboutTurnsAboutThePointAndTheOppositeAngleRestores)
{
    const POINTL centre = {200, 150};
    const POINTL east = {260, 150};
    RotateAbout(hps, 90, centre);
    GpiMove(hps, &centre);
    GpiLine(hps, &east);
    RotateAbout(hps, -90, centre);
    GpiMove(hps, &centre);
    GpiLine(hps, &east);

    const std::vector<JournalEntry> lines = Entries("line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points[1].x, 200);
    EXPECT_EQ(lines[0].points[1].y, 210);
    EXPECT_EQ(lines[1].points[1].x, 260);
    EXPECT_EQ(lines[1].points[1].y, 150);
}

// Two turns of 45 must add up to 90. If the second replaced the first, the line would end near
// (242, 192) instead of (200, 210); the tolerance of 1 is for rounding.
TEST_F(SurfaceTest, RotateAboutComposesWithTheCurrentTransform)
{
    const POINTL centre = {200, 150};
    const POINTL east = {260, 150};
    RotateAbout(hps, 45, centre);
    RotateAbout(hps, 45, centre);
    GpiMove(hps, &centre);
    GpiLine(hps, &east);
    const std::vector<JournalEntry> lines = Entries("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].points[1].x, 200, 1);
    EXPECT_NEAR(lines[0].points[1].y, 210, 1);
}

TEST_F(SurfaceTest, UseLargeFontSizesA36PointBoxFromTheDeviceResolution)
{
    LONG resolution[2] = {};
    ASSERT_TRUE(DevQueryCaps(GpiQueryDevice(hps), CAPS_HORIZONTAL_RESOLUTION, 2, resolution));
    // 36 points are half an inch, or 0.0127 m, and the resolution is in pels per metre. At 3780
    // the result is 360 * 3780 * 254 / 7200000 = 48 pels. Dividing last keeps the integer
    // arithmetic from losing the fraction early.
    const long long expected = 360LL * resolution[1] * 254 / 7200000;
    UseLargeFont(hps);

    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    EXPECT_EQ(CharHeight, metrics.lMaxBaselineExt);
    EXPECT_EQ(CharWidth, metrics.lEmInc);

    const POINTL at = {10, 10};
    GpiCharStringAt(hps, &at, 2, "00");
    const std::vector<JournalEntry> texts = Entries("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].fontSize, static_cast<double>(expected), 0.5);
    // A monospace face: every digit advances alike (advances are whole
    // pixels, each rounded on its own).
    EXPECT_NEAR(Advance("0000"), 2 * Advance("00"), 1);
    EXPECT_EQ(Advance("1111"), Advance("0000"));
    EXPECT_EQ(Advance("9876"), Advance("0000"));
}

TEST_F(SurfaceTest, UseDefaultFontTakesTheDefaultFontsMetrics)
{
    UseLargeFont(hps);
    // Saved now because UseDefaultFont overwrites the global. Starting from the large font shows
    // that the values are replaced and not merely left over.
    const LONG largeHeight = CharHeight;
    UseDefaultFont(hps);
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    EXPECT_EQ(CharHeight, metrics.lMaxBaselineExt);
    EXPECT_EQ(CharWidth, metrics.lEmInc);
    EXPECT_LT(CharHeight, largeHeight);
}
