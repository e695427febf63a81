/*
 * Checks lines, boxes and arcs three ways: the journal entry, the pixels and the current position
 * afterwards. The position matters as much as the ink, because the next call starts from it: a
 * line moves it to its end, a partial arc to the arc's end, while a box and a full arc leave it
 * alone. Pixel tests run at densities 1, 2 and 1.5, since rounding that works at one can fail at
 * another. Refused arguments must leave no entry and no changed attribute.
 */
#include <cmath>

#include "gpi_fixture.h"

namespace {

// Compared exactly, so it suits pixels that are fully covered; smoothed edges go through Reddish
// instead.
const QColor Red = ColorValue(CLR_RED);

TEST_F(GpiSurfaceTest, LineRunsFromTheCurrentPositionWhichFollows)
{
    GpiSetColor(hps, CLR_RED);
    const POINTL from{10, 10}, to{100, 10}, next{100, 60};
    GpiMove(hps, &from);
    EXPECT_EQ(GpiLine(hps, &to), GPI_OK);
    EXPECT_EQ(GpiLine(hps, &next), GPI_OK);
    ASSERT_EQ(journal.entries.size(), 2u);
    EXPECT_EQ(journal.entries[0].op, "line");
    EXPECT_EQ(journal.entries[0].color, "CLR_RED");
    EXPECT_EQ(journal.entries[0].lineType, LINETYPE_SOLID);
    EXPECT_TRUE(SamePoints(journal.entries[0].points, {from, to}));
    // The second line starts at the first one's end without a move between them.
    EXPECT_TRUE(SamePoints(journal.entries[1].points, {to, next}));
    POINTL position{};
    GpiQueryCurrentPosition(hps, &position);
    EXPECT_TRUE(SamePoint(position, next));
}

struct RasterCase {
    const char* name;
    qreal dpr;
};

void PrintTo(const RasterCase& c, std::ostream* out) { *out << c.name; }

class RasterTest : public GpiSurfaceTest, public ::testing::WithParamInterface<RasterCase> {
protected:
    void SetUp() override { MakeSurface(120, 80, GetParam().dpr); }
};

TEST_P(RasterTest, LinePixelsLieWhereTheJournalSays)
{
    GpiSetColor(hps, CLR_RED);
    // y = 0 is the bottom row, where an error of one row in the upward mapping would push the line
    // off the surface.
    const POINTL from{10, 0}, to{100, 0}, up{100, 50};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
    GpiLine(hps, &up);
    for (const pmtest::JournalEntry& line : journal.entries) {
        const POINTL a = line.points[0], b = line.points[1];
        // Works because both lines are parallel to an axis, so one of the two loops runs once.
        // Both ends are included: 10 to 100, with 9 and 101 blank.
        for (LONG x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x)
            for (LONG y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
                EXPECT_EQ(Pixel(x, y), Red) << x << "," << y;
    }
    EXPECT_TRUE(White(9, 0));
    EXPECT_TRUE(White(10, 1));
    EXPECT_TRUE(White(101, 0));
    EXPECT_TRUE(White(100, 51));
    // The columns on both sides of the upright line are blank, so it is one PM pixel wide at every
    // density of the suite.
    EXPECT_TRUE(White(99, 25));
    EXPECT_TRUE(White(101, 25));
}

TEST_P(RasterTest, BoxOutlineCoversBothCornersAndLeavesTheInsideBlank)
{
    GpiSetColor(hps, CLR_BLUE);
    const POINTL a{20, 30}, b{60, 70};
    GpiMove(hps, &a);
    EXPECT_EQ(GpiBox(hps, DRO_OUTLINE, &b, 0, 0), GPI_OK);
    EXPECT_EQ(Last().op, "box");
    EXPECT_TRUE(SamePoints(Last().points, {a, b}));
    const QColor blue(0, 0, 255);
    // Both corners belong to the outline, so it runs from 20 to 60 and from 30 to 70 inclusive.
    for (const POINTL p : {POINTL{20, 30}, POINTL{60, 70}, POINTL{40, 30}, POINTL{20, 50}, POINTL{60, 31}, POINTL{41, 70}})
        EXPECT_EQ(Pixel(p.x, p.y), blue) << p.x << "," << p.y;
    // The first point is inside the box, the others are one pixel outside an edge.
    for (const POINTL p : {POINTL{40, 50}, POINTL{19, 30}, POINTL{61, 70}, POINTL{40, 71}, POINTL{40, 29}})
        EXPECT_TRUE(White(p.x, p.y)) << p.x << "," << p.y;
    // A box leaves the current position at its first corner.
    POINTL position{};
    GpiQueryCurrentPosition(hps, &position);
    EXPECT_TRUE(SamePoint(position, a));
}

TEST_P(RasterTest, FilledCircleIsAroundTheCurrentPosition)
{
    GpiSetColor(hps, CLR_RED);
    const POINTL centre{50, 40};
    // GpiFullArc takes no centre, so the move decides where the circle lies.
    GpiMove(hps, &centre);
    EXPECT_EQ(GpiFullArc(hps, DRO_FILL, Fixed(10)), GPI_OK);
    EXPECT_EQ(Pixel(50, 40), Red);
    EXPECT_EQ(Pixel(55, 45), Red);
    EXPECT_TRUE(White(50, 52));
    EXPECT_TRUE(White(38, 40));
    // (58, 48) lies about 11.3 from the centre, outside the radius of 10 but inside the circle's
    // bounding square, so a filled square would fail here.
    EXPECT_TRUE(White(58, 48));
}

TEST_P(RasterTest, InvisibleLinesMoveButLeaveNoInk)
{
    GpiSetLineType(hps, LINETYPE_INVISIBLE);
    const POINTL from{10, 10}, to{100, 60};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
    // From angle 0 over 90 degrees with radius 30 about (10, 10), the arc ends at (10, 40). The
    // box then keeps the position at its first corner, so that is where it stays.
    GpiPartialArc(hps, &from, Fixed(30), 0, Fixed(90));
    const POINTL corner{50, 50};
    GpiBox(hps, DRO_OUTLINE, &corner, 0, 0);
    EXPECT_TRUE(Inked().empty());
    ASSERT_FALSE(journal.entries.empty());
    for (const pmtest::JournalEntry& entry : journal.entries)
        EXPECT_EQ(entry.lineType, LINETYPE_INVISIBLE) << entry.op;
    POINTL position{};
    GpiQueryCurrentPosition(hps, &position);
    EXPECT_TRUE(SamePoint(position, {10, 40}));
}

// At 1.5 a PM pixel does not cover a whole number of image pixels, the hardest case for the exact
// colour checks.
const RasterCase RasterCases[] = {{"plain", 1.0}, {"double_density", 2.0}, {"fractional_density", 1.5}};

INSTANTIATE_TEST_SUITE_P(Densities, RasterTest, ::testing::ValuesIn(RasterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GpiSurfaceTest, FullArcRecordsCentreAndRadiusAndKeepsThePosition)
{
    GpiSetColor(hps, CLR_DARKGREEN);
    const POINTL centre{70, 45};
    GpiMove(hps, &centre);
    EXPECT_EQ(GpiFullArc(hps, DRO_OUTLINEFILL, Fixed(25)), GPI_OK);
    ASSERT_EQ(journal.entries.size(), 2u);
    // Fill and outline are recorded apart, the fill first so that the outline lies on top.
    EXPECT_EQ(journal.entries[0].op, "fill");
    EXPECT_EQ(journal.entries[1].op, "arc");
    for (const pmtest::JournalEntry& entry : journal.entries) {
        EXPECT_EQ(entry.color, "CLR_DARKGREEN");
        // The points are centre, radii, start and end. A whole turn from angle 0 starts and ends
        // at (70 + 25, 45).
        EXPECT_TRUE(SamePoints(entry.points, {centre, {25, 25}, {95, 45}, {95, 45}}));
        EXPECT_EQ(entry.sweepAngle, 360);
    }
    POINTL position{};
    GpiQueryCurrentPosition(hps, &position);
    EXPECT_TRUE(SamePoint(position, centre));
}

TEST_F(GpiSurfaceTest, ArcsRefuseUnknownControlsAndNegativeRadii)
{
    // 0 and 9 name no way of drawing, and a radius may not be negative.
    EXPECT_EQ(GpiFullArc(hps, 0, Fixed(5)), GPI_ERROR);
    EXPECT_EQ(GpiFullArc(hps, DRO_OUTLINE, Fixed(-5)), GPI_ERROR);
    const POINTL corner{5, 5};
    EXPECT_EQ(GpiBox(hps, 9, &corner, 0, 0), GPI_ERROR);
    EXPECT_TRUE(journal.entries.empty());
}

// Radius and angles are whole numbers, angles in degrees counterclockwise from the right; end is
// the expected position rounded to whole pixels.
struct PartialArcCase {
    const char* name;
    LONG radius, start, sweep;
    POINTL end;
};

void PrintTo(const PartialArcCase& c, std::ostream* out) { *out << c.name; }

class PartialArcTest : public GpiSurfaceTest, public ::testing::WithParamInterface<PartialArcCase> {};

TEST_P(PartialArcTest, LineToTheStartThenTheArcAndThePositionAtItsEnd)
{
    const PartialArcCase& c = GetParam();
    const POINTL centre{100, 60};
    GpiMove(hps, &centre);
    EXPECT_EQ(GpiPartialArc(hps, &centre, Fixed(c.radius), Fixed(c.start), Fixed(c.sweep)), GPI_OK);
    POINTL position{};
    GpiQueryCurrentPosition(hps, &position);
    EXPECT_TRUE(SamePoint(position, c.end));

    ASSERT_EQ(journal.entries.size(), 2u);
    // Works out the start independently of the code under test. For radius 24 at 30 degrees it is
    // (100 + 20.78, 60 + 12), rounded to (121, 72).
    const double a = c.start * M_PI / 180;
    const POINTL start{LONG(std::lround(100 + c.radius * std::cos(a))), LONG(std::lround(60 + c.radius * std::sin(a)))};
    EXPECT_EQ(journal.entries[0].op, "line");
    EXPECT_TRUE(SamePoints(journal.entries[0].points, {centre, start}));
    EXPECT_EQ(journal.entries[1].op, "arc");
    // The end is rounded as well: radius 50 at 45 degrees gives 35.36 each way, so (135, 95).
    EXPECT_TRUE(SamePoints(journal.entries[1].points, {centre, {c.radius, c.radius}, start, c.end}));
    EXPECT_EQ(journal.entries[1].startAngle, c.start);
    EXPECT_EQ(journal.entries[1].sweepAngle, c.sweep);
}

// A sweep of 0 still yields both entries, and a sweep of 360 ends where it began.
const PartialArcCase PartialArcCases[] = {
    {"quarter", 20, 0, 90, {100, 80}},
    {"eighth", 50, 0, 45, {135, 95}},
    {"half from the top", 30, 90, 180, {100, 30}},
    {"whole turn", 40, 0, 360, {140, 60}},
    {"sixth from thirty", 24, 30, 30, {112, 81}},
    {"straight", 50, 0, 180, {50, 60}},
    {"nothing swept", 10, 0, 0, {110, 60}},
};

// Test names may hold letters, digits and underscores, so "whole turn" becomes whole_turn.
INSTANTIATE_TEST_SUITE_P(Sweeps, PartialArcTest, ::testing::ValuesIn(PartialArcCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (ch == ' ')
            ch = '_';
    return name;
});

TEST_F(GpiSurfaceTest, PartialArcInkFollowsTheArc)
{
    GpiSetColor(hps, CLR_RED);
    const POINTL centre{100, 60};
    // This is the arc's own starting point, so the line that leads to it adds no ink elsewhere.
    const POINTL start{130, 60};
    GpiMove(hps, &start);
    GpiPartialArc(hps, &centre, Fixed(30), 0, Fixed(90));
    // On the arc at 45 degrees, not on the chord, nothing on the other side.
    EXPECT_NE(Pixel(121, 81), QColor(Qt::white));
    // (115, 75) is the middle of the chord from (130, 60) to (100, 90); ink there would mean a
    // straight line. The arc's point at 45 degrees is 21.2 away from the centre each way.
    EXPECT_TRUE(White(115, 75));
    EXPECT_TRUE(White(79, 39));
    EXPECT_TRUE(Reddish(100, 90));
}

TEST_F(GpiSurfaceTest, UnknownColoursAndLineTypesAreRefused)
{
    EXPECT_TRUE(GpiSetColor(hps, CLR_BLUE));
    // A refused colour leaves the one before it in place, as the query shows.
    EXPECT_FALSE(GpiSetColor(hps, 99));
    EXPECT_EQ(GpiQueryColor(hps), CLR_BLUE);
    EXPECT_TRUE(GpiSetColor(hps, CLR_DEFAULT));
    // The default is stored as the colour it stands for, so the query gives CLR_NEUTRAL back.
    EXPECT_EQ(GpiQueryColor(hps), CLR_NEUTRAL);
    EXPECT_FALSE(GpiSetLineType(hps, 42));
    EXPECT_FALSE(GpiSetLineWidthGeom(hps, -1));
    EXPECT_EQ(GpiQueryColor(0), CLR_ERROR);
}

}  // namespace
