/*
 * Asks for the perimeter of five kinds of figure and, on request, shows the answer with its
 * explanation. Each drawer fills its kept record with random sizes only while NewQuestion is set,
 * clears that flag, and then paints from the record alone. Four of them end in ShowPerimeter,
 * which takes a whole number; the circle has a decimal result and does the same steps itself. The
 * teacher line and ExpectedAnswer are set on each paint, whether or not ShowAnswer is on.
 */
#include <cstdio>

#include "engine/engine.h"
#include "questions/DrawerKit.h"
#include "questions/measurement/MeasurementFigures.h"
#include "questions/measurement/measurement.h"

// These records outlive a paint, which is what lets a repaint show the same figure. They are
// separate from the area records, so a new perimeter question leaves the area figures alone.
CircleFigureRecord CirclePerimeterState;
ParallelogramFigureRecord ParallelogramPerimeterState;
RectangleFigureRecord RectanglePerimeterState;
SquareFigureRecord SquarePerimeterState;
TriangleFigureRecord TrianglePerimeterState;

// As with the areas, every drawer works its answer out from the kept figure
// on each paint.

static constexpr CHAR PerimeterQuestion[] = NLS_TEXT("Perimeter", "What is the perimeter of the object?");

// The teacher line and, with the answer shown, the same length in red and
// the two explanation lines.
static void ShowPerimeter(HPS hps, LONG perimeter, const UnitEntry& unit, const PCSZ* explanation)
{
    CHAR text[48];
    FormatMeasure(text, sizeof(text), perimeter, UnitAbbreviation(unit));
    ShowTeacherLine(text);
    // Power 1 asks for a plain length unit, not a square one. This must come before the ShowAnswer
    // test, since the answer is needed while it is still hidden.
    ExpectedAnswer = WholeAnswer(perimeter, AnswerUnitOf(unit, 1));
    // The count of 2 is fixed here, so an explanation array passed in must hold at least two
    // lines.
    if (ShowAnswer)
        DrawMeasurementAnswer(hps, text, "Perimeter", explanation, 2);
}

LONG DrawPerimeterRectangle(HPS hps)
{
    RectangleFigureRecord& s = RectanglePerimeterState;
    if (NewQuestion) {
        // Without clearing the flag afterwards, each repaint would draw new sizes and change the
        // question being answered.
        NewRectangle(s);
        NewQuestion = 0;
    }
    const UnitEntry& unit = LengthUnit(s.Unit);
    // A length of 50 and a width of 30 give 2 x 80 = 160.
    AnswerValue.whole = 2 * (s.Length + s.Width);
    DrawMeasurementQuestion(hps, WinNlsText("Perimeter", PerimeterQuestion));
    DrawRectangleFigure(hps, s.Width, s.Length, s.Rotation, UnitAbbreviation(unit));
    static constexpr PCSZ explanation[] = {
        NLS_TEXT("Perimeter", "The perimeter of a RECTANGLE is calculated by (L+W)x2,"),
        NLS_TEXT("Perimeter", "where L is the length and W is the width.")};
    ShowPerimeter(hps, AnswerValue.whole, unit, explanation);
    return 0;
}

LONG DrawPerimeterSquare(HPS hps)
{
    SquareFigureRecord& s = SquarePerimeterState;
    if (NewQuestion) {
        // Indexes 0 and 1 of LengthUnits, so a square is measured in km or hm.
        s.Unit = RandomInRange(0, 1);
        s.Side = RandomInRange(40, 100);
        // Both ends of the random range are included: 0, 1 and 2 give 180, 270 and 360 degrees.
        s.Rotation = 180 + 90 * RandomInRange(0, 2);
        NewQuestion = 0;
    }
    const UnitEntry& unit = LengthUnit(s.Unit);
    AnswerValue.whole = 4 * s.Side;
    DrawMeasurementQuestion(hps, WinNlsText("Perimeter", PerimeterQuestion));
    DrawSquareFigure(hps, s.Side, s.Rotation, UnitAbbreviation(unit), 15, 5 + CharHeight);
    static constexpr PCSZ explanation[] = {NLS_TEXT("Perimeter", "The perimeter of a SQUARE is calculated by L x 4,"),
                                           NLS_TEXT("Perimeter", "where L is the length of any side.")};
    ShowPerimeter(hps, AnswerValue.whole, unit, explanation);
    return 0;
}

LONG DrawPerimeterCircle(HPS hps)
{
    CircleFigureRecord& s = CirclePerimeterState;
    if (NewQuestion) {
        // One draw decides two things: whether the diameter or the radius is given, and through
        // LengthUnit below, the unit.
        s.Given = RandomInRange(0, 1);
        s.Radius = RandomInRange(40, 100);
        s.Rotation = RandomInRange(0, 360);
        NewQuestion = 0;
    }
    const UnitEntry& unit = LengthUnit(s.Given);
    // The factor is the 3.14 the question tells the child to use, not a closer π, so that work by
    // hand gives the same result. A radius of 40 gives 251.2.
    AnswerReal = static_cast<double>(s.Radius) * 2 * 3.14;

    CHAR shown[32];
    // Six significant digits hold the result exactly for the radii drawn here: the largest is 628,
    // and two decimals are enough for a multiple of 6.28. Trailing zeros and binary rounding noise
    // drop out, so 40 gives "251.2".
    std::snprintf(shown, sizeof(shown), "%g", AnswerReal);
    ExpectedAnswer = DecimalAnswer(shown, AnswerUnitOf(unit, 1), false);
    // This buffer serves in turn for the teacher line, the label of the figure and the shown
    // answer. Each use must be finished before the next one overwrites it, which is why the
    // measure is formatted again at the end.
    CHAR text[96];
    CHAR amount[32];
    FormatDecimal(amount, sizeof(amount), "%.2f", AnswerReal);
    FormatMeasure(text, sizeof(text), amount, UnitAbbreviation(unit));
    ShowTeacherLine(text);
    DrawMeasurementQuestion(hps, WinNlsText("Perimeter", "What is the perimeter (circumference) of the object?"));
    CHAR pi[16];
    FormatDecimal(pi, sizeof(pi), "%.2f", 3.14);
    // The record holds only the radius, so a given diameter is worked out here: a radius of 40
    // reads as 80 km.
    if (s.Given == 0)
        std::snprintf(text, sizeof(text), WinNlsText("Perimeter", "The Diameter is %d%s, use π = %s"), 2 * s.Radius,
                      UnitAbbreviation(unit), pi);
    else
        std::snprintf(text, sizeof(text), WinNlsText("Perimeter", "The Radius is %d%s, use π = %s"), s.Radius,
                      UnitAbbreviation(unit), pi);
    DrawCircleFigure(hps, s.Given, s.Radius, s.Rotation, text);
    if (!ShowAnswer)
        return 0;

    // The answer in the teacher's form, two decimals (251.20), as the area of
    // the circle gives it: one number is written one way.
    FormatMeasure(text, sizeof(text), amount, UnitAbbreviation(unit));
    static constexpr PCSZ diameter[] = {
        NLS_TEXT("Perimeter", "The circumference of a CIRCLE is calculated by d x π  or dπ,"),
        NLS_TEXT("Perimeter", "where d is the diameter of the circle.")};
    static constexpr PCSZ radius[] = {
        NLS_TEXT("Perimeter", "The circumference of a CIRCLE is calculated by 2 x π x r or 2πr,"),
        NLS_TEXT("Perimeter", "where r is the radius of the circle.")};
    DrawMeasurementAnswer(hps, text, "Perimeter", s.Given == 0 ? diameter : radius, 2);
    return 0;
}

LONG DrawPerimeterTriangle(HPS hps)
{
    TriangleFigureRecord& s = TrianglePerimeterState;
    if (NewQuestion) {
        // A left run of 0 is allowed and puts the foot of the height on the left corner, making a
        // right-angled triangle. The right run and the height start at 50, so the figure never
        // collapses to a line.
        s.LeftRun = RandomInRange(0, 100);
        s.RightRun = RandomInRange(50, 100);
        s.Height = RandomInRange(50, 100);
        // Indexes 0 to 4 run from km down to dm; cm and mm are not drawn.
        s.Unit = RandomInRange(0, 4);
        NewQuestion = 0;
    }
    const UnitEntry& unit = LengthUnit(s.Unit);
    const TriangleCorners t = TriangleAboutCentre(s.LeftRun, s.RightRun, s.Height);
    DrawMeasurementQuestion(hps, WinNlsText("Perimeter", PerimeterQuestion));
    const POINTL outline[] = {t.Left, t.Apex, t.Right};
    DrawOutline(hps, outline, 3);

    // The perimeter adds the lengths as labelled, each truncated.
    const LONG base = TruncatedLength(t.Left, t.Right);
    // With runs of 50 and 100 and a height of 50, the sides are 70.7 and 111.8 and the base 150.
    // The labels read 70, 111 and 150, so the answer is 331, where truncating only the sum would
    // give 332.
    const LONG left = TruncatedLength(t.Left, t.Apex);
    const LONG right = TruncatedLength(t.Apex, t.Right);
    DrawBaseLabel(hps, t.Left, t.Right, base, UnitAbbreviation(unit));
    DrawSideLabelEnding(hps, t.Left, t.Apex, left, UnitAbbreviation(unit));
    DrawSideLabelStarting(hps, t.Apex, t.Right, right, UnitAbbreviation(unit));

    static constexpr PCSZ explanation[] = {NLS_TEXT("Perimeter", "The perimeter of a Triangle is calculated by,"),
                                           NLS_TEXT("Perimeter", "the sum of the lengths of the sides.")};
    ShowPerimeter(hps, base + left + right, unit, explanation);
    return 0;
}

LONG DrawPerimeterParallelogram(HPS hps)
{
    ParallelogramFigureRecord& s = ParallelogramPerimeterState;
    if (NewQuestion) {
        s.Slant = RandomInRange(50, 100);
        s.BaseRun = RandomInRange(50, 100);
        s.Height = RandomInRange(50, 100);
        s.Unit = RandomInRange(0, 4);
        NewQuestion = 0;
    }
    const UnitEntry& unit = LengthUnit(s.Unit);
    const ParallelogramCorners p = ParallelogramAboutCentre(s.Slant, s.BaseRun, s.Height);
    DrawMeasurementQuestion(hps, WinNlsText("Perimeter", PerimeterQuestion));
    const POINTL outline[] = {p.P1, p.P2, p.P3, p.P4};
    DrawOutline(hps, outline, 4);

    // Opposite sides are equal, so one base and one slanted side are measured and labelled, and
    // the child has to double them.
    const LONG base = TruncatedLength(p.P1, p.P4);
    const LONG side = TruncatedLength(p.P1, p.P2);
    DrawBaseLabel(hps, p.P1, p.P4, base, UnitAbbreviation(unit));
    DrawSideLabelEnding(hps, p.P1, p.P2, side, UnitAbbreviation(unit));

    static constexpr PCSZ explanation[] = {NLS_TEXT("Perimeter", "The perimeter of a Parallelogram is calculated by,"),
                                           NLS_TEXT("Perimeter", "the sum of the lengths of the sides.")};
    // Truncation comes before doubling, to agree with the labels: a slant and height of 50 give a
    // side of 70.7, labelled 70 and counted as 140, not 141.
    ShowPerimeter(hps, 2 * base + 2 * side, unit, explanation);
    return 0;
}
