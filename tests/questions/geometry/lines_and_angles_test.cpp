/*
 * Checks the pictures and texts of question kinds 601, the angles and line pairs, and 602, the
 * basic figures. Most tests fill the kind's state record by hand and paint it with PaintKept,
 * which asks for no new question, so the figure's values are known and coordinates can be worked
 * out from them. PaintKept also refreshes the centre o, so expected points must be computed after
 * it. The journal is then searched by operation and colour. Two further tests ask seeded new
 * questions instead and check the ranges of the values drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "geometry_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// The texts one item must show. The sweep goes into the record as given; it is 0 for the items
// whose picture does not depend on it.
struct AngleCase {
    const char* name;
    LONG item;
    LONG sweep;
    const char* question;
    const char* teacher;
    const char* answer;
    Texts explanation;
};

// Items 0 to 4 are single angles, 5 and 6 are pairs of lines, which is why the question's wording
// changes for the last two rows.
const AngleCase AngleCases[] = {
    {"Acute", 0, 45, "What kind of angle is this?", "acute", "It is an acute angle.",
     {"An acute angle measures between 0 and 90 degrees."}},
    {"Right", 1, 0, "What kind of angle is this?", "right", "It is a right angle.",
     {"A right angle measures exactly 90 degrees."}},
    {"Straight", 2, 180, "What kind of angle is this?", "straight", "It is a straight angle.",
     {"A straight angle measures exactly 180 degrees."}},
    {"Obtuse", 3, 135, "What kind of angle is this?", "obtuse", "It is an obtuse angle.",
     {"An obtuse angle measures between 90 and 180 degrees."}},
    {"Reflex", 4, 350, "What kind of angle is this?", "reflex", "It is a reflex angle.",
     {"A reflex angle measures between 180 and 360 degrees."}},
    {"Perpendicular", 5, 0, "These two lines are?", "perpendicular", "Perpendicular Lines.",
     {"Perpendicular Lines are two lines that", "intersect to form a right angle."}},
    {"Parallel", 6, 0, "These two lines are?", "parallel", "Parallel Lines.",
     {"Parallel Lines are two lines that never intersect."}},
};

class AnglesTest : public GeometryTest, public testing::WithParamInterface<AngleCase> {};

// Paints the same record twice, first as a bare question and then with the answer, so any
// difference comes from the answer flag alone.
TEST_P(AnglesTest, AsksNamesAndExplainsTheItem)
{
    const AngleCase& c = GetParam();
    // The record's order is item, rotation, ray length, sweep.
    AnglesState = {c.item, 0, 80, c.sweep};
    PaintKept(601, false);
    EXPECT_EQ(MainTexts("CLR_BLACK"), Texts{c.question});
    EXPECT_TRUE(MainTexts("CLR_RED").empty());
    EXPECT_EQ(TeacherText(), c.teacher);

    PaintKept(601, true);
    EXPECT_EQ(MainTexts("CLR_RED"), Texts{c.answer});
    EXPECT_EQ(MainTexts("CLR_BLUE"), c.explanation);
    const std::vector<JournalEntry> red = Main("text", "CLR_RED");
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].points[0].x, 100);
    // Answer texts are placed from the bottom of the window, not from the figure: the red line on
    // the third step, the first explanation line on the second and a further one on the first.
    EXPECT_EQ(red[0].points[0].y, 3 * CharHeight);
    const std::vector<JournalEntry> blue = Main("text", "CLR_BLUE");
    for (size_t line = 0; line < blue.size(); line++)
        EXPECT_EQ(blue[line].points[0].y, LONG(2 - line) * CharHeight);
}

INSTANTIATE_TEST_SUITE_P(Items, AnglesTest, testing::ValuesIn(AngleCases),
                         [](const testing::TestParamInfo<AngleCase>& info) { return std::string(info.param.name); });

// Keeps the sweep in the record apart from the sweep in the picture, because a straight angle is
// drawn as 180 degrees even when the record says 90.
struct SweepCase {
    const char* name;
    LONG item;
    LONG rotation;
    LONG sweep;  // as set in the record
    LONG drawn;  // as the green mark sweeps
};

// The rows take the ends of the sweep ranges, 10 and 80, 170, 190 and 350, together with rotations
// that carry the second ray past a full turn, such as 359 + 170.
const SweepCase SweepCases[] = {
    {"AcuteUnturned", 0, 0, 10, 10},
    {"AcuteTurned", 0, 200, 80, 80},
    {"StraightIsHalfATurnWhateverTheRecordSays", 2, 30, 90, 180},
    {"ObtuseTurnedBackwardsOfZero", 3, 359, 170, 170},
    {"ReflexNearlyAFullTurn", 4, 0, 350, 350},
    {"ReflexSmallest", 4, 90, 190, 190},
};

class AngleSweepTest : public GeometryTest, public testing::WithParamInterface<SweepCase> {};

// Compares the arc and both rays with angles worked out independently from the row. For rotation
// 30 and drawn sweep 180 with r 70, the rays end about (61, 35) and (-61, -35) away from o.
TEST_P(AngleSweepTest, TheGreenMarkSweepsTheAngleFromTheFirstRay)
{
    const SweepCase& c = GetParam();
    const LONG r = 70;
    AnglesState = {c.item, c.rotation, r, c.sweep};
    PaintKept(601, false);

    const std::vector<JournalEntry> marks = Main("arc", "CLR_GREEN");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_DOUBLE_EQ(marks[0].sweepAngle, c.drawn);
    // The start angle is expected within one turn, and with a small tolerance, as it may come out
    // of floating point arithmetic.
    EXPECT_NEAR(marks[0].startAngle, c.rotation % 360, 1e-6);
    EXPECT_TRUE(SamePoint(marks[0].points[0], o));
    // For arcs and filled dots the journal's second point carries the radius in x, not a position.
    EXPECT_EQ(marks[0].points[1].x, 20);

    // Two rays from the vertex, the second at the sweep past the first, with
    // two barbs on each.
    const std::vector<JournalEntry> lines = SeenLines("CLR_BLUE");
    // The order matters for the indexes below: entry 0 is the first ray and 1 and 2 its barbs,
    // entry 3 is the second ray and 4 and 5 its barbs.
    ASSERT_EQ(lines.size(), 6u);
    const double first = c.rotation * M_PI / 180;
    // The sum may pass 360 degrees; cosine and sine repeat, so 529 degrees gives the same end as
    // 169.
    const double second = (c.rotation + c.drawn) * M_PI / 180;
    const POINTL firstEnd = lines[0].points[1];
    const POINTL secondEnd = lines[3].points[1];
    EXPECT_TRUE(SamePoint(lines[0].points[0], o));
    EXPECT_TRUE(SamePoint(lines[3].points[0], o));
    // Drawn points are whole pixels while the expected ones are not, hence the tolerance of a
    // pixel and a half.
    EXPECT_NEAR(firstEnd.x, o.x + r * std::cos(first), 1.5);
    EXPECT_NEAR(firstEnd.y, o.y + r * std::sin(first), 1.5);
    EXPECT_NEAR(secondEnd.x, o.x + r * std::cos(second), 1.5);
    EXPECT_NEAR(secondEnd.y, o.y + r * std::sin(second), 1.5);
    for (const size_t barb : {1u, 2u, 4u, 5u}) {
        EXPECT_NEAR(Distance(lines[barb].points[0], lines[barb].points[1]), 10, 1.5) << barb;
        // Both barbs must start exactly at the tip of their own ray; a barb on the wrong ray has
        // the right length but fails here.
        EXPECT_TRUE(SamePoint(lines[barb].points[0], barb < 3 ? firstEnd : secondEnd)) << barb;
    }

    const std::vector<JournalEntry> dots = Main("fill", "CLR_BLUE");
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_TRUE(SamePoint(dots[0].points[0], o));
    EXPECT_EQ(dots[0].points[1].x, 2);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, AngleSweepTest, testing::ValuesIn(SweepCases),
                         [](const testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

// A new question may draw a rotation of 360, so it has to look exactly like 0. Items 5 and 6 are
// left out because their lines are not turned at all.
TEST_F(GeometryTest, ARotationOfAFullTurnDrawsTheSamePictureAsNone)
{
    for (const LONG item : {0, 1, 2, 3, 4}) {
        AnglesState = {item, 0, 90, 60};
        PaintKept(601, true);
        // Taken as text before the second paint. Points must agree to the pixel and angles to a
        // thousandth of a degree; a start angle recorded as 360 instead of 0 would already make
        // the two differ.
        const std::vector<std::string> unturned = Drawing(journal);
        AnglesState = {item, 360, 90, 60};
        PaintKept(601, true);
        EXPECT_EQ(Drawing(journal), unturned) << item;
    }
}

// A right angle takes no sweep from the record, which is 0 here, and is marked by two strokes that
// close a square of side 20 with the rays instead of by an arc.
TEST_F(GeometryTest, TheRightAngleHasItsSecondRayStraightUpAndASquareMark)
{
    const LONG r = 60;
    AnglesState = {1, 0, r, 0};
    PaintKept(601, false);
    const std::vector<JournalEntry> rays = SeenLines("CLR_BLUE");
    ASSERT_EQ(rays.size(), 6u);
    EXPECT_TRUE(SamePoint(rays[0].points[1], {o.x + r, o.y}));
    EXPECT_TRUE(SamePoint(rays[3].points[1], {o.x, o.y + r}));
    const std::vector<JournalEntry> mark = SeenLines("CLR_GREEN");
    ASSERT_EQ(mark.size(), 2u);
    EXPECT_TRUE(HasLine(mark, {o.x + 20, o.y}, {o.x + 20, o.y + 20}));
    EXPECT_TRUE(HasLine(mark, {o.x + 20, o.y + 20}, {o.x, o.y + 20}));
    EXPECT_TRUE(Main("arc", "CLR_GREEN").empty());
}

// A quarter turn takes a point (x, y) to (-y, x) around the vertex, so the mark's corner moves
// from (20, 20) to (-20, 20) and its ends from (20, 0) and (0, 20) to (0, 20) and (-20, 0).
TEST_F(GeometryTest, TheTurnedRightAngleKeepsItsMarkInTheCorner)
{
    AnglesState = {1, 90, 60, 0};
    PaintKept(601, false);
    const std::vector<JournalEntry> mark = SeenLines("CLR_GREEN");
    ASSERT_EQ(mark.size(), 2u);
    EXPECT_TRUE(HasLine(mark, {o.x, o.y + 20}, {o.x - 20, o.y + 20}));
    EXPECT_TRUE(HasLine(mark, {o.x - 20, o.y + 20}, {o.x - 20, o.y}));
}

// The record holds a rotation of 123 to show that this item ignores it: both lines stay level and
// upright.
TEST_F(GeometryTest, PerpendicularLinesCrossAtTheCentreWithARightAngleMark)
{
    const LONG r = 75;
    AnglesState = {5, 123, r, 0};
    PaintKept(601, false);
    const std::vector<JournalEntry> lines = SeenLines("CLR_BLUE");
    // Two arrowed lines: each a segment and four barbs.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_TRUE(HasLine(lines, {o.x - r, o.y}, {o.x + r, o.y}));
    EXPECT_TRUE(HasLine(lines, {o.x, o.y - r}, {o.x, o.y + r}));
    for (const JournalEntry& line : lines) {
        // The length tells barbs from main lines: the lines are 150 pixels long here and the barbs
        // about 10, so 20 separates them clearly.
        if (Distance(line.points[0], line.points[1]) < 20) {
            EXPECT_NEAR(Distance(line.points[0], line.points[1]), 10, 1.5);
        }
    }
    const std::vector<JournalEntry> mark = SeenLines("CLR_GREEN");
    ASSERT_EQ(mark.size(), 2u);
    EXPECT_TRUE(HasLine(mark, {o.x + 20, o.y}, {o.x + 20, o.y + 20}));
}

// The 40 pixels are split evenly, 20 below and 20 above the centre. The rotation of 45 must have
// no effect, and no green mark may appear because the lines do not meet.
TEST_F(GeometryTest, ParallelLinesLieFortyApartAndAreNotTurned)
{
    const LONG r = 50;
    AnglesState = {6, 45, r, 0};
    PaintKept(601, false);
    const std::vector<JournalEntry> lines = SeenLines("CLR_BLUE");
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_TRUE(HasLine(lines, {o.x - r, o.y - 20}, {o.x + r, o.y - 20}));
    EXPECT_TRUE(HasLine(lines, {o.x - r, o.y + 20}, {o.x + r, o.y + 20}));
    EXPECT_TRUE(SeenLines("CLR_GREEN").empty());
}

// Asks real new questions, so the record is filled by the program. The fixed seed makes the run
// repeatable, and whether all seven items turn up is not left to chance.
TEST_F(GeometryTest, AdvancedNewQuestionsDrawTheirValuesFromTheirRanges)
{
    QuizzleSeed(601);
    std::set<LONG> items;
    for (int question = 0; question < 300; question++) {
        Ask(601, false);
        // A reference to the global record, so it shows the values of the question just asked.
        const AnglesRecord& s = AnglesState;
        items.insert(s.Item);
        EXPECT_GE(s.Rotation, 0);
        EXPECT_LE(s.Rotation, 360);
        EXPECT_GE(s.RayLength, 50);
        EXPECT_LE(s.RayLength, 100);
        // Indexed by item. The zeros for item 1 are fillers, since the condition below skips the
        // right angle; the straight angle is pinned to 180.
        const LONG lo[] = {10, 0, 180, 100, 190};
        const LONG hi[] = {80, 0, 180, 170, 350};
        // Items 5 and 6 have no entry in the arrays, so they must be filtered out before the
        // lookup.
        if (s.Item != 1 && s.Item < 5) {
            EXPECT_GE(s.Sweep, lo[s.Item]) << s.Item;
            EXPECT_LE(s.Sweep, hi[s.Item]) << s.Item;
        }
        EXPECT_EQ(NewQuestion, 0u);
    }
    EXPECT_EQ(items.size(), 7u);
}

// The texts and letters one basic figure must show.
struct BasicCase {
    const char* name;
    LONG item;
    const char* question;
    const char* teacher;
    const char* answer;
    Texts explanation;
    // The left edge shared by the answer and its explanation; in this table it is 100 for all
    // figures but the angle, which uses 50.
    LONG answerX;
    // In the order they are drawn, because the whole list is compared at once.
    Texts labels;
};

const BasicCase BasicCases[] = {
    {"Point", 0, "What is the name of this shape?", "point", "It is a Point or the Point A.",
     {"A POINT is an exact location in space.", "All other geometric objects are made from points."}, 100, {"A"}},
    {"Line", 1, "What is the name of this shape?", "line", "It is a Line or the Line AB.",
     {"A Line is an infinite number of points", "that are aligned with each other."}, 100, {"A", "B"}},
    {"LineSegment", 2, "What is the name of this shape?", "line segment",
     "It is a Line Segment or the Line Segment AB.",
     {"A Line Segment is a part of a straight line", "that starts and stops at specific points."}, 100, {"A", "B"}},
    {"Ray", 3, "What is the name of this shape?", "ray", "It is a Ray or the Ray AB.",
     {"A Ray is a part of a line that has one end", "point and goes on forever in one direction."}, 100, {"A", "B"}},
    {"IntersectingLines", 4, "These two lines are?", "Intersecting lines", "Intersecting Lines.",
     {"Intersecting lines are lines that meet (intersect) at only one point.",
      "Line AB intersects (meets) with Line CD at point E."},
     100, {"A", "B", "C", "D", "E"}},
    {"Angle", 5, "What is the name of this shape?", "angle", "It is an Angle or the Angle BAC.",
     {"An Angle is a figure formed by 2 rays that have a common end point.",
      "The common end point is the vertex of the Angle."},
     50, {"A", "B", "C"}},
};

class BasicLinesTest : public GeometryTest, public testing::WithParamInterface<BasicCase> {};

// As for the angles, one record is painted without and then with the answer. The letters belong to
// the question and must be there before the answer is shown.
TEST_P(BasicLinesTest, AsksNamesLabelsAndExplainsTheItem)
{
    const BasicCase& c = GetParam();
    // The record's order is item, tilt, half length, ray offset.
    BasicLinesState = {c.item, 20, 80, 100};
    PaintKept(602, false);
    EXPECT_EQ(MainTexts("CLR_BLACK"), Texts{c.question});
    EXPECT_EQ(MainTexts("CLR_DARKGREEN"), c.labels);
    EXPECT_TRUE(MainTexts("CLR_RED").empty());
    // Looks at texts only: the figures themselves may have blue lines and dots.
    EXPECT_TRUE(MainTexts("CLR_BLUE").empty());
    EXPECT_EQ(TeacherText(), c.teacher);

    PaintKept(602, true);
    EXPECT_EQ(MainTexts("CLR_RED"), Texts{c.answer});
    EXPECT_EQ(MainTexts("CLR_BLUE"), c.explanation);
    const std::vector<JournalEntry> red = Main("text", "CLR_RED");
    const std::vector<JournalEntry> blue = Main("text", "CLR_BLUE");
    ASSERT_EQ(red.size(), 1u);
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_EQ(red[0].points[0].x, c.answerX);
    EXPECT_EQ(blue[0].points[0].x, c.answerX);
    EXPECT_EQ(blue[1].points[0].x, c.answerX);
    // The explanation always has two lines here, on the second and first step from the bottom of
    // the window.
    EXPECT_EQ(blue[0].points[0].y, 2 * CharHeight);
    EXPECT_EQ(blue[1].points[0].y, CharHeight);
}

INSTANTIATE_TEST_SUITE_P(Items, BasicLinesTest, testing::ValuesIn(BasicCases),
                         [](const testing::TestParamInfo<BasicCase>& info) { return std::string(info.param.name); });

// Item 4 has the teacher text with the long first word. The break falls at the blank, which
// belongs to neither line, and no line may reach past the window's right edge.
TEST_F(GeometryTest, ATeacherWordTooWideForTheTeacherWindowIsWrappedNotCut)
{
    BasicLinesState = {4, 0, 80, 100};
    PaintKept(602, false);
    const std::vector<JournalEntry> lines = Teacher("text");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Intersecting");
    EXPECT_EQ(lines[1].text, "lines");
    for (const JournalEntry& line : lines)
        EXPECT_LE(line.points[1].x, TeacherRect.xRight);

    // Going on to a short text shows that the wrapping is worked out anew and that no second line
    // is left over.
    BasicLinesState.Item = 1;
    PaintKept(602, false);
    EXPECT_EQ(TextsOf(Teacher("text")), Texts{"line"});
}

// A label's letters stand between its baseline and about three quarters of
// an em above it; the label touches a line when a line comes within a pixel
// of that box, turned as the label is.
bool LabelTouches(const JournalEntry& label, const JournalEntry& line)
{
    // The label's angle is in degrees. The pair below is the unit vector along its baseline;
    // turning it a quarter gives the label's upward direction.
    const double radians = label.angle * M_PI / 180;
    const double ux = std::cos(radians), uy = std::sin(radians);
    const double height = 0.75 * label.fontSize;
    const double length = Distance(label.points[0], label.points[1]);
    // The line's points in the label's own frame: along and up from its start.
    const auto local = [&](POINTL p) {
        const double dx = p.x - label.points[0].x, dy = p.y - label.points[0].y;
        // Two dot products, first with the baseline and then with the upward direction. For a
        // label turned 90 degrees, a point 5 pixels to the right of its start gives (0, -5), that
        // is, under the baseline.
        return std::pair<double, double>{dx * ux + dy * uy, -dx * uy + dy * ux};
    };
    const auto [ax, ay] = local(line.points[0]);
    const auto [bx, by] = local(line.points[1]);
    // Tests 201 evenly spaced points of the line, both ends included, against the box widened by a
    // pixel on each side. On a 160 pixel line the points are 0.8 pixels apart, closer than the box
    // is wide; a much longer line would need more steps.
    for (int step = 0; step <= 200; step++) {
        const double t = step / 200.0;
        const double x = ax + (bx - ax) * t, y = ay + (by - ay) * t;
        if (x >= -1 && x <= length + 1 && y >= -1 && y <= height + 1)
            return true;
    }
    return false;
}

// Tries each label against each line and reports both positions on a failure. An empty list would
// pass without testing anything, so callers assert the number of labels first.
void ExpectLabelsClearOfLines(const std::vector<JournalEntry>& labels, const std::vector<JournalEntry>& lines)
{
    for (const JournalEntry& label : labels)
        for (const JournalEntry& line : lines)
            EXPECT_FALSE(LabelTouches(label, line))
                << label.text << " at " << label.points[0].x << "," << label.points[0].y << " touches the line "
                << line.points[0].x << "," << line.points[0].y << " - " << line.points[1].x << "," << line.points[1].y;
}

// The point is a dot a child can see, radius 4, with its letter beside it.
TEST_F(GeometryTest, ThePointIsALargeDotWithItsLetterBeside)
{
    // The tilt of 30 is there to show that it does not turn the letter, whose angle must be 0.
    BasicLinesState = {0, 30, 60, 80};
    PaintKept(602, false);
    const std::vector<JournalEntry> dots = Main("fill");
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_TRUE(SamePoint(dots[0].points[0], o));
    EXPECT_EQ(dots[0].points[1].x, 4);
    EXPECT_EQ(dots[0].color, "CLR_DARKGREEN");
    const std::vector<JournalEntry> labels = Main("text", "CLR_DARKGREEN");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "A");
    EXPECT_DOUBLE_EQ(labels[0].angle, 0);
    // Past the dot's radius of 4, so the letter starts to the right of the dot and does not cover
    // it.
    EXPECT_GT(labels[0].points[0].x, o.x + 4);
    EXPECT_GT(labels[0].points[0].y, o.y);
}

// Relies on the dots being journalled in drawing order. Item 0 is not in the list, as its single
// dot is dark green.
TEST_F(GeometryTest, TheFirstDotOfAFigureIsBlackAndTheRestBlue)
{
    for (const LONG item : {1, 2, 3, 4, 5}) {
        BasicLinesState = {item, 0, 70, 100};
        PaintKept(602, false);
        const std::vector<JournalEntry> dots = Main("fill");
        // At least two, so that the loop over the blue dots below has something to check.
        ASSERT_GE(dots.size(), 2u) << item;
        EXPECT_EQ(dots[0].color, "CLR_BLACK") << item;
        for (size_t dot = 1; dot < dots.size(); dot++)
            EXPECT_EQ(dots[dot].color, "CLR_BLUE") << item;
    }
}

// With a half length of 90 the line runs from -90 to 90 around the centre and its dots stand at
// -75 and 75, which shows that the line goes on past both points.
TEST_F(GeometryTest, TheLineHasDotsInsideItsBarbedEnds)
{
    const LONG l = 90;
    BasicLinesState = {1, 0, l, 100};
    PaintKept(602, false);
    const std::vector<JournalEntry> dots = Main("fill");
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_TRUE(SamePoint(dots[0].points[0], {o.x - l + 15, o.y}));
    EXPECT_TRUE(SamePoint(dots[1].points[0], {o.x + l - 15, o.y}));
    // Each label stands centred over its dot, clear of the barbs.
    const std::vector<JournalEntry> labels = Main("text", "CLR_DARKGREEN");
    ASSERT_EQ(labels.size(), 2u);
    for (size_t i = 0; i < 2; i++) {
        // Label i is taken to belong to dot i, so the letters must be drawn in the same order as
        // the dots.
        const LONG dot = dots[i].points[0].x;
        EXPECT_NEAR((labels[i].points[0].x + labels[i].points[1].x) / 2.0, dot, 1.0);
        EXPECT_EQ(labels[i].points[0].y, o.y + 5);
    }
    const std::vector<JournalEntry> lines = SeenLines("");
    ExpectLabelsClearOfLines(labels, lines);
    EXPECT_TRUE(HasLine(lines, {o.x - l, o.y}, {o.x + l, o.y}));
    // These barbs are given as steps of 5 pixels across and 5 up or down, pointing back along the
    // line from each tip.
    EXPECT_TRUE(HasLine(lines, {o.x - l, o.y}, {o.x - l + 5, o.y + 5}));
    EXPECT_TRUE(HasLine(lines, {o.x - l, o.y}, {o.x - l + 5, o.y - 5}));
    EXPECT_TRUE(HasLine(lines, {o.x + l, o.y}, {o.x + l - 5, o.y + 5}));
    EXPECT_TRUE(HasLine(lines, {o.x + l, o.y}, {o.x + l - 5, o.y - 5}));
}

// In contrast to the line, a segment has no barbs and nothing beyond its dots, so exactly one
// stroke may be seen.
TEST_F(GeometryTest, TheSegmentEndsAtItsTwoDots)
{
    const LONG l = 55;
    BasicLinesState = {2, 0, l, 100};
    PaintKept(602, false);
    const std::vector<JournalEntry> dots = Main("fill");
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_TRUE(SamePoint(dots[0].points[0], {o.x - l, o.y}));
    EXPECT_TRUE(SamePoint(dots[1].points[0], {o.x + l, o.y}));
    const std::vector<JournalEntry> lines = SeenLines("");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(HasLine(lines, {o.x - l, o.y}, {o.x + l, o.y}));
}

// The offset is how far an untilted ray's tip lies to the right of A and equally far above it, so
// such a ray rises at 45 degrees.
struct RayCase {
    const char* name;
    LONG tilt;
    LONG offset;
};

// The offsets are even, as in new questions, so B's half offset is a whole number; 74 gives 37, a
// case where the half itself is odd.
const RayCase RayCases[] = {
    {"ShortestUntilted", 0, 50}, {"LongestUntilted", 0, 150}, {"OddHalfUntilted", 0, 74},
    {"TiltedDown", -45, 100},    {"TiltedUp", 45, 150},       {"SlightTilt", 7, 62},
};

class RayTest : public GeometryTest, public testing::WithParamInterface<RayCase> {};

// Without a tilt the points are checked to the pixel. For tilted rays only distances are compared,
// which do not change when the figure is turned.
TEST_P(RayTest, BLiesOnTheRayHalfWayFromAToTheTip)
{
    const RayCase& c = GetParam();
    BasicLinesState = {3, c.tilt, 70, c.offset};
    PaintKept(602, false);
    const std::vector<JournalEntry> dots = Main("fill");
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_TRUE(SamePoint(dots[0].points[0], o));
    const std::vector<JournalEntry> lines = SeenLines("CLR_BLUE");
    // The ray itself and the two barbs at its tip, with the ray drawn first, since its end is
    // taken as the tip below.
    ASSERT_EQ(lines.size(), 3u);
    const POINTL tip = lines[0].points[1];
    const POINTL b = dots[1].points[0];
    if (c.tilt == 0) {
        EXPECT_TRUE(SamePoint(tip, {o.x + c.offset, o.y + c.offset}));
        EXPECT_TRUE(SamePoint(b, {o.x + c.offset / 2, o.y + c.offset / 2}));
        // Each label stands above and left of its dot, clear of the rising ray.
        const std::vector<JournalEntry> labels = Main("text", "CLR_DARKGREEN");
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_TRUE(SamePoint(labels[0].points[0], {o.x - 10, o.y + 5}));
        EXPECT_TRUE(SamePoint(labels[1].points[0], {b.x - 10, b.y + 5}));
    }
    EXPECT_NEAR(Distance(o, b) * 2, Distance(o, tip), 2.0);
    // The half length alone would also fit a point beside the ray. The two parts add up to the
    // whole only when B lies between A and the tip.
    EXPECT_NEAR(Distance(o, b) + Distance(b, tip), Distance(o, tip), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Offsets, RayTest, testing::ValuesIn(RayCases),
                         [](const testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

// The tilt of 33 in the record must not show: the lines stand at 30 and -30 degrees whatever it
// says.
TEST_F(GeometryTest, IntersectingLinesCrossAtSixtyDegreesAndLeaveNoTurn)
{
    const LONG l = 80;
    BasicLinesState = {4, 33, l, 100};
    PaintKept(602, false);
    const std::vector<JournalEntry> labels = Main("text", "CLR_DARKGREEN");
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_NEAR(labels[0].angle, 30, 1e-3);
    // The same direction as -30 degrees, as the journal gives angles from 0 up to a full turn.
    EXPECT_NEAR(labels[2].angle, 330, 1e-3);
    EXPECT_EQ(labels[4].text, "E");
    // E is checked for a zero angle because a turn left over from the second line would tilt it.
    EXPECT_DOUBLE_EQ(labels[4].angle, 0);
    EXPECT_GT(labels[4].points[0].x, o.x);
    ExpectLabelsClearOfLines(labels, SeenLines(""));
    const std::vector<JournalEntry> dots = Main("fill");
    ASSERT_EQ(dots.size(), 5u);
    EXPECT_TRUE(SamePoint(dots[4].points[0], o));

    // The two long lines run through O, at 30 and -30 degrees.
    std::vector<JournalEntry> lines;
    for (const JournalEntry& line : SeenLines("")) {
        // Each long line measures 160 pixels here, so a limit of 100 drops the barbs.
        if (Distance(line.points[0], line.points[1]) > 100)
            lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 2u);
    for (size_t i = 0; i < 2; i++) {
        const POINTL a = lines[i].points[0];
        const POINTL b = lines[i].points[1];
        EXPECT_NEAR((a.x + b.x) / 2.0, o.x, 1.0);
        EXPECT_NEAR((a.y + b.y) / 2.0, o.y, 1.0);
        // The sign and size depend on the direction of drawing: a line drawn from right to left
        // would read -150 instead of 30. Both lines must therefore be drawn from left to right,
        // the rising one first.
        const double degrees = std::atan2(double(b.y) - a.y, double(b.x) - a.x) * 180 / M_PI;
        EXPECT_NEAR(degrees, i == 0 ? 30 : -30, 1.0);
    }
}

// The record's tilt of -30 must have no effect, so the first ray stays level and the second stands
// at 45 degrees.
TEST_F(GeometryTest, TheAngleIsFortyFiveDegreesAtAWithBOnTheLevelRay)
{
    const LONG l = 100;
    BasicLinesState = {5, -30, l, 100};
    PaintKept(602, false);
    const std::vector<JournalEntry> labels = Main("text", "CLR_DARKGREEN");
    ASSERT_EQ(labels.size(), 3u);
    // A stands left of the vertex, B over its dot, C over its dot on the
    // turned ray; none touches a ray or a barb.
    EXPECT_LT(labels[0].points[1].x, o.x);
    // B's dot lies 15 pixels inside the tip, at 85 for a length of 100, and the letter has to
    // begin left of it and end right of it.
    EXPECT_LT(labels[1].points[0].x, o.x + l - 15);
    EXPECT_GT(labels[1].points[1].x, o.x + l - 15);
    EXPECT_NEAR(labels[2].angle, 45, 1e-3);
    ExpectLabelsClearOfLines(labels, SeenLines(""));
    const std::vector<JournalEntry> rays = SeenLines("CLR_BLUE");
    // Each ray is followed by its two barbs, which puts the second ray at index 3.
    ASSERT_EQ(rays.size(), 6u);
    EXPECT_TRUE(SamePoint(rays[0].points[0], o));
    EXPECT_TRUE(SamePoint(rays[0].points[1], {o.x + l, o.y}));
    EXPECT_TRUE(SamePoint(rays[3].points[0], o));
    EXPECT_NEAR(rays[3].points[1].x, o.x + l * std::cos(M_PI / 4), 1.0);
    EXPECT_NEAR(rays[3].points[1].y, o.y + l * std::sin(M_PI / 4), 1.0);
}

// The counterpart of the range test for the angles, with a fixed seed and enough questions for all
// six figures to come up.
TEST_F(GeometryTest, BasicNewQuestionsDrawTheirValuesFromTheirRanges)
{
    QuizzleSeed(602);
    std::set<LONG> items;
    for (int question = 0; question < 200; question++) {
        Ask(602, false);
        const BasicLinesRecord& s = BasicLinesState;
        items.insert(s.Item);
        EXPECT_GE(s.Tilt, -45);
        EXPECT_LE(s.Tilt, 45);
        EXPECT_GE(s.HalfLength, 50);
        EXPECT_LE(s.HalfLength, 100);
        EXPECT_GE(s.RayOffset, 50);
        EXPECT_LE(s.RayOffset, 150);
        // B stands at half the offset, so an odd value would put it off the exact middle of the
        // ray.
        EXPECT_EQ(s.RayOffset % 2, 0);
    }
    EXPECT_EQ(items.size(), 6u);
}

}  // namespace
