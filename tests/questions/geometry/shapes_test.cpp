/*
 * Checks the shape-naming question, kind 604, by filling ShapesState with a shape, a rotation and
 * two sizes, painting it and inspecting the recorded texts, lines, boxes and arcs. The tables
 * drive the wording and the regular polygons, and further tests pin the geometry of the rhombus,
 * square, rectangle, circle and remaining outlines. Each of these sets the state before PaintKept,
 * and the recording is read after it. The last test lets Ask choose the values and checks the
 * limits they keep.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "geometry_fixture.h"

namespace {

using Texts = std::vector<std::string>;

struct ShapeCase {
    const char* name;
    LONG shape;
    const char* teacher;
    const char* answer;
    Texts explanation;
};

const ShapeCase ShapeCases[] = {
    {"Circle", 0, "circle", "It is a Circle.",
     {"A CIRCLE is a plane geometric figure with all", "its points the same distance from its center."}},
    {"Square", 1, "square", "It is a Square.",
     {"A SQUARE is a quadrilateral with four right", "angles and four sides the same length."}},
    {"Rectangle", 2, "rectangle", "It is a Rectangle.", {"A RECTANGLE is a quadrilateral with", "four right angles."}},
    {"Parallelogram", 3, "parallelogram", "It is a Parallelogram.",
     {"A PARALLELOGRAM is a quadrilateral with", "two pairs of parallel sides."}},
    {"Triangle", 4, "triangle", "It is a Triangle.", {"A TRIANGLE is a three sided polygon."}},
    {"Trapezoid", 5, "trapezoid", "It is a Trapezoid.",
     {"A TRAPEZOID is a quadrilateral with", "only one pair of parallel sides."}},
    {"Pentagon", 6, "pentagon", "It is a Pentagon.",
     {"A PENTAGON is a polygon with 5 sides.", "This is a REGULAR polygon."}},
    {"Hexagon", 7, "hexagon", "It is a Hexagon.", {"A HEXAGON is a polygon with 6 sides.", "This is a REGULAR polygon."}},
    {"Heptagon", 8, "heptagon", "It is a Heptagon.",
     {"A HEPTAGON is a polygon with 7 sides.", "This is a REGULAR polygon."}},
    {"Octagon", 9, "octagon", "It is an Octagon.", {"AN OCTAGON is a polygon with 8 sides.", "This is a REGULAR polygon."}},
    {"Nonagon", 10, "nonagon", "It is a Nonagon.", {"A NONAGON is a polygon with 9 sides.", "This is a REGULAR polygon."}},
    {"Decagon", 11, "decagon", "It is a Decagon.",
     {"A DECAGON is a polygon with 10 sides.", "This is a REGULAR polygon."}},
    {"Rhombus", 12, "rhombus", "It is a Rhombus.",
     {"A RHOMBUS is a quadrilateral with", "all sides the same length and", "opposite sides are parallel."}},
};

class ShapeTextsTest : public GeometryTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTextsTest, AsksNamesAndExplainsTheShape)
{
    const ShapeCase& c = GetParam();
    // Sizes 50 and 80 respect the gap of at least 20 that newly asked questions keep between SizeA
    // and SizeB.
    ShapesState = {c.shape, 0, 50, 80};
    PaintKept(604, false);
    EXPECT_EQ(MainTexts("CLR_BLACK"), Texts{"What is the name of this shape?"});
    EXPECT_TRUE(MainTexts("CLR_RED").empty());
    EXPECT_TRUE(MainTexts("CLR_BLUE").empty());
    EXPECT_EQ(TeacherText(), c.teacher);

    PaintKept(604, true);
    EXPECT_EQ(MainTexts("CLR_RED"), Texts{c.answer});
    EXPECT_EQ(MainTexts("CLR_BLUE"), c.explanation);
    // Each row a line below the one above it, the last one's descenders
    // inside the window.
    const std::vector<JournalEntry> texts = Main("text");
    // One question, one answer and the explanation lines, so four texts for the square but five
    // for the rhombus.
    ASSERT_EQ(texts.size(), 2 + c.explanation.size());
    for (size_t row = 1; row < texts.size(); row++) {
        EXPECT_EQ(texts[row].points[0].x, 100);
        EXPECT_EQ(texts[row - 1].points[0].y - texts[row].points[0].y, CharHeight) << row;
    }
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(MainPS, sizeof(metrics), &metrics);
    EXPECT_GE(texts.back().points[0].y, metrics.lMaxDescender);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTextsTest, testing::ValuesIn(ShapeCases),
                         [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST_F(GeometryTest, EveryShapeButTheRhombusKeepsTheNamingRows)
{
    // The rectangle stands for the shapes with at most two explanation lines, whose rows start at
    // 4 * CharHeight and can go down to CharHeight. The rhombus has a fifth row, which from the
    // same start would land at 0 and leave no room for descenders.
    ShapesState = {2, 0, 50, 80};
    PaintKept(604, true);
    const std::vector<JournalEntry> texts = Main("text");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].points[0].y, 4 * CharHeight);
    EXPECT_EQ(texts[1].points[0].y, 3 * CharHeight);
    EXPECT_EQ(texts[3].points[0].y, CharHeight);
}

struct PolygonCase {
    const char* name;
    LONG shape;
    LONG sides;
    LONG rotation;
};

// The last two rows add an uneven turn and a full turn, and the full turn has to bring the first
// vertex back to its unturned place.
const PolygonCase PolygonCases[] = {
    {"Pentagon", 6, 5, 0},  {"Hexagon", 7, 6, 0},  {"Heptagon", 8, 7, 0},       {"Octagon", 9, 8, 0},
    {"Nonagon", 10, 9, 0},  {"Decagon", 11, 10, 0}, {"HeptagonTurned", 8, 7, 77}, {"DecagonTurnedFully", 11, 10, 360},
};

class PolygonTest : public GeometryTest, public testing::WithParamInterface<PolygonCase> {};

TEST_P(PolygonTest, NSidesClosedWithEveryVertexOneHundredFromO)
{
    const PolygonCase& c = GetParam();
    ShapesState = {c.shape, c.rotation, 25, 100};
    PaintKept(604, false);
    const std::vector<JournalEntry> sides = SeenLines("CLR_BLUE");
    ASSERT_EQ(sides.size(), size_t(c.sides));
    for (size_t side = 0; side < sides.size(); side++) {
        // The modulo wraps the last side round to the first: for a pentagon, side 4 is compared
        // with side (4 + 1) % 5 = 0, which proves the outline closed.
        EXPECT_TRUE(SamePoint(sides[side].points[1], sides[(side + 1) % sides.size()].points[0])) << side;
        // Vertices sit on whole coordinates, so their distance may fall up to 2 short of 100 but
        // exceed it by only 0.5.
        EXPECT_LE(Distance(sides[side].points[0], o), 100.5) << side;
        EXPECT_GE(Distance(sides[side].points[0], o), 100 - 2.0) << side;
    }
    // Only whole turns, 0 and 360 here, put the first vertex exactly to the right of O; at 77
    // degrees just its distance is checked.
    if (c.rotation % 360 == 0) {
        EXPECT_TRUE(SamePoint(sides[0].points[0], {o.x + 100, o.y}));
    }
}

INSTANTIATE_TEST_SUITE_P(Polygons, PolygonTest, testing::ValuesIn(PolygonCases),
                         [](const testing::TestParamInfo<PolygonCase>& info) { return std::string(info.param.name); });

class RhombusTest : public GeometryTest, public testing::WithParamInterface<LONG> {};

TEST_P(RhombusTest, AllFourSidesAreEqual)
{
    const LONG a = GetParam();
    ShapesState = {12, 0, a, 100};
    PaintKept(604, false);
    const std::vector<JournalEntry> sides = SeenLines("CLR_BLUE");
    ASSERT_EQ(sides.size(), 4u);
    // Integer division rounds the side down to a multiple of 5: a = 33 gives 66 / 5 = 13 and a
    // side of 65. Such a length allows a slanted side with whole offsets, such as 39 and 52, so
    // the squared lengths can be compared exactly, without a tolerance.
    const LONG s = 5 * (2 * a / 5);
    for (const JournalEntry& side : sides) {
        const long long dx = side.points[1].x - side.points[0].x;
        const long long dy = side.points[1].y - side.points[0].y;
        EXPECT_EQ(dx * dx + dy * dy, (long long)s * s);
    }
    EXPECT_TRUE(SamePoint(sides[3].points[1], sides[0].points[0]));
    // For a = 33 the outline starts at (o.x - 52, o.y - 33).
    EXPECT_TRUE(SamePoint(sides[0].points[0], {o.x - 4 * (2 * a / 5), o.y - a}));
    // Not a square: the slanted sides are not upright.
    EXPECT_NE(sides[0].points[0].x, sides[0].points[1].x);
}

// 25 and 100 are the ends of the SizeA range and divide evenly; 33, 62 and 99 make 2 * a / 5 drop
// a remainder.
INSTANTIATE_TEST_SUITE_P(Sizes, RhombusTest, testing::Values(25, 33, 62, 99, 100),
                         [](const testing::TestParamInfo<LONG>& info) {
                             std::string name = "A";
                             name += std::to_string(info.param);
                             return name;
                         });

TEST_F(GeometryTest, TheSquareAndRectangleAreBoxesOfTheirSizes)
{
    // SizeA is half the side, so 40 gives a box 80 by 80, and the SizeB of 90 must have no effect.
    ShapesState = {1, 0, 40, 90};
    PaintKept(604, false);
    std::vector<JournalEntry> boxes = Main("box", "CLR_BLUE");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(HasLine({boxes[0]}, {o.x - 40, o.y + 40}, {o.x + 40, o.y - 40}));

    // For the rectangle SizeB is half the width and SizeA half the height, giving 180 by 80;
    // swapping them would fail here.
    ShapesState = {2, 0, 40, 90};
    PaintKept(604, false);
    boxes = Main("box", "CLR_BLUE");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(HasLine({boxes[0]}, {o.x - 90, o.y + 40}, {o.x + 90, o.y - 40}));
}

TEST_F(GeometryTest, TheCircleIgnoresRotationAndSizeB)
{
    // Only SizeA stays the same between the two states, and it is the radius. The answer is shown
    // in both, so its texts are compared too.
    ShapesState = {0, 0, 70, 30};
    PaintKept(604, true);
    const std::vector<std::string> first = Drawing(journal);
    ShapesState = {0, 200, 70, 95};
    PaintKept(604, true);
    EXPECT_EQ(Drawing(journal), first);
    const std::vector<JournalEntry> circles = Main("arc", "CLR_BLUE");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_TRUE(SamePoint(circles[0].points[0], o));
    EXPECT_EQ(circles[0].points[1].x, 70);
}

TEST_F(GeometryTest, ShapeOutlinesCloseOnTheirFirstPoint)
{
    for (const LONG shape : {3, 4, 5}) {
        ShapesState = {shape, 31, 60, 30};
        PaintKept(604, false);
        const std::vector<JournalEntry> sides = SeenLines("CLR_BLUE");
        // The triangle, shape 4, has three sides; the parallelogram and the trapezoid have four.
        ASSERT_EQ(sides.size(), shape == 4 ? 3u : 4u) << shape;
        EXPECT_TRUE(SamePoint(sides.back().points[1], sides.front().points[0])) << shape;
    }
}

TEST_F(GeometryTest, NewShapesKeepSizeBTwentyAwayFromSizeA)
{
    // Seeding first keeps the run repeatable, including the final check that all 13 shapes came up
    // within 400 questions.
    QuizzleSeed(604);
    std::set<LONG> shapes;
    for (int question = 0; question < 400; question++) {
        Ask(604, false);
        const ShapesRecord& s = ShapesState;
        shapes.insert(s.Shape);
        EXPECT_GE(s.Rotation, 0);
        EXPECT_LE(s.Rotation, 360);
        EXPECT_GE(s.SizeA, 25);
        EXPECT_LE(s.SizeA, 100);
        EXPECT_GE(s.SizeB, 25);
        EXPECT_LE(s.SizeB, 100);
        EXPECT_GE(std::abs(s.SizeA - s.SizeB), 20);
        if (s.Shape == 2) {
            // The rectangle is never a square.
            const std::vector<JournalEntry> boxes = Main("box", "CLR_BLUE");
            ASSERT_EQ(boxes.size(), 1u);
            const std::vector<POINTL>& corners = boxes[0].points;
            // A box may be recorded with four corners or with just two opposite ones, and each
            // form needs its own way to compare width and height.
            if (corners.size() == 4) {
                // The sides are twice the sizes, so sizes 20 apart give sides 40 apart; 38 leaves
                // room for rounded corners.
                EXPECT_GT(std::abs(Distance(corners[0], corners[1]) - Distance(corners[1], corners[2])), 38);
            } else {
                ASSERT_EQ(corners.size(), 2u);
                EXPECT_NE(std::abs(corners[0].x - corners[1].x), std::abs(corners[0].y - corners[1].y));
            }
        }
    }
    EXPECT_EQ(shapes.size(), 13u);
}

}  // namespace
