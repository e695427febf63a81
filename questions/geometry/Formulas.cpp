/*
 * Paints one question that asks for a geometry formula, and the worked answer once it is to be
 * shown. The current kind picks a row from a constant table, and that row feeds everything else:
 * the question lines, the teacher's line, the choices to pick from and the lines of the answer.
 * Nothing here is random except the order of the choices, so a repaint needs no stored state of
 * its own. The drawing runs downwards from the figure's centre, each line lowering a shared y, and
 * the sphere alone ends in a formula put together from pieces.
 */
#include <cstring>
#include <iterator>

#include "engine/engine.h"
#include "questions/DrawerKit.h"
#include "questions/geometry/geometry.h"
#include "shell/shell.h"

namespace {

// One formula question.
struct FormulaKind {
    // The number divided by 100 is the family from which wrong choices are taken: 3405 / 100 is
    // 34, a volume. A new row must therefore carry a number in the right hundred.
    SHORT kind;
    // The texts in a row are the untranslated ones and go through WinNlsText each time they are
    // used. The first line is drawn without a null check, so each row needs one.
    PCSZ question[2];  // the second line is null where there is none
    // Serves twice: as the teacher's line, and as this row's text among the choices, both for its
    // own question and for others of its family.
    PCSZ teacher;
    bool wrapTeacher;  // too long for the centred teacher line
    // Five lines may fill the array completely, as for 3405 and 3406, and then there is no null at
    // the end. A loop over it must stop at the array's bound as well as at a null.
    PCSZ answer[5];    // null after the last line
};

// The sphere's answer ends in a formula built up from a stacked fraction and
// a raised exponent instead of a line of text.
constexpr SHORT SphereKind = 3401;

// The letters of a formula stand for words (l for length, w for width);
// a language writes its formulas as its schools do.
constexpr FormulaKind FormulaKinds[] = {
    {3201,
     {NLS_TEXT("Formulas", "What is the formula for calculating the area of a Rectangle?")},
     NLS_TEXT("Formulas", "l x w"),
     false,
     {NLS_TEXT("Formulas", "The area of a Rectangle is calculated by L x W,"),
      NLS_TEXT("Formulas", "where L is the length and W is the width.")}},
    {3202,
     {NLS_TEXT("Formulas", "What is the formula for calculating the area of a Square?")},
     NLS_TEXT("Formulas", "L x L"),
     false,
     {NLS_TEXT("Formulas", "The area of a Square is calculated by L x L,"),
      NLS_TEXT("Formulas", "where L is the length of any side.")}},
    {3203,
     {NLS_TEXT("Formulas", "What is the formula for calculating the area of a Circle"),
      NLS_TEXT("Formulas", "when you are given the length of the radius?")},
     NLS_TEXT("Formulas", "πr²"),
     false,
     {NLS_TEXT("Formulas", "The area of a Circle is calculated by πr²,"),
      NLS_TEXT("Formulas", "where r is the radius of the circle.")}},
    {3204,
     {NLS_TEXT("Formulas", "What is the formula for calculating the area of a Triangle?")},
     NLS_TEXT("Formulas", "(b x h) / 2"),
     false,
     {NLS_TEXT("Formulas", "The area of a Triangle is calculated by (b * h) / 2"),
      NLS_TEXT("Formulas", "where b is the length of the base and h is the height.")}},
    {3205,
     {NLS_TEXT("Formulas", "What is the formula for calculating the area of a Parallelogram?")},
     NLS_TEXT("Formulas", "b x h"),
     false,
     {NLS_TEXT("Formulas", "The area of a Parallelogram is calculated by b * h"),
      NLS_TEXT("Formulas", "where b is the length of the base and h is the height.")}},
    {3301,
     {NLS_TEXT("Formulas", "What is the formula for calculating the perimeter of a Rectangle?")},
     NLS_TEXT("Formulas", "(l + w) x 2"),
     false,
     {NLS_TEXT("Formulas", "The perimeter of a Rectangle is calculated by (L + W) x 2,"),
      NLS_TEXT("Formulas", "where L is the length and W is the width.")}},
    {3302,
     {NLS_TEXT("Formulas", "What is the formula for calculating the perimeter of a Square?")},
     NLS_TEXT("Formulas", "l * 4"),
     false,
     {NLS_TEXT("Formulas", "The perimeter of a Square is calculated by L x 4,"),
      NLS_TEXT("Formulas", "where L is the length of any side.")}},
    {3303,
     {NLS_TEXT("Formulas", "What is the formula for calculating the perimeter of a Circle"),
      NLS_TEXT("Formulas", "when you are given the length of the radius?")},
     NLS_TEXT("Formulas", "2πr"),
     false,
     {NLS_TEXT("Formulas", "The perimeter(circumference) of a Circle is calculated by 2 x π x r or 2πr,"),
      NLS_TEXT("Formulas", "where r is the radius of the circle.")}},
    {3304,
     {NLS_TEXT("Formulas", "What is the formula for calculating the perimeter of a Triangle?")},
     NLS_TEXT("Formulas", "sum of sides"),
     false,
     {NLS_TEXT("Formulas", "The perimeter of a Triangle is calculated by,"),
      NLS_TEXT("Formulas", "the sum of the lengths of the sides.")}},
    {3305,
     {NLS_TEXT("Formulas", "What is the formula for calculating the perimeter of a Parallelogram?")},
     NLS_TEXT("Formulas", "sum of sides"),
     false,
     {NLS_TEXT("Formulas", "The perimeter of a Parallelogram is calculated by,"),
      NLS_TEXT("Formulas", "the sum of the lengths of the sides.")}},
    {SphereKind,
     {NLS_TEXT("Formulas", "What is the formula for calculating the Volume of a Sphere?")},
     NLS_TEXT("Formulas", "(4/3)πr^3"),
     false,
     {NLS_TEXT("Formulas", "The Volume of a Sphere is calculated by,")}},
    {3402,
     {NLS_TEXT("Formulas", "What is the formula for calculating the Volume of a Cylinder?")},
     NLS_TEXT("Formulas", "πr²h"),
     false,
     {NLS_TEXT("Formulas", "The Volume of a Cylinder is calculated by πr²h,"),
      NLS_TEXT("Formulas", "where r is the radius of the base and h is the height.")}},
    {3403,
     {NLS_TEXT("Formulas", "What is the formula for calculating the Volume of a Triangular Prism?")},
     NLS_TEXT("Formulas", "(½bh)H"),
     false,
     {NLS_TEXT("Formulas", "The Volume of a Triangular Prism is calculated by (½bh)H,"),
      NLS_TEXT("Formulas", "where b is the length of the base, h is the height of the triangle"),
      NLS_TEXT("Formulas", "and H is the height of the Prism.")}},
    {3404,
     {NLS_TEXT("Formulas", "What is the formula for calculating the Volume of a Rectangular Prism?")},
     NLS_TEXT("Formulas", "lwh"),
     false,
     {NLS_TEXT("Formulas", "The Volume of a Rectangular Prism is calculated by lwh,"),
      NLS_TEXT("Formulas", "where l is the length, w is the width and h is the height.")}},
    {3405,
     {NLS_TEXT("Formulas", "What is the formula for calculating the Volume of a Triangular Pyramid?")},
     NLS_TEXT("Formulas", "(1/3)(1/2)bhH"),
     false,
     {NLS_TEXT("Formulas", "The Volume of a Triangular Pyramid is calculated by,"),
      NLS_TEXT("Formulas", "(1/3) x area of base x height or (1/3)(1/2)bhH"),
      NLS_TEXT("Formulas", "where b is the base of the base triangle and"),
      NLS_TEXT("Formulas", "h is the height of the base triangle and"),
      NLS_TEXT("Formulas", "H is the height of the Pyramid.")}},
    {3406,
     {NLS_TEXT("Formulas", "What is the formula for calculating the Volume of a Rectangular Pyramid?")},
     NLS_TEXT("Formulas", "(1/3)lwh"),
     false,
     {NLS_TEXT("Formulas", "The Volume of a Rectangular Pyramid is calculated by,"),
      NLS_TEXT("Formulas", "(1/3) x area of base x height or (1/3)lwh"),
      NLS_TEXT("Formulas", "where l is the length of the base rectangle and"),
      NLS_TEXT("Formulas", "w is the width of the base rectangle and"),
      NLS_TEXT("Formulas", "h is the height of the Pyramid.")}},
    {3407,
     {NLS_TEXT("Formulas", "What is the formula for calculating the Volume of a Square Pyramid?")},
     NLS_TEXT("Formulas", "(1/3)l²h"),
     false,
     {NLS_TEXT("Formulas", "The Volume of a Square Pyramid is calculated by,"),
      NLS_TEXT("Formulas", "(1/3) x area of base x height or (1/3)l²h"),
      NLS_TEXT("Formulas", "where l is the length of a side of the base square"),
      NLS_TEXT("Formulas", "and h is the height of the Pyramid.")}},
    {3408,
     {NLS_TEXT("Formulas", "What is the formula for calculating the Volume of a Cone?")},
     NLS_TEXT("Formulas", "(1/3)πr²h"),
     false,
     {NLS_TEXT("Formulas", "The Volume of a Cone is calculated by,"),
      NLS_TEXT("Formulas", "(1/3) x area of base x height or (1/3)πr²h"),
      NLS_TEXT("Formulas", "where r is the radius of the base circle"),
      NLS_TEXT("Formulas", "and h is the height of the Cone.")}},
    {3501,
     {NLS_TEXT("Formulas", "What is the formula for calculating the Surface Area of a Cube?")},
     NLS_TEXT("Formulas", "l² * 6"),
     false,
     {NLS_TEXT("Formulas", "The Surface Area of a Cube is calculated by,"),
      NLS_TEXT("Formulas", "area of one face * the six faces or l² * 6"),
      NLS_TEXT("Formulas", "where l is the length of one side of the Cube.")}},
    {3502,
     {NLS_TEXT("Formulas", "What is the formula for calculating the Surface Area of a Rectangular Prism?")},
     NLS_TEXT("Formulas", "sum of the areas of the 6 faces"),
     true,
     {NLS_TEXT("Formulas", "The Surface Area of a Rectangular Prism is calculated by,"),
      NLS_TEXT("Formulas", "sum of the areas of the 6 faces.")}},
    {3503,
     {NLS_TEXT("Formulas", "What is the formula for calculating the Surface Area of a Triangular Prism?")},
     NLS_TEXT("Formulas", "sum of the areas of the 5 faces"),
     true,
     {NLS_TEXT("Formulas", "The Surface Area of a Triangular Prism is calculated by,"),
      NLS_TEXT("Formulas", "sum of the areas of the 5 faces.")}},
    {3504,
     {NLS_TEXT("Formulas", "What is the formula for calculating the Surface Area of a Sphere?")},
     NLS_TEXT("Formulas", "4πr²"),
     false,
     {NLS_TEXT("Formulas", "The Surface Area of a Sphere is calculated by,"),
      NLS_TEXT("Formulas", "4πr² where r is the radius of the Sphere.")}},
    {3505,
     {NLS_TEXT("Formulas", "What is the formula for calculating the Surface Area of a Cone?")},
     NLS_TEXT("Formulas", "πr² + πrs"),
     true,
     {NLS_TEXT("Formulas", "The Surface Area of a Cone is calculated by,"),
      NLS_TEXT("Formulas", "(area of base + area of side) or πr² + πrs"),
      NLS_TEXT("Formulas", "where r is the radius of the Cone and"),
      NLS_TEXT("Formulas", "s is the length of the side of the Cone.")}},
    {3506,
     {NLS_TEXT("Formulas", "What is the formula for calculating the Surface Area of a Cylinder?")},
     NLS_TEXT("Formulas", "(2 x πr²) + (πd x h)"),
     true,
     {NLS_TEXT("Formulas", "The Surface Area of a Cylinder is calculated by,"),
      NLS_TEXT("Formulas", "(2 x area of base + area of side) or (2 x πr²) + (πd x h)"),
      NLS_TEXT("Formulas", "where r is the radius, d is the diameter"),
      NLS_TEXT("Formulas", "h is the height of the side of the Cylinder.")}},
};

// Searches the table from the top and hands back a pointer to the row itself, not to a copy.
// FormulaChoices depends on that, since it works out the row's index from its address.
const FormulaKind* FindFormulaKind(SHORT kind)
{
    for (const FormulaKind& entry : FormulaKinds) {
        if (entry.kind == kind)
            return &entry;
    }
    // A kind without a row gives null, which DrawFormulas has to test before it reads anything.
    return nullptr;
}

// The right formula counts as one of these four. The perimeter family can just fill them: it has
// five rows, but two of them share "sum of sides".
constexpr int FormulaChoiceCount = 4;

// The kind's own formula and the next three different ones of its family
// (area, perimeter, volume or surface area, the hundreds of the kind),
// taken round the table from just after it; the order they are offered in
// follows the question's stream, so each paint offers them the same way.
ExpectedAnswerRecord FormulaChoices(const FormulaKind& formula)
{
    // The table has 24 rows, and this count is both the limit of the walk and the modulus that
    // wraps it.
    const size_t count = std::size(FormulaKinds);
    // Subtracting addresses gives the index only if the argument refers to an element of
    // FormulaKinds. Passing a copy of a row would make this undefined.
    const size_t own = static_cast<size_t>(&formula - FormulaKinds);
    // The right formula takes slot 0, which is the 0 handed to ShuffledChoiceAnswer below. The
    // other slots stay null until they are filled, and `taken` says how many are in use.
    PCSZ texts[FormulaChoiceCount] = {WinNlsText("Formulas", formula.teacher)};
    int taken = 1;
    // Starting at 1 skips the row itself, and stopping before count keeps the walk from coming
    // back to it. For 3304 at index 8, step 1 meets 3305 with the same text and drops it, the
    // volume, surface and area rows are passed over, and steps 21 to 23 reach 3301, 3302 and 3303
    // at indexes 5 to 7.
    for (size_t step = 1; step < count && taken < FormulaChoiceCount; step++) {
        const FormulaKind& other = FormulaKinds[(own + step) % count];
        // Integer division drops the last two digits, so 3304 and 3301 both give 33 and belong
        // together, while 3401 gives 34.
        if (other.kind / 100 != formula.kind / 100)
            continue;
        // The translated texts are compared, not the table's own, so two formulas that read the
        // same in the user's language are offered once.
        bool repeated = false;
        for (int i = 0; i < taken; i++)
            repeated = repeated || std::strcmp(texts[i], WinNlsText("Formulas", other.teacher)) == 0;
        if (!repeated)
            texts[taken++] = WinNlsText("Formulas", other.teacher);
    }
    // Passes `taken` and not the constant, because a translation that makes formulas alike can
    // leave fewer than four, and the slots after `taken` are null.
    return ShuffledChoiceAnswer(texts, taken, 0, CurrentQuestionOrigin.stream);
}

// An exponent is drawn at this share of the text's size.
constexpr LONG ExponentFifths = 3;

// The text at `at` made smaller about its start, as an exponent; the x
// where it ends.
LONG DrawExponent(HPS hps, POINTL at, PCSZ text)
{
    // The model transform in force is saved first, so that it can be put back exactly, whatever
    // the caller had set.
    MATRIXLF kept = {};
    GpiQueryModelTransformMatrix(hps, 9, &kept);
    // A FIXED holds its fraction in units of 1/65536: 65536 * 3 / 5 is 39321, about 0.6. The whole
    // part is 0, so this form suits only shares below one.
    const FIXED share = MAKEFIXED(0, 65536 * ExponentFifths / 5);
    const FIXED factors[2] = {share, share};
    MATRIXLF smaller = {};
    // Scaling about `at` leaves that point where it is. Scaling about the origin would pull the
    // exponent towards the corner of the page as well as shrink it.
    GpiScale(hps, &smaller, TRANSFORM_REPLACE, factors, &at);
    // TRANSFORM_PREEMPT applies the scaling before the transform already there, so `at` is still
    // read in the caller's coordinates and any outer transform still acts on the result.
    GpiSetModelTransformMatrix(hps, 9, &smaller, TRANSFORM_PREEMPT);
    DrawTextAt(hps, at.x, at.y, text);
    // Must follow the drawing at once, or the later text would be shrunk too.
    GpiSetModelTransformMatrix(hps, 9, &kept, TRANSFORM_REPLACE);
    // The text box is measured at full size, since the scaling is not part of what the query
    // reports. TXTBOX_CONCAT is the point where a following string would start.
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, TextLength(text), text, TXTBOX_COUNT, box);
    // The advance is reduced by the same share as the drawing: a full-size advance of 20 becomes
    // 12, so the next text starts 12 to the right of `at`.
    return at.x + box[TXTBOX_CONCAT].x * ExponentFifths / 5;
}

// 4/3 stacked, then "pi r" half a line up with its exponent 3, smaller and
// raised a further third of a line, and the full stop back on the text's
// baseline; below it what r is, as every other formula says.
void DrawSphereFormula(HPS hps, LONG y)
{
    // DrawFraction gets the address of this point, and the x it holds afterwards is where the
    // letters go on.
    POINTL at = {100, y};
    DrawFraction({0, 4, 3}, hps, &at);
    // Raises the letters by half a line against the fraction's y. With a CharHeight of 24 they
    // stand at y + 12, and the exponent, a third of a line higher, at y + 20.
    const LONG textBaseline = y + CharHeight / 2;
    //: Pi and the radius's letter of "4/3 πr³".
    DrawTextAt(hps, at.x + 4, textBaseline, WinNlsText("Formulas", "πr"));
    // The end of "πr" is read back from the current position and not measured, which relies on
    // DrawTextAt leaving it behind the last character. Nothing may be drawn between the two calls.
    POINTL end = {};
    GpiQueryCurrentPosition(hps, &end);
    // The returned x already allows for the smaller size, so the full stop follows the small 3
    // without a gap.
    const LONG stop = DrawExponent(hps, {end.x, textBaseline + CharHeight / 3}, "3");
    DrawTextAt(hps, stop, textBaseline, ".");
    DrawTextAt(hps, 100, y - CharHeight, WinNlsText("Formulas", "where r is the radius of the Sphere."));
    // The formula is drawn in separate pieces that make no sentence together, so the whole of it
    // is given here in words.
    SayAnswer(hps, WinNlsText("Formulas",
                              "The Volume of a Sphere is calculated by four thirds pi r cubed, where r is "
                              "the radius of the Sphere."));
}

}  // namespace

// Returns 0 on both paths, so the result does not tell whether a question was drawn. It looks up
// the row, draws the question, sets the teacher's line and the expected answer, and then adds the
// answer if it is shown.
LONG DrawFormulas(HPS hps)
{
    const FormulaKind* formula = FindFormulaKind(CurrentKind);
    // Leaves before touching any shared state: for an unknown kind ExpectedAnswer and NewQuestion
    // keep their values.
    if (!formula)
        return 0;

    const LONG ch = CharHeight;
    // Presentation Manager's y grows upwards, so going down a line means subtracting ch.
    LONG y = FigureCentre().y;
    GpiSetColor(hps, CLR_BLACK);
    DrawTextAt(hps, 100, y, WinNlsText("Formulas", formula->question[0]));
    // y moves only when there is a second line, so the answer starts right below the question in
    // either case.
    if (formula->question[1]) {
        y -= ch;
        DrawTextAt(hps, 100, y, WinNlsText("Formulas", formula->question[1]));
    }

    const PCSZ teacher = WinNlsText("Formulas", formula->teacher);
    if (formula->wrapTeacher)
        ShowWrappedText(TeacherPS, teacher);
    else
        ShowTeacherLine(teacher);
    // Set on each paint, whether or not the answer is shown, because the choices belong to the
    // question itself.
    ExpectedAnswer = FormulaChoices(*formula);

    if (ShowAnswer) {
        GpiSetColor(hps, CLR_RED);
        // Ends at the first null or, for a row with five lines, at the end of the array. Each pass
        // lowers y before drawing, which leaves y on the last line drawn.
        for (PCSZ line : formula->answer) {
            if (!line)
                break;
            y -= ch;
            DrawTextAt(hps, 100, y, WinNlsText("Formulas", line));
        }
        // The stacked fraction is taller than a line, so it is set two lines down. With the
        // question at Y, the sphere's text is at Y - ch, its formula at Y - 3 * ch and the
        // explanation of r at Y - 4 * ch.
        if (formula->kind == SphereKind)
            DrawSphereFormula(hps, y - 2 * ch);
    }

    // No values are chosen for this question, so the flag is merely cleared once the drawing is
    // done.
    NewQuestion = 0;
    return 0;
}
