/*
 * Draws the area questions for a rectangle, square, circle, triangle and parallelogram. A drawer
 * fills its kept record only while NewQuestion is set and then clears the flag, so later paints
 * show the same figure. It draws the question and the labelled figure, then passes the area to
 * ShowArea, which sets the expected answer and goes on to the visible answer and explanation only
 * when ShowAnswer is set. The circle goes through these steps itself, because its area is a
 * decimal.
 */
#include <cstdio>

#include "engine/engine.h"
#include "questions/DrawerKit.h"
#include "questions/measurement/MeasurementFigures.h"
#include "questions/measurement/measurement.h"

CircleFigureRecord CircleAreaState;
ParallelogramFigureRecord ParallelogramAreaState;
RectangleFigureRecord RectangleAreaState;
SquareFigureRecord SquareAreaState;
TriangleFigureRecord TriangleAreaState;

// Every drawer works its answer out from the kept figure on each paint, so
// the answer always matches the numbers shown.

static constexpr CHAR AreaQuestion[] = NLS_TEXT("Area", "What is the area of the object?");

// The answer with its long form: "94cm² or 94 square centimeters".
static void ShowSquareAmount(PSZ text, size_t size, PCSZ amount, const UnitEntry& unit)
{
    // The unit's own pattern makes the long form first, since the outer pattern takes it as its
    // last part. The amount must not lie in the text buffer, which is written while the amount is
    // read.
    CHAR phrase[64];
    std::snprintf(phrase, sizeof(phrase), WinNlsText("Units", unit.SquareAmount), amount);
    std::snprintf(text, size, WinNlsText("Area", "%s%s² or %s"), amount, UnitAbbreviation(unit), phrase);
}

// The teacher line and, with the answer shown, the answer with its long
// form and the explanation.
static void ShowArea(HPS hps, LONG area, const UnitEntry& unit, const PCSZ* explanation, LONG lines)
{
    CHAR text[96];
    CHAR square[16];
    std::snprintf(square, sizeof(square), "%s²", UnitAbbreviation(unit));
    FormatMeasure(text, sizeof(text), area, square);
    ShowTeacherLine(text);
    // Set before the ShowAnswer test, so the expected answer is ready while the answer is still
    // hidden. The power 2 marks a square unit.
    ExpectedAnswer = WholeAnswer(area, AnswerUnitOf(unit, 2));
    if (!ShowAnswer)
        return;
    CHAR amount[16];
    std::snprintf(amount, sizeof(amount), "%d", area);
    ShowSquareAmount(text, sizeof(text), amount, unit);
    DrawMeasurementAnswer(hps, text, "Area", explanation, lines);
}

LONG DrawAreaRectangle(HPS hps)
{
    RectangleFigureRecord& s = RectangleAreaState;
    if (NewQuestion) {
        NewRectangle(s);
        NewQuestion = 0;
    }
    const UnitEntry& unit = LengthUnit(s.Unit);
    AnswerValue.whole = s.Length * s.Width;
    DrawMeasurementQuestion(hps, WinNlsText("Area", AreaQuestion));
    DrawRectangleFigure(hps, s.Width, s.Length, s.Rotation, UnitAbbreviation(unit));
    // These are lookup keys, translated in the context "Area" when drawn; the line count passed on
    // must match the array.
    static constexpr PCSZ explanation[] = {NLS_TEXT("Area", "The area of a RECTANGLE is calculated by L x W,"),
                                           NLS_TEXT("Area", "where L is the length and W is the width.")};
    ShowArea(hps, AnswerValue.whole, unit, explanation, 2);
    return 0;
}

LONG DrawAreaSquare(HPS hps)
{
    SquareFigureRecord& s = SquareAreaState;
    if (NewQuestion) {
        s.Unit = RandomInRange(0, 4);
        s.Side = RandomInRange(40, 100);
        // Two draws make the half turn the most frequent of the three.
        const LONG c = RandomInRange(0, 2);
        // With even draws, 180 degrees comes up 11 times in 18, 270 five times and 360 twice.
        s.Rotation = 180 + 90 * RandomInRange(0, c);
        NewQuestion = 0;
    }
    const UnitEntry& unit = LengthUnit(s.Unit);
    AnswerValue.whole = s.Side * s.Side;
    DrawMeasurementQuestion(hps, WinNlsText("Area", AreaQuestion));
    DrawSquareFigure(hps, s.Side, s.Rotation, UnitAbbreviation(unit), CharHeight, 2 * CharHeight - 10);
    static constexpr PCSZ explanation[] = {NLS_TEXT("Area", "The area of a SQUARE is calculated by L x L,"),
                                           NLS_TEXT("Area", "where L is the length of any side.")};
    ShowArea(hps, AnswerValue.whole, unit, explanation, 2);
    return 0;
}

LONG DrawAreaCircle(HPS hps)
{
    CircleFigureRecord& s = CircleAreaState;
    if (NewQuestion) {
        s.Given = RandomInRange(0, 1);
        s.Radius = RandomInRange(40, 70);
        s.Rotation = RandomInRange(0, 360);
        NewQuestion = 0;
    }
    // Given also picks the unit: a diameter is in the first entry of LengthUnits, a radius in the
    // second.
    const UnitEntry& unit = LengthUnit(s.Given);
    // Uses 3.14 because the data line tells the pupil to; a radius of 50 gives 7850.00. A whole
    // number times 3.14 has at most two decimals, so "%.2f" drops nothing.
    AnswerReal = static_cast<double>(s.Radius) * s.Radius * 3.14;

    CHAR text[96];
    CHAR pi[16];
    FormatDecimal(pi, sizeof(pi), "%.2f", 3.14);
    // Only the diameter form has three explanation lines. Question, answer and explanation take
    // the same lift, so the rows keep their spacing.
    const LONG lift = s.Given == 0 ? ThirdLineLift(hps) : 0;
    DrawMeasurementQuestion(hps, WinNlsText("Area", AreaQuestion), lift);
    if (s.Given == 0)
        std::snprintf(text, sizeof(text), WinNlsText("Area", "The diameter is %d%s, use π = %s"), 2 * s.Radius,
                      UnitAbbreviation(unit), pi);
    else
        std::snprintf(text, sizeof(text), WinNlsText("Area", "The Radius is %d%s, use π = %s"), s.Radius,
                      UnitAbbreviation(unit), pi);
    DrawCircleFigure(hps, s.Given, s.Radius, s.Rotation, text);

    CHAR shown[32];
    std::snprintf(shown, sizeof(shown), "%.2f", AnswerReal);
    ExpectedAnswer = DecimalAnswer(shown, AnswerUnitOf(unit, 2), false);
    CHAR amount[32];
    FormatDecimal(amount, sizeof(amount), "%.2f", AnswerReal);
    CHAR square[16];
    std::snprintf(square, sizeof(square), "%s²", UnitAbbreviation(unit));
    // The buffer held the data line until DrawCircleFigure had drawn it, so it can be reused only
    // from here on.
    FormatMeasure(text, sizeof(text), amount, square);
    ShowTeacherLine(text);
    if (!ShowAnswer)
        return 0;
    ShowSquareAmount(text, sizeof(text), amount, unit);
    static constexpr PCSZ explanation[] = {NLS_TEXT("Area", "The radius is equal to 1/2 of the diameter."),
                                           NLS_TEXT("Area", "The area of a CIRCLE is calculated by r x r x π or πr²,"),
                                           NLS_TEXT("Area", "where r is the radius of the circle.")};
    // A given radius needs no halving, so its explanation starts one line on.
    if (s.Given == 0)
        DrawMeasurementAnswer(hps, text, "Area", explanation, 3, lift);
    else
        DrawMeasurementAnswer(hps, text, "Area", explanation + 1, 2);
    return 0;
}

LONG DrawAreaTriangle(HPS hps)
{
    TriangleFigureRecord& s = TriangleAreaState;
    if (NewQuestion) {
        // A left run of 0 puts the apex straight above the left corner, which gives a right
        // triangle whose height lies on its left side.
        s.LeftRun = RandomInRange(0, 100);
        s.RightRun = RandomInRange(75, 125);
        s.Height = RandomInRange(50, 100);
        s.Unit = RandomInRange(0, 4);
        NewQuestion = 0;
    }
    const UnitEntry& unit = LengthUnit(s.Unit);
    // An even height makes half the product whole; the triangle is drawn as
    // high as its label says, so the line and its label agree.
    const LONG height = s.Height % 2 != 0 ? s.Height + 1 : s.Height;
    const TriangleCorners t = TriangleAboutCentre(s.LeftRun, s.RightRun, height);
    DrawMeasurementQuestion(hps, WinNlsText("Area", AreaQuestion));
    const POINTL outline[] = {t.Left, t.Apex, t.Right};
    DrawOutline(hps, outline, 3);
    DrawHeightLine(hps, t.Foot, t.Apex);

    // Both corners are on one level, so this is LeftRun + RightRun, from 75 to 225, and may be
    // odd.
    const LONG base = TruncatedLength(t.Left, t.Right);
    DrawBaseLabel(hps, t.Left, t.Right, base, UnitAbbreviation(unit));
    // The right corner is passed because the right side slopes in over the label, which is moved
    // down where it would cross that side.
    DrawHeightLabel(hps, t.Foot, t.Apex, t.Right, TruncatedLength(t.Foot, t.Apex), UnitAbbreviation(unit));

    static constexpr PCSZ explanation[] = {NLS_TEXT("Area", "The area of a Triangle is calculated by (b * h) / 2"),
                                           NLS_TEXT("Area", "where b is the length of the base and h is the height.")};
    // The product comes before the halving, so an odd base loses nothing: base 101 and height 75,
    // raised to 76, give 7676 / 2 = 3838.
    ShowArea(hps, base * height / 2, unit, explanation, 2);
    return 0;
}

LONG DrawAreaParallelogram(HPS hps)
{
    ParallelogramFigureRecord& s = ParallelogramAreaState;
    if (NewQuestion) {
        s.Slant = RandomInRange(50, 100);
        s.BaseRun = RandomInRange(75, 125);
        s.Height = RandomInRange(50, 100);
        s.Unit = RandomInRange(0, 4);
        NewQuestion = 0;
    }
    const UnitEntry& unit = LengthUnit(s.Unit);
    const ParallelogramCorners p = ParallelogramAboutCentre(s.Slant, s.BaseRun, s.Height);
    DrawMeasurementQuestion(hps, WinNlsText("Area", AreaQuestion));
    const POINTL outline[] = {p.P1, p.P2, p.P3, p.P4};
    DrawOutline(hps, outline, 4);
    DrawHeightLine(hps, p.Foot, p.P2);

    // P1 to P4 spans Slant + BaseRun, not BaseRun alone: 60 and 80 give a base of 140, and a
    // height of 70 then makes the area 9800.
    const LONG base = TruncatedLength(p.P1, p.P4);
    DrawBaseLabel(hps, p.P1, p.P4, base, UnitAbbreviation(unit));
    const LONG height = TruncatedLength(p.Foot, p.P2);
    // No right corner is needed here, as the right side leans away from the label as it rises.
    DrawHeightLabel(hps, p.Foot, p.P2, height, UnitAbbreviation(unit));

    static constexpr PCSZ explanation[] = {NLS_TEXT("Area", "The area of a Parallelogram is calculated by b * h"),
                                           NLS_TEXT("Area", "where b is the length of the base and h is the height.")};
    ShowArea(hps, base * height, unit, explanation, 2);
    return 0;
}
