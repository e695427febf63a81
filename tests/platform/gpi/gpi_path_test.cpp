/*
 * Checks thick lines drawn through a path: begin, move and line, end, set the width, stroke.
 * Points are fixed while the path is being defined, but ink and the journal entry come with the
 * stroke. The tests therefore change state between the two stages and see which stage it affects.
 * Bars of several widths are then checked row by row in the pixels.
 */
#include "gpi_fixture.h"

namespace {

// The fraction bar: a thick line through a path.
void StrokeBar(HPS hps, POINTL from, POINTL to, LONG width)
{
    // An assertion in this helper leaves only the helper; the calling test goes on to its own
    // checks.
    ASSERT_TRUE(GpiBeginPath(hps, 1));
    GpiMove(hps, &from);
    GpiLine(hps, &to);
    ASSERT_TRUE(GpiEndPath(hps));
    // The width is set after the path is closed and still counts, as it is the stroke that uses
    // it.
    GpiSetLineWidthGeom(hps, width);
    EXPECT_EQ(GpiStrokePath(hps, 1, 0), GPI_OK);
}

TEST_F(GpiSurfaceTest, PathIsRecordedOnlyWhenStroked)
{
    GpiSetColor(hps, CLR_RED);
    ASSERT_TRUE(GpiBeginPath(hps, 1));
    const POINTL from{10, 40}, to{60, 40};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
    GpiEndPath(hps);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_TRUE(Inked().empty());
    GpiSetLineWidthGeom(hps, 4);
    EXPECT_EQ(GpiStrokePath(hps, 1, 0), GPI_OK);
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(Last().op, "stroke");
    EXPECT_EQ(Last().color, "CLR_RED");
    EXPECT_EQ(Last().lineWidth, 4);
    EXPECT_TRUE(SamePoints(Last().points, {from, to}));
    // Drawing into the path moved the current position, and stroking does not put it back.
    POINTL position{};
    GpiQueryCurrentPosition(hps, &position);
    EXPECT_TRUE(SamePoint(position, to));
}

// The rows below, the bar's own row and the rows above add up to the width. An even width puts its
// spare row above: width 4 at y = 40 covers 39 to 42, which is 1 + 1 + 2.
struct BarCase {
    const char* name;
    qreal dpr;
    LONG width;
    LONG below, above;  // rows inked below and above the bar's row
};

void PrintTo(const BarCase& c, std::ostream* out) { *out << c.name; }

class BarTest : public GpiSurfaceTest, public ::testing::WithParamInterface<BarCase> {
protected:
    void SetUp() override { MakeSurface(100, 80, GetParam().dpr); }
};

TEST_P(BarTest, ThickLineCoversItsWidthAcrossItsLength)
{
    const BarCase& c = GetParam();
    GpiSetColor(hps, CLR_RED);
    StrokeBar(hps, {10, 40}, {60, 40}, c.width);
    for (LONG x = 10; x < 60; ++x) {
        // Tests for mostly red, not exact red, because smoothing may lighten the bar's edges.
        for (LONG y = 40 - c.below; y <= 40 + c.above; ++y)
            EXPECT_TRUE(Reddish(x, y)) << x << "," << y;
        EXPECT_TRUE(White(x, 40 - c.below - 1)) << x;
        EXPECT_TRUE(White(x, 40 + c.above + 1)) << x;
    }
    EXPECT_TRUE(White(9, 40));
    // Column 60, the line's end, is not tested; the ink must be gone one column further.
    EXPECT_TRUE(White(61, 40));
}

const BarCase BarCases[] = {
    {"four_plain", 1.0, 4, 1, 2},
    {"four_double_density", 2.0, 4, 1, 2},
    {"three_plain", 1.0, 3, 1, 1},
    {"one_plain", 1.0, 1, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Widths, BarTest, ::testing::ValuesIn(BarCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GpiSurfaceTest, LineWithoutAMoveStartsAtTheCurrentPosition)
{
    // The move happens before the bracket is opened, so the path has to pick up (5, 5) from the
    // space.
    const POINTL start{5, 5}, to{50, 5};
    GpiMove(hps, &start);
    GpiBeginPath(hps, 1);
    GpiLine(hps, &to);
    GpiEndPath(hps);
    GpiStrokePath(hps, 1, 0);
    EXPECT_TRUE(SamePoints(Last().points, {start, to}));
}

TEST_F(GpiSurfaceTest, PathPointsAreTransformedWhenDefined)
{
    MATRIXLF m{};
    const POINTL origin{0, 0};
    // A quarter turn about the origin takes (x, y) to (-y, x), so (10, 0) becomes (0, 10).
    GpiRotate(hps, &m, TRANSFORM_REPLACE, MAKEFIXED(90, 0), &origin);
    GpiSetModelTransformMatrix(hps, 9, &m, TRANSFORM_REPLACE);
    GpiBeginPath(hps, 1);
    const POINTL from{10, 0}, to{20, 0};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
    GpiEndPath(hps);
    // In 16.16 fixed point 65536 is 1.0; the last element is a plain 1. With the identity back
    // before the stroke, turned points prove that the turn was applied during definition.
    const MATRIXLF identity{65536, 0, 0, 0, 65536, 0, 0, 0, 1};
    GpiSetModelTransformMatrix(hps, 9, &identity, TRANSFORM_REPLACE);
    GpiStrokePath(hps, 1, 0);
    EXPECT_TRUE(SamePoints(Last().points, {{0, 10}, {0, 20}}));
}

TEST_F(GpiSurfaceTest, PathBracketsMustBeWhole)
{
    EXPECT_EQ(GpiStrokePath(hps, 1, 0), GPI_ERROR);
    EXPECT_FALSE(GpiEndPath(hps));
    EXPECT_FALSE(GpiBeginPath(hps, 2));
    ASSERT_TRUE(GpiBeginPath(hps, 1));
    EXPECT_FALSE(GpiBeginPath(hps, 1));
    const POINTL to{9, 9};
    GpiLine(hps, &to);
    // An open path cannot be stroked, and the refusal leaves it open: the end and the stroke that
    // follow still succeed.
    EXPECT_EQ(GpiStrokePath(hps, 1, 0), GPI_ERROR);
    ASSERT_TRUE(GpiEndPath(hps));
    EXPECT_EQ(GpiStrokePath(hps, 1, 0), GPI_OK);
    // Stroking uses the path up.
    EXPECT_EQ(GpiStrokePath(hps, 1, 0), GPI_ERROR);
    EXPECT_EQ(journal.entries.size(), 1u);
}

}  // namespace
