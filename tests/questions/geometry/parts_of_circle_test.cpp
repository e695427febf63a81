/*
 * Checks the parts-of-a-circle question, kind 603, by filling CircleState, painting it and reading
 * back the recorded drawing calls and texts. CircleTextsTest covers the wording for each part,
 * while CircleFigureTest supplies the helpers that compare the green part and the blue base circle
 * with O. The state has to be set before PaintKept, since the painted figure comes from it. The
 * last test instead lets Ask choose the values and checks their ranges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "geometry_fixture.h"

namespace {

using Texts = std::vector<std::string>;

struct CircleCase {
    // Becomes the suffix of the generated test name, so GoogleTest needs it unique within the
    // table and limited to letters, digits and underscores.
    const char* name;
    LONG item;
    const char* teacher;
    const char* answer;
    // Blue lines in painting order; an empty list demands that no blue text appears, as for the
    // center point, area and arc.
    Texts explanation;
};

const CircleCase CircleCases[] = {
    {"CenterPoint", 0, "center point", "It is the center point.", {}},
    {"Diameter", 1, "diameter", "It is a Diameter of the Circle.",
     {"A diameter of a circle is a line segment drawn through its", "center point with its endpoints on the circle."}},
    {"Radius", 2, "radius", "It is a Radius of the Circle.",
     {"A radius of a circle is a line segment drawn from the center", "to one point on the circle."}},
    {"Circumference", 3, "circumference", "It is the Circumference of the Circle.",
     {"Circumference is the distance around a circle."}},
    {"Area", 4, "area", "It is the Area of the Circle.", {}},
    {"Arc", 5, "arc", "It is an Arc of the Circle.", {}},
    {"Chord", 6, "chord", "It is a Chord of the Circle.",
     {"A Chord is a line segment whose endpoints touch the circle sides."}},
    {"Tangent", 7, "tangent", "It is a Tangent of the Circle.",
     {"A Tangent is a line which touches a circle at only one point."}},
};

class CircleTextsTest : public GeometryTest, public testing::WithParamInterface<CircleCase> {};

TEST_P(CircleTextsTest, AsksNamesAndExplainsThePart)
{
    const CircleCase& c = GetParam();
    // The part angle of 100 lies within both the arc's range of 40 to 300 and the chord's 40 to
    // 160, so one state serves all eight items.
    CircleState = {c.item, 80, 0, 100};
    PaintKept(603, false);
    EXPECT_EQ(MainTexts("CLR_BLACK"), Texts{"What is the name of the part of the circle in green?"});
    EXPECT_TRUE(MainTexts("CLR_RED").empty());
    EXPECT_EQ(TeacherText(), c.teacher);

    PaintKept(603, true);
    EXPECT_EQ(MainTexts("CLR_RED"), Texts{c.answer});
    EXPECT_EQ(MainTexts("CLR_BLUE"), c.explanation);
}

INSTANTIATE_TEST_SUITE_P(Items, CircleTextsTest, testing::ValuesIn(CircleCases),
                         [](const testing::TestParamInfo<CircleCase>& info) { return std::string(info.param.name); });

class CircleFigureTest : public GeometryTest {
protected:
    void PaintPart(LONG item, LONG radius, LONG rotation, LONG partAngle)
    {
        CircleState = {item, radius, rotation, partAngle};
        PaintKept(603, false);
    }

    // The blue base circle: exactly one outline of the radius about O.
    void ExpectBaseCircle(LONG radius) const
    {
        // An arc entry holds its center in points[0] and its radius in points[1].x. The ASSERT
        // leaves this helper before an empty vector is indexed, but it does not end the calling
        // test.
        const std::vector<JournalEntry> circles = Main("arc", "CLR_BLUE");
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_TRUE(SamePoint(circles[0].points[0], o));
        EXPECT_EQ(circles[0].points[1].x, radius);
        EXPECT_DOUBLE_EQ(circles[0].sweepAngle, 360);
    }

    // GoogleTest's fatal ASSERT macros need a void function, so a wrong count is reported with
    // EXPECT, and a blank entry is returned when no line was drawn.
    JournalEntry OnlyGreenLine() const
    {
        const std::vector<JournalEntry> lines = SeenLines("CLR_GREEN");
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? JournalEntry{} : lines[0];
    }
};

// The centre point is a green dot of radius 4, large enough to see.
TEST_F(CircleFigureTest, TheCentreIsAGreenDotAtO)
{
    PaintPart(0, 90, 123, 0);
    ExpectBaseCircle(90);
    EXPECT_TRUE(Main("text", "CLR_GREEN").empty());
    const std::vector<JournalEntry> marks = Main("fill", "CLR_GREEN");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_TRUE(SamePoint(marks[0].points[0], o));
    EXPECT_EQ(marks[0].points[1].x, 4);
}

TEST_F(CircleFigureTest, TheDiameterSpansTheCircleThroughO)
{
    PaintPart(1, 60, 0, 0);
    ExpectBaseCircle(60);
    const JournalEntry line = OnlyGreenLine();
    EXPECT_TRUE(HasLine({line}, {o.x - 60, o.y}, {o.x + 60, o.y}));

    // Turned endpoints land on whole coordinates, so the checks leave room for rounding: the
    // length may miss 120 by 1.5 and the midpoint may miss O by 1 on each axis.
    PaintPart(1, 60, 137, 0);
    const JournalEntry turned = OnlyGreenLine();
    EXPECT_NEAR(Distance(turned.points[0], turned.points[1]), 120, 1.5);
    EXPECT_NEAR((turned.points[0].x + turned.points[1].x) / 2.0, o.x, 1.0);
    EXPECT_NEAR((turned.points[0].y + turned.points[1].y) / 2.0, o.y, 1.0);
}

TEST_F(CircleFigureTest, TheRadiusRunsFromTheLeftmostPointToTheCentre)
{
    PaintPart(2, 75, 0, 0);
    ExpectBaseCircle(75);
    const JournalEntry line = OnlyGreenLine();
    EXPECT_TRUE(SamePoint(line.points[0], {o.x - 75, o.y}));
    EXPECT_TRUE(SamePoint(line.points[1], o));

    // A quarter turn carries the offset (-75, 0) to (0, -75), which pins the direction of rotation
    // as well as its amount.
    PaintPart(2, 75, 90, 0);
    const JournalEntry turned = OnlyGreenLine();
    EXPECT_TRUE(SamePoint(turned.points[0], {o.x, o.y - 75}));
    EXPECT_TRUE(SamePoint(turned.points[1], o));
}

TEST_F(CircleFigureTest, TheCircumferenceIsTheGreenCircleAlone)
{
    PaintPart(3, 100, 45, 0);
    EXPECT_TRUE(Main("arc", "CLR_BLUE").empty());
    const std::vector<JournalEntry> circles = Main("arc", "CLR_GREEN");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].points[1].x, 100);
    EXPECT_DOUBLE_EQ(circles[0].sweepAngle, 360);
    EXPECT_TRUE(Main("fill").empty());
}

TEST_F(CircleFigureTest, TheAreaIsAGreenDiscUnderTheBlueCircle)
{
    PaintPart(4, 50, 45, 0);
    ExpectBaseCircle(50);
    const std::vector<JournalEntry> discs = Main("fill", "CLR_GREEN");
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0].points[1].x, 50);
    EXPECT_TRUE(Main("arc", "CLR_GREEN").empty());
    // Later drawing covers earlier drawing, so the fill has to be recorded before the outline; the
    // reverse order would paint over the inner edge of the blue line.
    const auto disc = std::find_if(journal.entries.begin(), journal.entries.end(),
                                   [](const JournalEntry& e) { return e.op == "fill" && e.color == "CLR_GREEN"; });
    const auto outline = std::find_if(journal.entries.begin(), journal.entries.end(),
                                      [](const JournalEntry& e) { return e.op == "arc" && e.color == "CLR_BLUE"; });
    EXPECT_LT(disc, outline);
}

struct ArcCase {
    const char* name;
    LONG rotation;
    LONG sweep;
};

const ArcCase ArcCases[] = {
    {"SmallestUnturned", 0, 40},
    {"LargestLeavesSixtyDegrees", 0, 300},
    {"TurnedAQuarter", 90, 120},
    {"TurnedAFullTurn", 360, 200},
};

class ArcTest : public CircleFigureTest, public testing::WithParamInterface<ArcCase> {};

TEST_P(ArcTest, TheArcStartsAtTheTurnedFrameAndSweepsThePartAngle)
{
    const ArcCase& c = GetParam();
    PaintPart(5, 70, c.rotation, c.sweep);
    ExpectBaseCircle(70);
    const std::vector<JournalEntry> arcs = Main("arc", "CLR_GREEN");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_TRUE(SamePoint(arcs[0].points[0], o));
    EXPECT_EQ(arcs[0].points[1].x, 70);
    EXPECT_DOUBLE_EQ(arcs[0].sweepAngle, c.sweep);
    // A rotation of 360 must be recorded as a start of 0, since 360 % 360 is 0; the tolerance
    // absorbs floating-point error.
    EXPECT_NEAR(arcs[0].startAngle, c.rotation % 360, 1e-6);
    // No connecting line: the pen starts where the arc does.
    EXPECT_TRUE(SeenLines("CLR_GREEN").empty());
}

INSTANTIATE_TEST_SUITE_P(Sweeps, ArcTest, testing::ValuesIn(ArcCases),
                         [](const testing::TestParamInfo<ArcCase>& info) { return std::string(info.param.name); });

class ChordTest : public CircleFigureTest, public testing::WithParamInterface<LONG> {};

TEST_P(ChordTest, TheChordEndsOnTheCircleUpToTruncation)
{
    const LONG angle = GetParam();
    const LONG r = 87;
    PaintPart(6, r, 0, angle);
    ExpectBaseCircle(r);
    const JournalEntry chord = OnlyGreenLine();
    EXPECT_TRUE(SamePoint(chord.points[0], {o.x + r, o.y}));
    const POINTL end = chord.points[1];
    // The casts to LONG drop the fraction toward zero, so the end never falls outside the circle.
    // At 123 degrees the offsets -47.38 and 72.96 become -47 and 72, about 85.98 from O. Losing
    // less than 1 on each axis shortens the distance by less than 1.42, hence the limit of r -
    // 1.5.
    const double t = angle * 3.14159 / 180;
    EXPECT_EQ(end.x - o.x, LONG(r * std::cos(t)));
    EXPECT_EQ(end.y - o.y, LONG(r * std::sin(t)));
    EXPECT_LE(Distance(end, o), r);
    EXPECT_GT(Distance(end, o), r - 1.5);
}

INSTANTIATE_TEST_SUITE_P(Angles, ChordTest, testing::Values(40, 90, 123, 160),
                         [](const testing::TestParamInfo<LONG>& info) {
                             std::string name = "At";
                             name += std::to_string(info.param);
                             return name;
                         });

TEST_F(CircleFigureTest, TheTangentTouchesTheCircleAtItsLeftmostPoint)
{
    // With radius 64 the line runs 64 below and 64 above the touching point (o.x - 64, o.y), so it
    // is as long as the diameter.
    PaintPart(7, 64, 0, 0);
    ExpectBaseCircle(64);
    const JournalEntry line = OnlyGreenLine();
    EXPECT_TRUE(SamePoint(line.points[0], {o.x - 64, o.y - 64}));
    EXPECT_TRUE(SamePoint(line.points[1], {o.x - 64, o.y + 64}));
}

TEST_F(CircleFigureTest, UnturnedPartsIgnoreTheRotation)
{
    for (const LONG item : {0, 3, 4}) {
        PaintPart(item, 66, 0, 0);
        const std::vector<std::string> unturned = Drawing(journal);
        PaintPart(item, 66, 250, 0);
        EXPECT_EQ(Drawing(journal), unturned) << item;
    }
}

TEST_F(CircleFigureTest, NewQuestionsDrawTheirValuesFromTheirRanges)
{
    // A fixed seed makes the 200 questions repeatable, so the final check that all eight items
    // turned up does not vary between runs.
    QuizzleSeed(603);
    std::set<LONG> items;
    for (int question = 0; question < 200; question++) {
        Ask(603, false);
        const CircleRecord& s = CircleState;
        items.insert(s.Item);
        EXPECT_GE(s.Radius, 50);
        EXPECT_LE(s.Radius, 100);
        EXPECT_GE(s.Rotation, 0);
        EXPECT_LE(s.Rotation, 360);
        // The part angle is checked only for the arc and the chord, whose ranges differ: a chord
        // stops at 160, short of the 180 degrees at which it would be a diameter.
        if (s.Item == 5) {
            EXPECT_GE(s.PartAngle, 40);
            EXPECT_LE(s.PartAngle, 300);
        } else if (s.Item == 6) {
            EXPECT_GE(s.PartAngle, 40);
            EXPECT_LE(s.PartAngle, 160);
        }
    }
    EXPECT_EQ(items.size(), 8u);
}

}  // namespace
