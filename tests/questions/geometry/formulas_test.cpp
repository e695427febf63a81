/*
 * Holds the wording and layout of the formula questions against a table with one row per kind. A
 * row is asked once without its answer and once with it; the journal of the paint is then read
 * back by window, operation and colour, and its texts, fonts and positions are compared with the
 * row. The sphere's formula is drawn in pieces, so its row holds just the first answer line and a
 * separate test measures the pieces. The last tests cover repaints and a direct call with a kind
 * that the formula drawer must leave alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "questions/geometry/geometry.h"
#include "support/ProgramFixture.h"

namespace {

// The question and answer vectors hold one entry per text line, from the top down, because Check
// matches entry i with the line i steps below the first.
struct FormulaCase {
    // Becomes part of the test's name, so it must be unique in the table and consist of characters
    // GoogleTest accepts there: letters, digits and underscores.
    const char* name;
    SHORT kind;
    std::vector<std::string> question;
    std::string teacher;
    // With true, CheckTeacher compares the pieces after joining them, so the row does not fix
    // where the breaks fall. With false the text has to arrive as exactly one journal entry.
    bool wrapped;
    std::vector<std::string> answer;
};

// Texts are matched character for character, and a row's teacher and answer texts need not write
// the formula alike: the triangle has (b x h) / 2 for the teacher and (b * h) / 2 in the answer.
// Changing one of them leaves the expectation for the other as it was.
const FormulaCase FormulaCases[] = {
    {"AreaRectangle", 3201, {"What is the formula for calculating the area of a Rectangle?"}, "l x w", false,
     {"The area of a Rectangle is calculated by L x W,", "where L is the length and W is the width."}},
    {"AreaSquare", 3202, {"What is the formula for calculating the area of a Square?"}, "L x L", false,
     {"The area of a Square is calculated by L x L,", "where L is the length of any side."}},
    {"AreaCircle", 3203,
     {"What is the formula for calculating the area of a Circle", "when you are given the length of the radius?"}, "πr²",
     false, {"The area of a Circle is calculated by πr²,", "where r is the radius of the circle."}},
    {"AreaTriangle", 3204, {"What is the formula for calculating the area of a Triangle?"}, "(b x h) / 2", false,
     {"The area of a Triangle is calculated by (b * h) / 2", "where b is the length of the base and h is the height."}},
    {"AreaParallelogram", 3205, {"What is the formula for calculating the area of a Parallelogram?"}, "b x h", false,
     {"The area of a Parallelogram is calculated by b * h", "where b is the length of the base and h is the height."}},
    {"PerimeterRectangle", 3301, {"What is the formula for calculating the perimeter of a Rectangle?"}, "(l + w) x 2",
     false,
     {"The perimeter of a Rectangle is calculated by (L + W) x 2,", "where L is the length and W is the width."}},
    {"PerimeterSquare", 3302, {"What is the formula for calculating the perimeter of a Square?"}, "l * 4", false,
     {"The perimeter of a Square is calculated by L x 4,", "where L is the length of any side."}},
    {"PerimeterCircle", 3303,
     {"What is the formula for calculating the perimeter of a Circle", "when you are given the length of the radius?"},
     "2πr", false,
     {"The perimeter(circumference) of a Circle is calculated by 2 x π x r or 2πr,",
      "where r is the radius of the circle."}},
    {"PerimeterTriangle", 3304, {"What is the formula for calculating the perimeter of a Triangle?"}, "sum of sides",
     false, {"The perimeter of a Triangle is calculated by,", "the sum of the lengths of the sides."}},
    {"PerimeterParallelogramIsSpelledRight", 3305,
     {"What is the formula for calculating the perimeter of a Parallelogram?"}, "sum of sides", false,
     {"The perimeter of a Parallelogram is calculated by,", "the sum of the lengths of the sides."}},
    {"VolumeSphereFirstLine", 3401, {"What is the formula for calculating the Volume of a Sphere?"}, "(4/3)πr^3", false,
     {"The Volume of a Sphere is calculated by,"}},
    {"VolumeCylinder", 3402, {"What is the formula for calculating the Volume of a Cylinder?"}, "πr²h", false,
     {"The Volume of a Cylinder is calculated by πr²h,", "where r is the radius of the base and h is the height."}},
    {"VolumeTriangularPrism", 3403, {"What is the formula for calculating the Volume of a Triangular Prism?"}, "(½bh)H",
     false,
     {"The Volume of a Triangular Prism is calculated by (½bh)H,",
      "where b is the length of the base, h is the height of the triangle", "and H is the height of the Prism."}},
    {"VolumeRectangularPrism", 3404, {"What is the formula for calculating the Volume of a Rectangular Prism?"}, "lwh",
     false,
     {"The Volume of a Rectangular Prism is calculated by lwh,",
      "where l is the length, w is the width and h is the height."}},
    {"VolumeTriangularPyramidHasOneAnd", 3405,
     {"What is the formula for calculating the Volume of a Triangular Pyramid?"}, "(1/3)(1/2)bhH", false,
     {"The Volume of a Triangular Pyramid is calculated by,", "(1/3) x area of base x height or (1/3)(1/2)bhH",
      "where b is the base of the base triangle and", "h is the height of the base triangle and",
      "H is the height of the Pyramid."}},
    {"VolumeRectangularPyramidNamesLengthWidthHeight", 3406,
     {"What is the formula for calculating the Volume of a Rectangular Pyramid?"}, "(1/3)lwh", false,
     {"The Volume of a Rectangular Pyramid is calculated by,", "(1/3) x area of base x height or (1/3)lwh",
      "where l is the length of the base rectangle and", "w is the width of the base rectangle and",
      "h is the height of the Pyramid."}},
    {"VolumeSquarePyramid", 3407, {"What is the formula for calculating the Volume of a Square Pyramid?"}, "(1/3)l²h",
     false,
     {"The Volume of a Square Pyramid is calculated by,", "(1/3) x area of base x height or (1/3)l²h",
      "where l is the length of a side of the base square", "and h is the height of the Pyramid."}},
    {"VolumeCone", 3408, {"What is the formula for calculating the Volume of a Cone?"}, "(1/3)πr²h", false,
     {"The Volume of a Cone is calculated by,", "(1/3) x area of base x height or (1/3)πr²h",
      "where r is the radius of the base circle", "and h is the height of the Cone."}},
    {"SurfaceCube", 3501, {"What is the formula for calculating the Surface Area of a Cube?"}, "l² * 6", false,
     {"The Surface Area of a Cube is calculated by,", "area of one face * the six faces or l² * 6",
      "where l is the length of one side of the Cube."}},
    {"SurfaceRectangularPrism", 3502,
     {"What is the formula for calculating the Surface Area of a Rectangular Prism?"},
     "sum of the areas of the 6 faces", true,
     {"The Surface Area of a Rectangular Prism is calculated by,", "sum of the areas of the 6 faces."}},
    {"SurfaceTriangularPrism", 3503, {"What is the formula for calculating the Surface Area of a Triangular Prism?"},
     "sum of the areas of the 5 faces", true,
     {"The Surface Area of a Triangular Prism is calculated by,", "sum of the areas of the 5 faces."}},
    {"SurfaceSphere", 3504, {"What is the formula for calculating the Surface Area of a Sphere?"}, "4πr²", false,
     {"The Surface Area of a Sphere is calculated by,", "4πr² where r is the radius of the Sphere."}},
    {"SurfaceCone", 3505, {"What is the formula for calculating the Surface Area of a Cone?"}, "πr² + πrs", true,
     {"The Surface Area of a Cone is calculated by,", "(area of base + area of side) or πr² + πrs",
      "where r is the radius of the Cone and", "s is the length of the side of the Cone."}},
    {"SurfaceCylinder", 3506, {"What is the formula for calculating the Surface Area of a Cylinder?"},
     "(2 x πr²) + (πd x h)", true,
     {"The Surface Area of a Cylinder is calculated by,", "(2 x area of base + area of side) or (2 x πr²) + (πd x h)",
      "where r is the radius, d is the diameter", "h is the height of the side of the Cylinder."}},
};

// The pieces of a wrapped teacher text, joined again with single blanks.
std::string Joined(const std::vector<JournalEntry>& pieces)
{
    std::string joined;
    for (const JournalEntry& piece : pieces) {
        std::string text = piece.text;
        // A break may leave its blank at the end of a piece; without this, that blank and the
        // joining one would double up. The empty test comes first because back() on an empty
        // string is undefined.
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        // No blank goes before the first piece, so a text in a single piece comes back unchanged
        // apart from its trailing blanks.
        if (!joined.empty())
            joined += ' ';
        joined += text;
    }
    return joined;
}

class FormulaTest : public ProgramTest, public testing::WithParamInterface<FormulaCase> {
protected:
    // Checks a block of text lines: their wording, the default font, the left edge at x 100, the
    // colour, and an even step of one CharHeight downwards from firstY.
    void Check(const std::vector<JournalEntry>& lines, const std::vector<std::string>& texts, LONG firstY,
               const char* color) const
    {
        // Equal texts also mean equal counts, so the loop below cannot run past the expected
        // lines. A failed ASSERT leaves only this helper; the calling test goes on with its next
        // check.
        ASSERT_EQ(TextsOf(lines), texts);
        // The teacher window writes in the default font, as these questions do.
        const std::vector<JournalEntry> teacher = Teacher("text");
        ASSERT_FALSE(teacher.empty());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].font, teacher[0].font) << i;
            EXPECT_EQ(lines[i].fontSize, teacher[0].fontSize) << i;
            EXPECT_EQ(lines[i].points[0].x, 100) << i;
            // Presentation Manager's y axis points up, so each further line has a smaller y. With
            // firstY 300 and CharHeight 20 the lines stand at 300, 280 and 260.
            EXPECT_EQ(lines[i].points[0].y, firstY - static_cast<LONG>(i) * CharHeight) << i;
            EXPECT_EQ(lines[i].color, color) << i;
        }
    }

    // Checks the teacher window against the row, either as one exact line or as wrapped pieces
    // that must read the same once joined and must each be centred.
    void CheckTeacher(const FormulaCase& c) const
    {
        const std::vector<JournalEntry> teacher = Teacher("text");
        ASSERT_FALSE(teacher.empty());
        if (!c.wrapped) {
            ASSERT_EQ(TextsOf(teacher), std::vector<std::string>{c.teacher});
            return;
        }
        EXPECT_EQ(Joined(teacher), c.teacher);
        // A wrapped text is centred as a single line is, each line on the
        // window's middle.
        for (const JournalEntry& line : teacher)
            EXPECT_NEAR((line.points[0].x + line.points[1].x) / 2.0, (TeacherRect.xLeft + TeacherRect.xRight) / 2.0, 1.0)
                << line.text;
    }
};

// The colour filter is left out here on purpose: all text in the main window is fetched, so an
// answer line drawn too early would break the comparison with the question.
TEST_P(FormulaTest, ShowsItsQuestionAndTeacherTextWithoutTheAnswer)
{
    const FormulaCase& c = GetParam();
    Ask(c.kind, false);
    const LONG y0 = FigureCentre().y;
    Check(Main("text"), c.question, y0, "CLR_BLACK");
    CheckTeacher(c);
    // The flag must be down once the question is painted; left up, it would ask for a new question
    // at the next paint.
    EXPECT_EQ(NewQuestion, 0u);
}

// The question must stay where it was in black while the answer appears in red, so the two colours
// are fetched and checked separately.
TEST_P(FormulaTest, AnswerAddsRedLinesBelowTheQuestion)
{
    const FormulaCase& c = GetParam();
    Ask(c.kind, true);
    const LONG y0 = FigureCentre().y;
    Check(Main("text", "CLR_BLACK"), c.question, y0, "CLR_BLACK");
    std::vector<JournalEntry> red = Main("text", "CLR_RED");
    // The sphere's red text goes on with fraction, exponent and closing line, which do not follow
    // the even line step. Its one plain line is kept for Check. The ASSERT makes sure that resize
    // shortens the list and does not pad it with empty entries.
    if (c.kind == 3401) {
        ASSERT_GT(red.size(), c.answer.size());
        red.resize(c.answer.size());
    }
    // The answer starts on the line right after the question. A circle's question takes two lines,
    // so its answer begins at y0 - 2 * CharHeight; a one-line question puts it at y0 - CharHeight.
    Check(red, c.answer, y0 - static_cast<LONG>(c.question.size()) * CharHeight, "CLR_RED");
    EXPECT_TRUE(Main("text", "CLR_BLUE").empty());
    CheckTeacher(c);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FormulaTest, testing::ValuesIn(FormulaCases),
                         [](const testing::TestParamInfo<FormulaCase>& info) { return std::string(info.param.name); });

// Gives the greatest height of the default font's letters above the baseline. It selects that font
// into MainPS as a side effect, so the journal entries to be examined should be fetched before the
// call.
LONG DefaultAscender()
{
    UseDefaultFont(MainPS);
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(MainPS, sizeof(metrics), &metrics);
    return metrics.lMaxAscender;
}

// Follows the drawn formula from left to right, each piece placed relative to the end of the one
// before, so the test holds for whatever font widths the machine has.
TEST_F(ProgramTest, SphereBuildsItsFormulaFromAStackedFractionAndARaisedThree)
{
    Ask(3401, true);
    const LONG ch = CharHeight;
    // This is the denominator's baseline. With the centre at y 300 and CharHeight 20, the question
    // stands at 300, the first answer line at 280, the numerator at 260, the denominator at 240
    // and the closing line at 220.
    const LONG y = FigureCentre().y - 3 * ch;
    const std::vector<JournalEntry> red = Main("text", "CLR_RED");
    ASSERT_EQ(TextsOf(red), (std::vector<std::string>{"The Volume of a Sphere is calculated by,", "4", "3", "πr", "3", ".",
                                                      "where r is the radius of the Sphere."}));
    const JournalEntry& numerator = red[1];
    const JournalEntry& denominator = red[2];
    const JournalEntry& pir = red[3];
    const JournalEntry& cube = red[4];
    const JournalEntry& stop = red[5];

    EXPECT_EQ(numerator.points[0].x, 100);
    EXPECT_EQ(numerator.points[0].y, y + ch);
    EXPECT_EQ(denominator.points[0].x, 100);
    EXPECT_EQ(denominator.points[0].y, y);
    EXPECT_EQ(pir.points[0].x, denominator.points[1].x + 4);
    // Half a line up puts "πr" level with the middle of the fraction: 250 in the example above,
    // between the baselines 240 and 260.
    EXPECT_EQ(pir.points[0].y, y + ch / 2);
    // The exponent is smaller than "πr", as an exponent is.
    EXPECT_EQ(cube.points[0].x, pir.points[1].x);
    // The exponent rises a further third of a line. With CharHeight 20 the integer division gives
    // 6, so it stands at 256.
    EXPECT_EQ(cube.points[0].y, y + ch / 2 + ch / 3);
    EXPECT_LT(cube.fontSize, 0.7 * pir.fontSize);
    EXPECT_NEAR(stop.points[0].x, cube.points[1].x, 1);
    EXPECT_EQ(stop.points[0].y, y + ch / 2);
    EXPECT_EQ(red[6].points[0].x, 100);
    EXPECT_EQ(red[6].points[0].y, y - ch);

    const std::vector<JournalEntry> bars = Main("stroke", "CLR_RED");
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].points.front().x, 100);
    EXPECT_EQ(bars[0].points.back().x, denominator.points[1].x);
    // The journal gives the middle of the bar, so half its width is taken off and added to get its
    // lower and upper edges. The lower edge must clear the tallest letter of the denominator's
    // line and the upper edge must stay under the numerator's baseline.
    const LONG half = bars[0].lineWidth / 2;
    EXPECT_GE(bars[0].points.front().y - half, y + DefaultAscender());
    EXPECT_LT(bars[0].points.front().y + half, y + ch);
}

// Uses a kind whose teacher text is wrapped. The lists are compared piece by piece, so a repaint
// has to break the text at the same places too.
TEST_F(ProgramTest, FormulaRepaintsAndTheTeacherWindowDoNotDependOnTheAnswer)
{
    Ask(3506, false);
    const std::vector<std::string> question = TextsOf(Main("text"));
    const std::vector<std::string> teacher = TextsOf(Teacher("text"));
    Paint();
    EXPECT_EQ(TextsOf(Main("text")), question);
    EXPECT_EQ(TextsOf(Teacher("text")), teacher);
    Command(26);
    Paint();
    // Only the teacher window is compared after the command, since the main window may now show
    // more text.
    EXPECT_EQ(TextsOf(Teacher("text")), teacher);
}

// Calls the drawer directly with a kind outside the formula families: it must return 0 and leave
// both windows untouched.
TEST_F(ProgramTest, FormulasDrawNothingForAKindOfAnotherDrawer)
{
    CurrentKind = 703;
    NewQuestion = 1;
    ShowAnswer = 1;
    Paint();
    // The paint above has left entries of its own, which would hide whether DrawFormulas drew
    // something.
    journal.Clear();
    // The direct call bypasses Paint, so both presentation spaces are tied to the journal by hand
    // and released again before the check.
    pmtest::AttachJournal(MainPS, "main", &journal);
    pmtest::AttachJournal(TeacherPS, "teacher", &journal);
    EXPECT_EQ(DrawFormulas(MainPS), 0);
    pmtest::AttachJournal(MainPS, "main", nullptr);
    pmtest::AttachJournal(TeacherPS, "teacher", nullptr);
    EXPECT_TRUE(journal.entries.empty());
}

}  // namespace
