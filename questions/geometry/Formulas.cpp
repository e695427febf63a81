#include <cstring>
#include <iterator>

#include "engine/engine.h"
#include "questions/DrawerKit.h"
#include "questions/geometry/geometry.h"
#include "shell/shell.h"

namespace {

// One formula question.
struct FormulaKind {
    SHORT kind;
    PCSZ question[2];  // the second line is null where there is none
    PCSZ teacher;
    bool wrapTeacher;  // too long for the centred teacher line
    PCSZ answer[5];    // null after the last line
};

// The sphere's answer ends in a formula built up from a stacked fraction and
// a raised exponent instead of a line of text.
constexpr SHORT SphereKind = 3401;

constexpr FormulaKind FormulaKinds[] = {
    {3201,
     {"What is the formula for calculating the area of a Rectangle?"},
     "l x w",
     false,
     {"The area of a Rectangle is calculated by L x W,", "where L is the length and W is the width."}},
    {3202,
     {"What is the formula for calculating the area of a Square?"},
     "L x L",
     false,
     {"The area of a Square is calculated by L x L,", "where L is the length of any side."}},
    {3203,
     {"What is the formula for calculating the area of a Circle", "when you are given the length of the radius?"},
     "πr²",
     false,
     {"The area of a Circle is calculated by πr²,", "where r is the radius of the circle."}},
    {3204,
     {"What is the formula for calculating the area of a Triangle?"},
     "(b x h) / 2",
     false,
     {"The area of a Triangle is calculated by (b * h) / 2",
      "where b is the length of the base and h is the height."}},
    {3205,
     {"What is the formula for calculating the area of a Parallelogram?"},
     "b x h",
     false,
     {"The area of a Parallelogram is calculated by b * h", "where b is the length of the base and h is the height."}},
    {3301,
     {"What is the formula for calculating the perimeter of a Rectangle?"},
     "(l + w) x 2",
     false,
     {"The perimeter of a Rectangle is calculated by (L + W) x 2,", "where L is the length and W is the width."}},
    {3302,
     {"What is the formula for calculating the perimeter of a Square?"},
     "l * 4",
     false,
     {"The perimeter of a Square is calculated by L x 4,", "where L is the length of any side."}},
    {3303,
     {"What is the formula for calculating the perimeter of a Circle", "when you are given the length of the radius?"},
     "2πr",
     false,
     {"The perimeter(circumference) of a Circle is calculated by 2 x π x r or 2πr,",
      "where r is the radius of the circle."}},
    {3304,
     {"What is the formula for calculating the perimeter of a Triangle?"},
     "sum of sides",
     false,
     {"The perimeter of a Triangle is calculated by,", "the sum of the lengths of the sides."}},
    {3305,
     {"What is the formula for calculating the perimeter of a Parallelogram?"},
     "sum of sides",
     false,
     {"The perimeter of a Parallelogram is calculated by,", "the sum of the lengths of the sides."}},
    {SphereKind,
     {"What is the formula for calculating the Volume of a Sphere?"},
     "(4/3)πr^3",
     false,
     {"The Volume of a Sphere is calculated by,"}},
    {3402,
     {"What is the formula for calculating the Volume of a Cylinder?"},
     "πr²h",
     false,
     {"The Volume of a Cylinder is calculated by πr²h,",
      "where r is the radius of the base and h is the height."}},
    {3403,
     {"What is the formula for calculating the Volume of a Triangular Prism?"},
     "(½bh)H",
     false,
     {"The Volume of a Triangular Prism is calculated by (½bh)H,",
      "where b is the length of the base, h is the height of the triangle", "and H is the height of the Prism."}},
    {3404,
     {"What is the formula for calculating the Volume of a Rectangular Prism?"},
     "lwh",
     false,
     {"The Volume of a Rectangular Prism is calculated by lwh,",
      "where l is the length, w is the width and h is the height."}},
    {3405,
     {"What is the formula for calculating the Volume of a Triangular Pyramid?"},
     "(1/3)(1/2)bhH",
     false,
     {"The Volume of a Triangular Pyramid is calculated by,", "(1/3) x area of base x height or (1/3)(1/2)bhH",
      "where b is the base of the base triangle and", "h is the height of the base triangle and",
      "H is the height of the Pyramid."}},
    {3406,
     {"What is the formula for calculating the Volume of a Rectangular Pyramid?"},
     "(1/3)lwh",
     false,
     {"The Volume of a Rectangular Pyramid is calculated by,", "(1/3) x area of base x height or (1/3)lwh",
      "where l is the length of the base rectangle and", "w is the width of the base rectangle and",
      "h is the height of the Pyramid."}},
    {3407,
     {"What is the formula for calculating the Volume of a Square Pyramid?"},
     "(1/3)l²h",
     false,
     {"The Volume of a Square Pyramid is calculated by,", "(1/3) x area of base x height or (1/3)l²h",
      "where l is the length of a side of the base square", "and h is the height of the Pyramid."}},
    {3408,
     {"What is the formula for calculating the Volume of a Cone?"},
     "(1/3)πr²h",
     false,
     {"The Volume of a Cone is calculated by,", "(1/3) x area of base x height or (1/3)πr²h",
      "where r is the radius of the base circle", "and h is the height of the Cone."}},
    {3501,
     {"What is the formula for calculating the Surface Area of a Cube?"},
     "l² * 6",
     false,
     {"The Surface Area of a Cube is calculated by,", "area of one face * the six faces or l² * 6",
      "where l is the length of one side of the Cube."}},
    {3502,
     {"What is the formula for calculating the Surface Area of a Rectangular Prism?"},
     "sum of the areas of the 6 faces",
     true,
     {"The Surface Area of a Rectangular Prism is calculated by,", "sum of the areas of the 6 faces."}},
    {3503,
     {"What is the formula for calculating the Surface Area of a Triangular Prism?"},
     "sum of the areas of the 5 faces",
     true,
     {"The Surface Area of a Triangular Prism is calculated by,", "sum of the areas of the 5 faces."}},
    {3504,
     {"What is the formula for calculating the Surface Area of a Sphere?"},
     "4πr²",
     false,
     {"The Surface Area of a Sphere is calculated by,", "4πr² where r is the radius of the Sphere."}},
    {3505,
     {"What is the formula for calculating the Surface Area of a Cone?"},
     "πr² + πrs",
     true,
     {"The Surface Area of a Cone is calculated by,", "(area of base + area of side) or πr² + πrs",
      "where r is the radius of the Cone and", "s is the length of the side of the Cone."}},
    {3506,
     {"What is the formula for calculating the Surface Area of a Cylinder?"},
     "(2 x πr²) + (πd x h)",
     true,
     {"The Surface Area of a Cylinder is calculated by,",
      "(2 x area of base + area of side) or (2 x πr²) + (πd x h)", "where r is the radius, d is the diameter",
      "h is the height of the side of the Cylinder."}},
};

const FormulaKind* FindFormulaKind(SHORT kind)
{
    for (const FormulaKind& entry : FormulaKinds) {
        if (entry.kind == kind)
            return &entry;
    }
    return nullptr;
}

constexpr int FormulaChoiceCount = 4;

// The kind's own formula and the next three different ones of its family
// (area, perimeter, volume or surface area, the hundreds of the kind),
// taken round the table from just after it; the order they are offered in
// follows the question's stream, so each paint offers them the same way.
ExpectedAnswerRecord FormulaChoices(const FormulaKind& formula)
{
    const size_t count = std::size(FormulaKinds);
    const size_t own = static_cast<size_t>(&formula - FormulaKinds);
    PCSZ texts[FormulaChoiceCount] = {formula.teacher};
    int taken = 1;
    for (size_t step = 1; step < count && taken < FormulaChoiceCount; step++) {
        const FormulaKind& other = FormulaKinds[(own + step) % count];
        if (other.kind / 100 != formula.kind / 100)
            continue;
        bool repeated = false;
        for (int i = 0; i < taken; i++)
            repeated = repeated || std::strcmp(texts[i], other.teacher) == 0;
        if (!repeated)
            texts[taken++] = other.teacher;
    }
    return ShuffledChoiceAnswer(texts, taken, 0, CurrentQuestionOrigin.stream);
}

// An exponent is drawn at this share of the text's size.
constexpr LONG ExponentFifths = 3;

// The text at `at` made smaller about its start, as an exponent; the x
// where it ends.
LONG DrawExponent(HPS hps, POINTL at, PCSZ text)
{
    MATRIXLF kept = {};
    GpiQueryModelTransformMatrix(hps, 9, &kept);
    const FIXED share = MAKEFIXED(0, 65536 * ExponentFifths / 5);
    const FIXED factors[2] = {share, share};
    MATRIXLF smaller = {};
    GpiScale(hps, &smaller, TRANSFORM_REPLACE, factors, &at);
    GpiSetModelTransformMatrix(hps, 9, &smaller, TRANSFORM_PREEMPT);
    DrawTextAt(hps, at.x, at.y, text);
    GpiSetModelTransformMatrix(hps, 9, &kept, TRANSFORM_REPLACE);
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, TextLength(text), text, TXTBOX_COUNT, box);
    return at.x + box[TXTBOX_CONCAT].x * ExponentFifths / 5;
}

// 4/3 stacked, then "pi r" half a line up with its exponent 3, smaller and
// raised a further third of a line, and the full stop back on the text's
// baseline; below it what r is, as every other formula says.
void DrawSphereFormula(HPS hps, LONG y)
{
    POINTL at = {100, y};
    DrawFraction({0, 4, 3}, hps, &at);
    const LONG textBaseline = y + CharHeight / 2;
    DrawTextAt(hps, at.x + 4, textBaseline, "πr");
    POINTL end = {};
    GpiQueryCurrentPosition(hps, &end);
    const LONG stop = DrawExponent(hps, {end.x, textBaseline + CharHeight / 3}, "3");
    DrawTextAt(hps, stop, textBaseline, ".");
    DrawTextAt(hps, 100, y - CharHeight, "where r is the radius of the Sphere.");
    SayAnswer(hps, "The Volume of a Sphere is calculated by four thirds pi r cubed, where r is the radius of the Sphere.");
}

}  // namespace

LONG DrawFormulas(HPS hps)
{
    const FormulaKind* formula = FindFormulaKind(CurrentKind);
    if (!formula)
        return 0;

    const LONG ch = CharHeight;
    LONG y = FigureCentre().y;
    GpiSetColor(hps, CLR_BLACK);
    DrawTextAt(hps, 100, y, formula->question[0]);
    if (formula->question[1]) {
        y -= ch;
        DrawTextAt(hps, 100, y, formula->question[1]);
    }

    if (formula->wrapTeacher)
        ShowWrappedText(TeacherPS, formula->teacher);
    else
        ShowTeacherLine(formula->teacher);
    ExpectedAnswer = FormulaChoices(*formula);

    if (ShowAnswer) {
        GpiSetColor(hps, CLR_RED);
        for (PCSZ line : formula->answer) {
            if (!line)
                break;
            y -= ch;
            DrawTextAt(hps, 100, y, line);
        }
        if (formula->kind == SphereKind)
            DrawSphereFormula(hps, y - 2 * ch);
    }

    NewQuestion = 0;
    return 0;
}
