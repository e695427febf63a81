/*
 * Checks the area questions for rectangles, squares, circles, triangles and parallelograms by
 * painting them and reading back what was drawn. A test writes the figure's global state record,
 * calls Show, which repaints from that record without drawing a new question, and then compares
 * journal entries by colour: black for question and labels, red for the answer, blue for the
 * explanation. The first half checks texts and numbers, the second half positions, turns and
 * dimension lines. Show has to come before cx and cy are read, and TakeDefaultFont before ch and
 * cw, because those calls fill them in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figure_support.h"

namespace {

const std::vector<std::string> RectangleWorking = {"The area of a RECTANGLE is calculated by L x W,",
                                                   "where L is the length and W is the width."};
const std::vector<std::string> SquareWorking = {"The area of a SQUARE is calculated by L x L,",
                                                "where L is the length of any side."};
const std::vector<std::string> TriangleWorking = {"The area of a Triangle is calculated by (b * h) / 2",
                                                  "where b is the length of the base and h is the height."};
// The two circle lines are kept apart from each other, unlike the working of the other figures,
// because a circle given by its diameter puts one more line in front of them.
const std::string CircleRule = "The area of a CIRCLE is calculated by r x r x \u03c0 or \u03c0r\u00b2,";
const std::string CircleRadius = "where r is the radius of the circle.";
const std::vector<std::string> ParallelogramWorking = {"The area of a Parallelogram is calculated by b * h",
                                                       "where b is the length of the base and h is the height."};

// One figure with the texts it must produce. The set member is a plain function pointer, so the
// lambdas in the table may capture nothing; they work by writing the global state record of their
// kind.
struct AreaCase {
    const char* name;
    SHORT kind;
    void (*set)();
    std::vector<std::string> black;  // question, then labels or data line
    const char* teacher;
    const char* answer;
    std::vector<std::string> blue;
};

// The records differ in field order, so read each entry with its figure. The triangle {30, 90, 51,
// 2} has runs of 30 and 90, so its base is 120; the height 51 is raised to 52 and the area is 120
// * 52 / 2 = 3120. The parallelogram {50, 100, 61, 1} keeps its odd height: 150 * 61 = 9150. The
// circle {0, 50, 30} holds the radius 50 although it shows the diameter 100, so its area is 3.14 *
// 50 * 50 = 7850.00.
const AreaCase AreaCases[] = {
    {"RectangleInMetres", 203, [] { RectangleAreaState = {3, 50, 360, 25}; },
     {"What is the area of the object?", "25m", "50m"}, "1250m\u00b2", "1250m\u00b2 or 1250 square meters",
     RectangleWorking},
    {"TurnedRectangleKeepsItsLabels", 203, [] { RectangleAreaState = {0, 30, 270, 90}; },
     {"What is the area of the object?", "90km", "30km"}, "2700km\u00b2", "2700km\u00b2 or 2700 square kilometers",
     RectangleWorking},
    {"SquareInDecimetres", 204, [] { SquareAreaState = {4, 40, 360}; },
     {"What is the area of the object?", "40dm"}, "1600dm\u00b2", "1600dm\u00b2 or 1600 square decimeters",
     SquareWorking},
    {"CircleGivenByItsDiameterIsInKilometres", 201, [] { CircleAreaState = {0, 50, 30}; },
     {"What is the area of the object?", "The diameter is 100km, use \u03c0 = 3.14"}, "7850.00km\u00b2",
     "7850.00km\u00b2 or 7850.00 square kilometers",
     {"The radius is equal to 1/2 of the diameter.", CircleRule, CircleRadius}},
    {"CircleGivenByItsRadiusIsInHectometres", 201, [] { CircleAreaState = {1, 45, 200}; },
     {"What is the area of the object?", "The Radius is 45hm, use \u03c0 = 3.14"}, "6358.50hm\u00b2",
     "6358.50hm\u00b2 or 6358.50 square hectometers",
     {CircleRule, CircleRadius}},
    {"TriangleOddHeightIsShownAndUsedEven", 205, [] { TriangleAreaState = {30, 90, 51, 2}; },
     {"What is the area of the object?", "120dam", " 52dam"}, "3120dam\u00b2",
     "3120dam\u00b2 or 3120 square decameters", TriangleWorking},
    {"TriangleRightAngledAtTheLeft", 205, [] { TriangleAreaState = {0, 100, 80, 4}; },
     {"What is the area of the object?", "100dm", " 80dm"}, "4000dm\u00b2", "4000dm\u00b2 or 4000 square decimeters",
     TriangleWorking},
    {"ParallelogramOddHeightStaysOdd", 202, [] { ParallelogramAreaState = {50, 100, 61, 1}; },
     {"What is the area of the object?", "150hm", " 61hm"}, "9150hm\u00b2", "9150hm\u00b2 or 9150 square hectometers",
     ParallelogramWorking},
};

class AreaCaseTest : public MeasurementTest, public testing::WithParamInterface<AreaCase> {};

// Paints the same state twice, first as a question and then with its answer. Black texts and the
// teacher's line must be equal in both paints, while red and blue may appear only in the second.
TEST_P(AreaCaseTest, LabelsTeacherLineAndAnswerFollowTheFigure)
{
    const AreaCase& c = GetParam();
    // The state must be in place before Show, which paints whatever the record holds at that
    // moment.
    c.set();
    Show(c.kind, false);
    EXPECT_EQ(Texts("CLR_BLACK"), c.black);
    EXPECT_TRUE(Texts("CLR_RED").empty());
    EXPECT_TRUE(Texts("CLR_BLUE").empty());
    EXPECT_EQ(TeacherText(), c.teacher);

    // Whole lists are compared, so the black texts would come out doubled here if the journal
    // still held the first paint.
    Show(c.kind, true);
    EXPECT_EQ(Texts("CLR_BLACK"), c.black);
    EXPECT_EQ(Texts("CLR_RED"), std::vector<std::string>{c.answer});
    EXPECT_EQ(Texts("CLR_BLUE"), c.blue);
    EXPECT_EQ(TeacherText(), c.teacher);
}

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, AreaCaseTest, testing::ValuesIn(AreaCases),
                         [](const testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

// The given diameter brings a third explanation line, on the bottom edge:
// every row is raised by the font's descent, so that line is not cut off.
TEST_F(MeasurementTest, AreaRowsStartAtTheLeftMarginOneLineApart)
{
    // A first field of 0 gives the circle by its diameter, which is what brings the third blue
    // line; with 1 there would be two.
    CircleAreaState = {0, 50, 0};
    Show(201, true);
    // Selects the default font in MainPS again, so that the metrics queried below belong to the
    // font the rows are laid out in.
    TakeDefaultFont();
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(MainPS, sizeof(metrics), &metrics);
    const LONG lift = metrics.lMaxDescender;
    // With a descent of 0 the checks below could not tell raised rows from rows that were not
    // raised.
    ASSERT_GT(lift, 0);
    const JournalEntry* question = FindText("What is the area of the object?");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(StartX(*question), 100);
    EXPECT_EQ(BaseY(*question), 4 * ch + lift);
    const std::vector<JournalEntry> red = Main("text", "CLR_RED");
    const std::vector<JournalEntry> blue = Main("text", "CLR_BLUE");
    ASSERT_EQ(red.size(), 1u);
    // Also guards the loop below: the row 2 - i is computed unsigned and would wrap for a fourth
    // line.
    ASSERT_EQ(blue.size(), 3u);
    EXPECT_EQ(StartX(red[0]), 100);
    EXPECT_EQ(BaseY(red[0]), 3 * ch + lift);
    for (size_t i = 0; i < blue.size(); i++) {
        EXPECT_EQ(StartX(blue[i]), 100);
        EXPECT_EQ(BaseY(blue[i]), static_cast<LONG>(2 - i) * ch + lift);
    }
}

// The lines of the rectangle's two dimensions, upright, in drawing order.
std::vector<Segment> RectangleDimensions(POINTL c, LONG width, LONG length, LONG ch, LONG cw)
{
    // Width and length are half extents here: a side labelled 30m reaches 30 units to either side
    // of the centre. For c = (200, 200), width 30, length 60 and ch 16, the bottom is 140, the
    // ticks run from 124 to 134 and the dimension line lies at 129 from x = 230 to x = 170.
    const LONG left = c.x - width;
    const LONG right = c.x + width;
    const LONG bottom = c.y - length;
    const LONG top = c.y + length;
    const LONG y = bottom - ch;
    const LONG x = right + cw;
    return {{{right, y}, {right, y + 10}}, {{right, y + 5}, {left, y + 5}}, {{left, y}, {left, y + 10}},
            {{x, bottom}, {x - 10, bottom}}, {{x - 5, bottom}, {x - 5, top}}, {{x, top}, {x - 10, top}}};
}

// Pairs the rotation stored in the state with the turn seen on screen. They differ: 360 is upright
// and 270 is a quarter turn counter-clockwise.
struct TurnCase {
    const char* name;
    LONG rotation;
    int turn;  // degrees counter-clockwise the figure appears turned by
};

class RectangleTurnTest : public MeasurementTest, public testing::WithParamInterface<TurnCase> {};

// Builds the upright layout from the centre and font sizes, turns it with Turned and expects the
// drawn figure to match it point for point.
TEST_P(RectangleTurnTest, DimensionLinesTicksAndLabelsTurnWithTheBox)
{
    const TurnCase& t = GetParam();
    RectangleAreaState = {3, 60, t.rotation, 30};
    Show(203, false);
    TakeDefaultFont();
    const POINTL c = {cx, cy};

    std::vector<Segment> expected;
    for (const Segment& s : RectangleDimensions(c, 30, 60, ch, cw))
        expected.push_back(Turned(s, c, t.turn));
    // The comparison includes the order of the lines and the direction of each, so drawing the
    // same lines in another order fails.
    EXPECT_EQ(Lines(journal, "CLR_BLACK"), expected);

    const std::vector<JournalEntry> boxes = Main("box", "CLR_BLUE");
    ASSERT_EQ(boxes.size(), 1u);
    // The first point of the box is its upper left corner when upright; a quarter turn takes it to
    // (cx - 60, cy - 30).
    EXPECT_EQ(boxes[0].points.at(0), Turned(POINTL{cx - 30, cy + 60}, c, t.turn));

    // The width's label starts below the middle of the box, low enough to
    // clear the ticks; the length's label beside the vertical dimension.
    const JournalEntry* width = FindText("30m");
    const JournalEntry* length = FindText("60m");
    ASSERT_NE(width, nullptr);
    ASSERT_NE(length, nullptr);
    const LONG tickFoot = cy - 60 - ch;
    const LONG ascent = DefaultAscent();
    // The lower of two positions wins. The first equals tickFoot - ch + 10, the second keeps the
    // top of the text 2 units under the ticks. With ch 16 and an ascent of 12 they are tickFoot -
    // 6 and tickFoot - 14, so the second is taken.
    const LONG baseline = std::min(cy - 60 - 2 * ch + 10, tickFoot - 2 - ascent);
    EXPECT_EQ(width->points.at(0), Turned(POINTL{cx, baseline}, c, t.turn));
    EXPECT_EQ(length->points.at(0), Turned(POINTL{cx + 30 + 2 * cw - 10, cy}, c, t.turn));
    EXPECT_DOUBLE_EQ(width->angle, t.turn);
    EXPECT_DOUBLE_EQ(length->angle, t.turn);
}

INSTANTIATE_TEST_SUITE_P(Turns, RectangleTurnTest,
                         testing::Values(TurnCase{"Upright", 360, 0}, TurnCase{"QuarterTurn", 270, 90}),
                         [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

// Turned half a turn, the dimension line lies above the square; its label
// stays there but reads upright, since "86m" read upside down is "98".
TEST_F(MeasurementTest, HalfTurnedSquareHasItsDimensionAboveWithAnUprightLabel)
{
    // The rotation 180 puts the dimension line, which is below the upright square, above it.
    SquareAreaState = {3, 50, 180};
    Show(204, false);
    TakeDefaultFont();
    const POINTL c = {cx, cy};
    const LONG y = cy - 50 - ch;
    const std::vector<Segment> upright = {{{cx + 50, y}, {cx + 50, y + 10}},
                                          {{cx + 50, y + 5}, {cx - 50, y + 5}},
                                          {{cx - 50, y}, {cx - 50, y + 10}}};
    std::vector<Segment> expected;
    for (const Segment& s : upright)
        expected.push_back(Turned(s, c, 180));
    EXPECT_EQ(Lines(journal, "CLR_BLACK"), expected);

    const JournalEntry* label = FindText("50m");
    ASSERT_NE(label, nullptr);
    // The remainder treats 0 and 360 as the same upright angle, while an upside-down label would
    // leave 180.
    EXPECT_NEAR(std::remainder(label->angle, 360), 0, 1e-6);
    // Above the ticks, which reach up to the line lineGap above the square.
    EXPECT_GT(BaseY(*label) - label->fontSize / 4, cy + 50 + ch);
    // The label ends at the centre line, the mirror image of a label that starts there on an
    // unturned figure.
    EXPECT_NEAR(EndX(*label), cx, 1);
    EXPECT_LT(StartX(*label), cx);
}

TEST_F(MeasurementTest, AreaCircleTurnsItsDiameterButNotItsDataLine)
{
    // The rotation 90 turns the diameter from horizontal to vertical; the data line below the
    // circle must keep the angle 0.
    CircleAreaState = {0, 60, 90};
    Show(201, false);
    TakeDefaultFont();
    const std::vector<JournalEntry> arcs = Main("arc", "CLR_BLUE");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].points.at(0), (POINTL{cx, cy}));
    EXPECT_EQ(arcs[0].points.at(1).x, 60);
    EXPECT_EQ(Lines(journal, "CLR_DARKGREEN"), (std::vector<Segment>{{{cx, cy - 60}, {cx, cy + 60}}}));

    const JournalEntry* data = FindText("The diameter is 120km, use \u03c0 = 3.14");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(EndX(*data), cx);
    EXPECT_EQ(BaseY(*data), cy - 60 - ch);
    EXPECT_DOUBLE_EQ(data->angle, 0);
}

TEST_F(MeasurementTest, AreaCircleGivenByItsRadiusDrawsTheRadius)
{
    CircleAreaState = {1, 40, 0};
    Show(201, false);
    // Without a turn the radius runs from the leftmost point of the circle to its centre.
    EXPECT_EQ(Lines(journal, "CLR_DARKGREEN"), (std::vector<Segment>{{{cx - 40, cy}, {cx, cy}}}));
}

TEST_F(MeasurementTest, TriangleWithoutLeftRunHasItsHeightOnItsLeftSide)
{
    // With a left run of 0 the apex stands straight above the left end of the base, so the same
    // line is expected twice, in blue as a side and in dark green as the height.
    TriangleAreaState = {0, 100, 80, 3};
    Show(205, false);
    TakeDefaultFont();
    const POINTL apex = {cx, cy + 80};
    const std::vector<Segment> blue = Lines(journal, "CLR_BLUE");
    ASSERT_EQ(blue.size(), 3u);
    EXPECT_EQ(blue[0], (Segment{{cx, cy}, apex}));
    EXPECT_EQ(Lines(journal, "CLR_DARKGREEN"), (std::vector<Segment>{{{cx, cy}, apex}}));

    const JournalEntry* base = FindText("100m");
    const JournalEntry* height = FindText(" 80m");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(base->points.at(0), (POINTL{cx + 50, cy - ch}));
    // The label starts at the height's own line, one text line below its middle: 80 / 2 = 40, less
    // ch.
    EXPECT_EQ(height->points.at(0), (POINTL{cx, cy + 40 - ch}));
}

TEST_F(MeasurementTest, TriangleHeightLabelMovesDownWhereTheSideWouldCrossIt)
{
    // A steep right side over a short run leaves no room beside the middle
    // of the height for "100dam".
    TriangleAreaState = {20, 75, 100, 2};
    Show(205, false);
    TakeDefaultFont();
    const JournalEntry* height = FindText(" 100dam");
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(StartX(*height), cx);
    // The usual baseline is cy + 50 - ch, as in the test above; here the label has to be lower,
    // yet still above the base.
    EXPECT_LT(BaseY(*height), cy + 50 - ch);
    EXPECT_GT(BaseY(*height), cy);
    // The label's top right corner stays left of the side from the apex
    // (cx, cy + 100) down to (cx + 75, cy).
    const LONG top = BaseY(*height) + DefaultAscent();
    // The side moves 75 to the right over a drop of 100. At 50 above the base it is 37.5 from the
    // height, at 20 above it is 60, so moving the label down gains room.
    const double sideX = cx + 75.0 * (cy + 100 - top) / 100;
    EXPECT_LT(EndX(*height), sideX);
}

}  // namespace
