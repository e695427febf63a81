/*
 * Exercises the Gpi transform matrices and the drawing state held in a presentation space, the hps
 * that the fixture provides. A typical test sets a model or view transform, draws with GpiMove and
 * a primitive, and compares the device points reported by Last() with figures worked out by hand.
 * Other tests query a matrix, convert points with GpiConvert, or look at the journal, the image
 * and the boundary rectangle. Transforms build up in the space during a test, so the order of the
 * calls decides the result.
 */
#include <cmath>

#include "gpi_fixture.h"

namespace {

// The drawers' way of turning a figure: a rotation about a point added after
// the current model transform.
void RotateAbout(HPS hps, LONG angle, POINTL centre)
{
    // A negative angle is replaced by the same rotation counted the other way: -60 becomes 300.
    // One turn is added once, so an angle below -360 would stay negative.
    if (angle < 0)
        angle += 360;
    MATRIXLF m{};
    // TRANSFORM_REPLACE overwrites m, so its zero start never enters the product. A failing ASSERT
    // leaves this helper alone; the test that called it runs on.
    ASSERT_TRUE(GpiRotate(hps, &m, TRANSFORM_REPLACE, MAKEFIXED(angle, 0), &centre));
    ASSERT_TRUE(GpiSetModelTransformMatrix(hps, 9, &m, TRANSFORM_ADD));
}

::testing::AssertionResult IsIdentity(HPS hps)
{
    MATRIXLF m{};
    if (!GpiQueryModelTransformMatrix(hps, 9, &m))
        return ::testing::AssertionFailure() << "query failed";
    // The fxM elements are 16.16 fixed point, so 65536 is 1.0, while lM33 is a plain integer 1.
    // The comparison is exact: an error of 1/65536 in one element already fails it.
    if (m.fxM11 == 65536 && m.fxM12 == 0 && m.lM13 == 0 && m.fxM21 == 0 && m.fxM22 == 65536 && m.lM23 == 0
        && m.lM31 == 0 && m.lM32 == 0 && m.lM33 == 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "matrix " << m.fxM11 << " " << m.fxM12 << " " << m.fxM21 << " "
                                         << m.fxM22 << " " << m.lM31 << " " << m.lM32;
}

struct RotationCase {
    const char* name;
    LONG angle;
    POINTL centre;
};

// Angles with inexact sines stand beside the exact quarter turn. For 30 degrees about (100, 60)
// the x offset is 100 - 86.6 + 30 = 43.4, but lM31 holds whole numbers, so getting exactly back to
// the identity is not a given. A centre far out, such as 12345, magnifies a small error in the
// sine or cosine.
const RotationCase RotationCases[] = {
    {"acute", 30, {100, 60}},
    {"half right", 45, {320, 240}},
    {"quarter", 90, {17, -5}},
    {"obtuse about origin", 135, {0, 0}},
    {"almost whole turn", 359, {1000, 800}},
    {"one degree far away", 1, {12345, 678}},
    {"negative", -60, {50, 50}},
    {"almost half", 179, {640, 480}},
};

// googletest finds this through argument-dependent lookup and prints the row's name instead of the
// raw bytes of the struct.
void PrintTo(const RotationCase& c, std::ostream* out) { *out << c.name; }

class RotateAboutTest : public GpiSurfaceTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RotateAboutTest, RotationAndItsInverseRestoreTheIdentity)
{
    const RotationCase& c = GetParam();
    RotateAbout(hps, c.angle, c.centre);
    // Without this check a rotation that did nothing at all would pass the test.
    EXPECT_FALSE(IsIdentity(hps));
    // The 30 degree row is undone by a turn of 330; the -60 row turns by 300 first and then by 60.
    RotateAbout(hps, -c.angle, c.centre);
    EXPECT_TRUE(IsIdentity(hps));
}

TEST_P(RotateAboutTest, ManyPaintsDoNotDrift)
{
    const RotationCase& c = GetParam();
    // The transform is not reset between passes, so whatever one pair fails to cancel is carried
    // into the next and adds up.
    for (int paint = 0; paint < 1000; ++paint) {
        RotateAbout(hps, c.angle, c.centre);
        RotateAbout(hps, -c.angle, c.centre);
    }
    EXPECT_TRUE(IsIdentity(hps));
    // With the identity restored, world and device coordinates agree, and the line must be
    // recorded at the very points given.
    const POINTL from{3, 4}, to{300, 400};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
    EXPECT_TRUE(SamePoints(Last().points, {from, to}));
}

TEST_P(RotateAboutTest, NestedRotationsUnwindToTheIdentity)
{
    const RotationCase& c = GetParam();
    RotateAbout(hps, c.angle, c.centre);
    RotateAbout(hps, 77, POINTL{5, 9});
    // The inner turn is undone before the outer one. Rotations about different centres do not
    // commute, so undoing them in the other order would leave a shift behind.
    RotateAbout(hps, -77, POINTL{5, 9});
    RotateAbout(hps, -c.angle, c.centre);
    EXPECT_TRUE(IsIdentity(hps));
}

TEST_P(RotateAboutTest, CentreStaysWhereItIs)
{
    const RotationCase& c = GetParam();
    RotateAbout(hps, c.angle, c.centre);
    // A line of zero length reads the mapped centre back through the drawing path: the rotated
    // coordinates and the offset have to cancel once rounded to device units.
    GpiMove(hps, &c.centre);
    GpiLine(hps, &c.centre);
    EXPECT_TRUE(SamePoints(Last().points, {c.centre, c.centre}));
}

INSTANTIATE_TEST_SUITE_P(Angles, RotateAboutTest, ::testing::ValuesIn(RotationCases),
                         [](const auto& info) {
                             // googletest accepts only letters, digits and underscores in a
                             // generated name, so "half right" becomes "half_right".
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

TEST_F(GpiSurfaceTest, RotateReplaceBuildsRotationAboutThePoint)
{
    MATRIXLF m{};
    const POINTL centre{100, 50};
    ASSERT_TRUE(GpiRotate(hps, &m, TRANSFORM_REPLACE, MAKEFIXED(90, 0), &centre));
    // Points are row vectors: x' = x * fxM11 + y * fxM21 + lM31 and y' = x * fxM12 + y * fxM22 +
    // lM32. Here that gives x' = 150 - y and y' = x - 50, which sends the centre (100, 50) to
    // itself.
    EXPECT_EQ(m.fxM11, 0);
    EXPECT_EQ(m.fxM12, 65536);
    EXPECT_EQ(m.fxM21, -65536);
    EXPECT_EQ(m.fxM22, 0);
    EXPECT_EQ(m.lM31, 150);
    EXPECT_EQ(m.lM32, -50);
    EXPECT_EQ(m.lM33, 1);
    // Building the matrix does not change the space's own transform.
    EXPECT_TRUE(IsIdentity(hps));
}

TEST_F(GpiSurfaceTest, QuarterTurnMapsLinesExactly)
{
    RotateAbout(hps, 90, POINTL{100, 50});
    const POINTL from{150, 50}, to{200, 50};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
    EXPECT_EQ(Last().op, "line");
    // From x' = 150 - y and y' = x - 50, (150, 50) goes to (100, 100) and (200, 50) to (100, 150).
    EXPECT_TRUE(SamePoints(Last().points, {{100, 100}, {100, 150}}));
    // The current position stays in world coordinates.
    POINTL position{};
    GpiQueryCurrentPosition(hps, &position);
    EXPECT_TRUE(SamePoint(position, to));
}

TEST_F(GpiSurfaceTest, AddAppliesAfterAndPreemptBefore)
{
    // The elements run row by row, so the 10 is lM31, a shift of ten units along x.
    const MATRIXLF shift{65536, 0, 0, 0, 65536, 0, 10, 0, 1};
    MATRIXLF quarter{};
    const POINTL origin{0, 0};
    GpiRotate(hps, &quarter, TRANSFORM_REPLACE, MAKEFIXED(90, 0), &origin);

    GpiSetModelTransformMatrix(hps, 9, &shift, TRANSFORM_REPLACE);
    // ADD puts the turn after the shift: (0, 0) moves to (10, 0) and is then turned to (0, 10).
    GpiSetModelTransformMatrix(hps, 9, &quarter, TRANSFORM_ADD);
    POINTL p[1] = {{0, 0}};
    GpiConvert(hps, CVTC_WORLD, CVTC_DEVICE, 1, p);
    EXPECT_TRUE(SamePoint(p[0], {0, 10}));

    GpiSetModelTransformMatrix(hps, 9, &shift, TRANSFORM_REPLACE);
    // PREEMPT puts the turn before the shift: the origin stays put under the turn and then moves
    // to (10, 0).
    GpiSetModelTransformMatrix(hps, 9, &quarter, TRANSFORM_PREEMPT);
    // GpiConvert writes its result over the input, so the point has to be set again.
    p[0] = {0, 0};
    GpiConvert(hps, CVTC_WORLD, CVTC_DEVICE, 1, p);
    EXPECT_TRUE(SamePoint(p[0], {10, 0}));
}

TEST_F(GpiSurfaceTest, RotateAddComposesIntoTheGivenMatrix)
{
    MATRIXLF m{};
    const POINTL origin{0, 0};
    GpiRotate(hps, &m, TRANSFORM_REPLACE, MAKEFIXED(30, 0), &origin);
    // m is input and output here: the 60 degree turn joins the 30 already in it, and the sum must
    // equal an exact quarter turn although the cosine of 30 degrees had to be rounded.
    GpiRotate(hps, &m, TRANSFORM_ADD, MAKEFIXED(60, 0), &origin);
    EXPECT_EQ(m.fxM11, 0);
    EXPECT_EQ(m.fxM12, 65536);
    EXPECT_EQ(m.fxM21, -65536);
    EXPECT_EQ(m.fxM22, 0);
}

TEST_F(GpiSurfaceTest, MatricesOutsideAffineFormAreRefused)
{
    // The 1 in third place is lM13. An affine matrix has 0, 0, 1 in its last column.
    const MATRIXLF projective{65536, 0, 1, 0, 65536, 0, 0, 0, 1};
    EXPECT_FALSE(GpiSetModelTransformMatrix(hps, 9, &projective, TRANSFORM_REPLACE));
    EXPECT_FALSE(GpiSetModelTransformMatrix(hps, 9, &projective, 7));
    EXPECT_FALSE(GpiSetModelTransformMatrix(hps, 10, &projective, TRANSFORM_REPLACE));
    // A refused call must leave the transform as it was.
    EXPECT_TRUE(IsIdentity(hps));
}

TEST_F(GpiSurfaceTest, ShortMatrixTakesTheRestFromTheIdentity)
{
    const MATRIXLF scale{2 * 65536, 0, 0, 0, 0, 0, 0, 0, 0};
    // With a count of 1 only fxM11 is taken from the array. If the zeros after it were used too, y
    // would collapse to 0 instead of staying 7.
    ASSERT_TRUE(GpiSetModelTransformMatrix(hps, 1, &scale, TRANSFORM_REPLACE));
    POINTL p[1] = {{5, 7}};
    GpiConvert(hps, CVTC_WORLD, CVTC_DEVICE, 1, p);
    EXPECT_TRUE(SamePoint(p[0], {10, 7}));
}

TEST_F(GpiSurfaceTest, RotatedBoxRecordsItsFourCorners)
{
    RotateAbout(hps, 90, POINTL{0, 0});
    const POINTL a{10, 20}, b{30, 40};
    GpiMove(hps, &a);
    GpiBox(hps, DRO_OUTLINE, &b, 0, 0);
    EXPECT_EQ(Last().op, "box");
    // The turn sends (x, y) to (-y, x), so the corners (10, 20), (30, 20), (30, 40), (10, 40) come
    // out in this order.
    EXPECT_TRUE(SamePoints(Last().points, {{-20, 10}, {-20, 30}, {-40, 30}, {-40, 10}}));
}

TEST_F(GpiSurfaceTest, RotatedTextRecordsItsAngleAndTurnedStart)
{
    RotateAbout(hps, 30, POINTL{0, 0});
    const POINTL start{100, 0};
    GpiCharStringAt(hps, &start, 2, "AB");
    EXPECT_EQ(Last().op, "text");
    EXPECT_NEAR(Last().angle, 30, 1e-6);
    // 100 * cos 30 is 86.6, rounded to 87, and 100 * sin 30 is 50.
    EXPECT_TRUE(SamePoint(Last().points[0], {87, 50}));
}

}  // namespace

namespace {

void Line(HPS hps, POINTL from, POINTL to)
{
    GpiMove(hps, &from);
    GpiLine(hps, &to);
}

void HalfScaleAbout(HPS hps, POINTL centre)
{
    // The second argument of MAKEFIXED counts 65536ths, so 0x8000 is one half; one factor is for
    // x, the other for y.
    const FIXED half[2] = {MAKEFIXED(0, 0x8000), MAKEFIXED(0, 0x8000)};
    MATRIXLF view{};
    ASSERT_TRUE(GpiScale(hps, &view, TRANSFORM_REPLACE, half, &centre));
    ASSERT_TRUE(GpiSetDefaultViewMatrix(hps, 9, &view, TRANSFORM_REPLACE));
}

}  // namespace

TEST_F(GpiSurfaceTest, DisplayOffReachesNeitherImageNorJournal)
{
    surface.image.fill(Qt::white);
    ASSERT_TRUE(GpiSetDrawControl(hps, DCTL_DISPLAY, DCTL_OFF));
    GpiSetColor(hps, CLR_RED);
    Line(hps, {10, 10}, {100, 10});
    const POINTL textAt{20, 40};
    GpiCharStringAt(hps, &textAt, 3, "abc");
    const RECTL rect{0, 0, 50, 50};
    WinFillRect(hps, &rect, CLR_BLUE);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_TRUE(Inked().empty());

    ASSERT_TRUE(GpiSetDrawControl(hps, DCTL_DISPLAY, DCTL_ON));
    Line(hps, {10, 10}, {100, 10});
    EXPECT_EQ(journal.entries.size(), 1u);
    // Red was chosen while the display was off, so attribute calls have to take effect even then.
    EXPECT_TRUE(Reddish(50, 10));
}

TEST_F(GpiSurfaceTest, BoundaryDataHoldsEverythingDrawnSinceTheReset)
{
    RECTL box{};
    EXPECT_FALSE(GpiQueryBoundaryData(hps, &box));
    ASSERT_TRUE(GpiSetDrawControl(hps, DCTL_BOUNDARY, DCTL_ON));
    // Switching the accumulation on is not enough; there is no rectangle until something has been
    // drawn.
    EXPECT_FALSE(GpiQueryBoundaryData(hps, &box));

    Line(hps, {10, 20}, {60, 20});
    ASSERT_TRUE(GpiQueryBoundaryData(hps, &box));
    EXPECT_EQ(box.xLeft, 10);
    EXPECT_EQ(box.xRight, 60);
    EXPECT_EQ(box.yBottom, 20);
    EXPECT_EQ(box.yTop, 20);

    const POINTL centre{150, 80};
    GpiMove(hps, &centre);
    GpiFullArc(hps, DRO_OUTLINE, MAKEFIXED(30, 0));
    ASSERT_TRUE(GpiQueryBoundaryData(hps, &box));
    // The circle covers x 120 to 180 and y 50 to 110. Joined with the line, x 10 to 60 at y 20,
    // that makes 10 to 180 and 20 to 110.
    EXPECT_EQ(box.xLeft, 10);
    EXPECT_EQ(box.xRight, 180);
    EXPECT_EQ(box.yBottom, 20);
    EXPECT_EQ(box.yTop, 110);

    ASSERT_TRUE(GpiResetBoundaryData(hps));
    EXPECT_FALSE(GpiQueryBoundaryData(hps, &box));
}

TEST_F(GpiSurfaceTest, BoundaryOfTextReachesFromDescenderToAscenderPastTheWindow)
{
    ASSERT_TRUE(GpiSetDrawControl(hps, DCTL_BOUNDARY, DCTL_ON));
    FONTMETRICS metrics{};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    POINTL textBox[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, 40, "0123456789012345678901234567890123456789", TXTBOX_COUNT, textBox);
    const POINTL start{100, 50};
    GpiCharStringAt(hps, &start, 40, "0123456789012345678901234567890123456789");
    RECTL box{};
    ASSERT_TRUE(GpiQueryBoundaryData(hps, &box));
    EXPECT_EQ(box.xLeft, 100);
    // TXTBOX_CONCAT is the point where a following string would start, so the right edge is the
    // start plus the full advance.
    EXPECT_EQ(box.xRight, 100 + textBox[TXTBOX_CONCAT].x);
    EXPECT_GT(box.xRight, surface.width);
    EXPECT_EQ(box.yBottom, 50 - metrics.lMaxDescender);
    EXPECT_EQ(box.yTop, 50 + metrics.lMaxAscender);
}

TEST_F(GpiSurfaceTest, DefaultViewScalesAfterTheModelTransform)
{
    RotateAbout(hps, 90, POINTL{100, 50});
    HalfScaleAbout(hps, POINTL{100, 50});
    Line(hps, {150, 50}, {200, 50});
    // Turned about (100, 50) to (100, 100)-(100, 150), then halved about the same point.
    EXPECT_TRUE(SamePoints(Last().points, {{100, 75}, {100, 100}}));
    // The program's own model transform is still the quarter turn alone.
    MATRIXLF model{};
    ASSERT_TRUE(GpiQueryModelTransformMatrix(hps, 9, &model));
    EXPECT_EQ(model.fxM12, 65536);
    EXPECT_EQ(model.lM31, 150);

    RotateAbout(hps, -90, POINTL{100, 50});
    // A count of 0 with no matrix puts the view back to the identity. IsIdentity reads the model
    // transform alone; the line recorded at its own coordinates shows that the view is gone as
    // well.
    ASSERT_TRUE(GpiSetDefaultViewMatrix(hps, 0, nullptr, TRANSFORM_REPLACE));
    EXPECT_TRUE(IsIdentity(hps));
    Line(hps, {150, 50}, {200, 50});
    EXPECT_TRUE(SamePoints(Last().points, {{150, 50}, {200, 50}}));
}

TEST_F(GpiSurfaceTest, TextUnderAScaledViewRecordsItsSmallerSize)
{
    const POINTL start{100, 50};
    GpiCharStringAt(hps, &start, 4, "1000");
    // Last() moves on to the next text drawn, so the full-size figures are copied first.
    const double fullSize = Last().fontSize;
    const LONG fullAdvance = Last().points[1].x - Last().points[0].x;
    HalfScaleAbout(hps, start);
    GpiCharStringAt(hps, &start, 4, "1000");
    EXPECT_DOUBLE_EQ(Last().fontSize, fullSize / 2);
    EXPECT_TRUE(SamePoint(Last().points[0], start));
    // The ends are whole device units and the halving drops a remainder, hence the tolerance of
    // one.
    EXPECT_NEAR(Last().points[1].x - Last().points[0].x, fullAdvance / 2, 1);
}

TEST_F(GpiSurfaceTest, RestoreTakesBackTheSavedAttributes)
{
    const POINTL at{30, 40};
    GpiMove(hps, &at);
    GpiSetColor(hps, CLR_RED);
    GpiSetLineWidthGeom(hps, 4);
    const LONG saved = GpiSavePS(hps);
    ASSERT_GT(saved, 0);

    GpiSetColor(hps, CLR_BLUE);
    GpiSetLineWidthGeom(hps, 9);
    RotateAbout(hps, 30, POINTL{0, 0});
    const POINTL elsewhere{90, 90};
    GpiMove(hps, &elsewhere);

    // -1 goes back one level, to the state saved last. The transform belongs to that state, so the
    // rotation made after the save disappears too.
    ASSERT_TRUE(GpiRestorePS(hps, -1));
    EXPECT_EQ(GpiQueryColor(hps), CLR_RED);
    POINTL position{};
    GpiQueryCurrentPosition(hps, &position);
    EXPECT_TRUE(SamePoint(position, at));
    EXPECT_TRUE(IsIdentity(hps));
    // The state is used up.
    EXPECT_FALSE(GpiRestorePS(hps, -1));
}
