/*
 * Checks the figures, labels, working and answers painted for perimeter questions. A test writes
 * fixed measurements into the figure's state record, calls Show with the question kind and whether
 * the answer is wanted, then reads back from the journal what was drawn. The table-driven test
 * covers wording and arithmetic, and the single tests after it cover where lines and labels lie
 * and in what order texts are written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "figure_support.h"

namespace {

const char PerimeterQuestion[] = "What is the perimeter of the object?";
const char CircleQuestion[] = "What is the perimeter (circumference) of the object?";
// Shared by the triangle and parallelogram rows. PerimeterCases copies its element while being
// initialised, so this definition has to stay above that table.
const std::vector<std::string> SidesWorking = {"the sum of the lengths of the sides."};

// The set function is a lambda without captures, which converts to a plain function pointer, so
// rows with different state records fit one table.
struct PerimeterCase {
    const char* name;
    SHORT kind;
    void (*set)();
    std::vector<std::string> black;
    const char* teacher;
    const char* answer;
    std::vector<std::string> blue;
};

const PerimeterCase PerimeterCases[] = {
    {"RectangleAddsTwiceBothSides", 1103, [] { RectanglePerimeterState = {4, 30, 360, 70}; },
     {PerimeterQuestion, "70dm", "30dm"}, "200dm", "200dm",
     {"The perimeter of a RECTANGLE is calculated by (L+W)x2,", "where L is the length and W is the width."}},
    {"SquareInHectometres", 1104, [] { SquarePerimeterState = {1, 60, 360}; }, {PerimeterQuestion, "60hm"}, "240hm",
     "240hm", {"The perimeter of a SQUARE is calculated by L x 4,", "where L is the length of any side."}},
    {"CircleByDiameterAnswersAsTheTeacherLineDoes", 1101, [] { CirclePerimeterState = {0, 40, 0}; },
     {CircleQuestion, "The Diameter is 80km, use \u03c0 = 3.14"}, "251.20km", "251.20km",
     {"The circumference of a CIRCLE is calculated by d x \u03c0  or d\u03c0,",
      "where d is the diameter of the circle."}},
    {"CircleByRadiusKeepsBothDecimals", 1101, [] { CirclePerimeterState = {1, 50, 123}; },
     {CircleQuestion, "The Radius is 50hm, use \u03c0 = 3.14"}, "314.00hm", "314.00hm",
     {"The circumference of a CIRCLE is calculated by 2 x \u03c0 x r or 2\u03c0r,",
      "where r is the radius of the circle."}},
    {"TriangleSidesAreTruncated", 1105, [] { TrianglePerimeterState = {30, 60, 50, 0}; },
     {PerimeterQuestion, "90km", "58km", "78km"}, "226km", "226km",
     {"The perimeter of a Triangle is calculated by,", SidesWorking[0]}},
    {"TriangleWithoutLeftRunHasItsHeightAsASide", 1105, [] { TrianglePerimeterState = {0, 50, 80, 3}; },
     {PerimeterQuestion, "50m", "80m", "94m"}, "224m", "224m",
     {"The perimeter of a Triangle is calculated by,", SidesWorking[0]}},
    {"ParallelogramSlantedSideIsTruncated", 1102, [] { ParallelogramPerimeterState = {50, 60, 50, 3}; },
     {PerimeterQuestion, "110m", "70m"}, "360m", "360m",
     {"The perimeter of a Parallelogram is calculated by,", SidesWorking[0]}},
};

class PerimeterCaseTest : public MeasurementTest, public testing::WithParamInterface<PerimeterCase> {};

TEST_P(PerimeterCaseTest, LabelsTeacherLineAndAnswerFollowTheFigure)
{
    const PerimeterCase& c = GetParam();
    // The state is set once for both calls to Show, so the second also proves that painting the
    // question left the measurements alone.
    c.set();
    Show(c.kind, false);
    EXPECT_EQ(Texts("CLR_BLACK"), c.black);
    EXPECT_TRUE(Texts("CLR_RED").empty());
    EXPECT_TRUE(Texts("CLR_BLUE").empty());
    EXPECT_EQ(TeacherText(), c.teacher);

    Show(c.kind, true);
    EXPECT_EQ(Texts("CLR_BLACK"), c.black);
    EXPECT_EQ(Texts("CLR_RED"), std::vector<std::string>{c.answer});
    EXPECT_EQ(Texts("CLR_BLUE"), c.blue);
    EXPECT_EQ(TeacherText(), c.teacher);
}

INSTANTIATE_TEST_SUITE_P(Cases, PerimeterCaseTest, testing::ValuesIn(PerimeterCases),
                         [](const testing::TestParamInfo<PerimeterCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MeasurementTest, PerimeterSquareDimensionLiesAFixedFifteenBelow)
{
    SquarePerimeterState = {0, 60, 360};
    Show(1104, false);
    TakeDefaultFont();
    const LONG y = cy - 60 - 15;
    EXPECT_EQ(Lines(journal, "CLR_BLACK"), (std::vector<Segment>{{{cx + 60, y}, {cx + 60, y + 10}},
                                                                {{cx + 60, y + 5}, {cx - 60, y + 5}},
                                                                {{cx - 60, y}, {cx - 60, y + 10}}}));
    const JournalEntry* label = FindText("60km");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(StartX(*label), cx);
    // Heights grow upwards, so std::min picks the lower place. The second term keeps the label's
    // top at least 2 below the end ticks when the font is tall.
    EXPECT_EQ(BaseY(*label), std::min(cy - 60 - 5 - ch, y - 2 - DefaultAscent()));
}

// Where the side from a to b crosses the height y.
double SideX(POINTL a, POINTL b, double y)
{
    // Straight-line interpolation, in double so that the slope is not cut to an integer. The two
    // ends must differ in height, or the divisor is zero. From (-30, 0) to (0, 50), height 25
    // gives x = -15.
    return a.x + (y - a.y) * double(b.x - a.x) / double(b.y - a.y);
}

// The side labels stand on the height of the sides' middles, beside the
// sides: clear of them from their descenders to their tops.
TEST_F(MeasurementTest, TriangleSideLabelsStandBesideTheSidesMiddles)
{
    TrianglePerimeterState = {30, 60, 50, 0};
    Show(1105, false);
    TakeDefaultFont();
    EXPECT_TRUE(Lines(journal, "CLR_DARKGREEN").empty());
    const JournalEntry* left = FindText("58km");
    const JournalEntry* right = FindText("78km");
    const JournalEntry* base = FindText("90km");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(base, nullptr);
    const POINTL leftCorner = {cx - 30, cy}, apex = {cx, cy + 50}, rightCorner = {cx + 60, cy};
    const double top = cy + 25 + DefaultAscent(), bottom = cy + 25 - left->fontSize / 4;
    EXPECT_EQ(BaseY(*left), cy + 25);
    EXPECT_EQ(BaseY(*right), cy + 25);
    // A straight side comes nearest to the label at one end of the label's height, so testing the
    // bottom and the top covers everything between.
    EXPECT_LE(EndX(*left) + 2, std::min(SideX(leftCorner, apex, bottom), SideX(leftCorner, apex, top)));
    EXPECT_GE(StartX(*right) - 2, std::max(SideX(apex, rightCorner, bottom), SideX(apex, rightCorner, top)));
    EXPECT_EQ(base->points.at(0), (POINTL{cx + 15, cy - ch}));
}

TEST_F(MeasurementTest, ParallelogramPerimeterHasNoHeightLine)
{
    ParallelogramPerimeterState = {50, 60, 50, 3};
    Show(1102, false);
    EXPECT_TRUE(Lines(journal, "CLR_DARKGREEN").empty());
    EXPECT_EQ(Lines(journal, "CLR_BLUE"), (std::vector<Segment>{{{cx - 50, cy}, {cx, cy + 50}},
                                                               {{cx, cy + 50}, {cx + 110, cy + 50}},
                                                               {{cx + 110, cy + 50}, {cx + 60, cy}},
                                                               {{cx + 60, cy}, {cx - 50, cy}}}));
    const JournalEntry* side = FindText("70m");
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(BaseY(*side), cy + 25);
    // This side leans right as it rises, so the label's bottom is the tightest place and one
    // height is enough.
    EXPECT_LE(EndX(*side) + 2, SideX({cx - 50, cy}, {cx, cy + 50}, cy + 25 - side->fontSize / 4));
}

TEST_F(MeasurementTest, PerimeterCircleWritesTheTeacherLineBeforeTheQuestion)
{
    CirclePerimeterState = {0, 40, 0};
    Show(1101, false);
    ASSERT_FALSE(journal.entries.empty());
    // The entry count is past the last index and means not found. If no teacher text turns up,
    // teacher stays at the count, which cannot be less than question, so the test fails.
    size_t teacher = journal.entries.size();
    size_t question = journal.entries.size();
    for (size_t i = 0; i < journal.entries.size(); i++) {
        const JournalEntry& e = journal.entries[i];
        if (e.op == "text" && e.ps == "teacher" && teacher == journal.entries.size())
            teacher = i;
        if (e.op == "text" && e.text == CircleQuestion)
            question = i;
    }
    EXPECT_LT(teacher, question);
}

}  // namespace
