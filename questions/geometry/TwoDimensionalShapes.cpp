/*
 * Draws one of thirteen plane shapes, asks for its name and, when the answer is shown, adds the
 * name and a definition. A new question fills a shared record with the shape, a rotation and two
 * sizes, and repaints draw from that record. The shape number chooses the texts, the spoken
 * description and the outline alike. The circle is drawn directly, and the others go through a
 * rotated frame around the figure's centre. The text rows are counted up from the bottom of the
 * window.
 */
#include "questions/geometry/geometry.h"

#include <cstdlib>

#include "questions/DrawerKit.h"

// Keeps the shape and its sizes from one paint to the next, so showing the answer does not change
// the figure.
ShapesRecord ShapesState;

namespace {

// The second explanation may be null, as for the triangle. The other three texts are used without
// a test, so a row must have them.
struct ShapeRow {
    PCSZ teacher;
    PCSZ answer;
    PCSZ explanation1;
    PCSZ explanation2;
};

// Sizes both tables and bounds the random draw, so a new shape needs a row in each table and a way
// to be drawn in DrawOutline.
constexpr LONG ShapeCount = 13;
constexpr LONG RhombusShape = 12;
// The regular polygons use this fixed radius. SizeA and SizeB have no effect on them.
constexpr LONG PolygonRadius = 100;
// Far more draws than the sizes ever need (at least 37 of the 76 values of
// SizeB qualify for any SizeA); the bound only makes the loop's end certain.
constexpr LONG SizeBMaxDraws = 1000;

// The order matters beyond the texts: pentagon to decagon stand at 6 to 11, so that the index less
// one is the number of sides.
constexpr ShapeRow ShapeRows[ShapeCount] = {
    {NLS_TEXT("TwoDimensionalShapes", "circle"), NLS_TEXT("TwoDimensionalShapes", "It is a Circle."),
     NLS_TEXT("TwoDimensionalShapes", "A CIRCLE is a plane geometric figure with all"),
     NLS_TEXT("TwoDimensionalShapes", "its points the same distance from its center.")},
    {NLS_TEXT("TwoDimensionalShapes", "square"), NLS_TEXT("TwoDimensionalShapes", "It is a Square."),
     NLS_TEXT("TwoDimensionalShapes", "A SQUARE is a quadrilateral with four right"),
     NLS_TEXT("TwoDimensionalShapes", "angles and four sides the same length.")},
    {NLS_TEXT("TwoDimensionalShapes", "rectangle"), NLS_TEXT("TwoDimensionalShapes", "It is a Rectangle."),
     NLS_TEXT("TwoDimensionalShapes", "A RECTANGLE is a quadrilateral with"),
     NLS_TEXT("TwoDimensionalShapes", "four right angles.")},
    {NLS_TEXT("TwoDimensionalShapes", "parallelogram"), NLS_TEXT("TwoDimensionalShapes", "It is a Parallelogram."),
     NLS_TEXT("TwoDimensionalShapes", "A PARALLELOGRAM is a quadrilateral with"),
     NLS_TEXT("TwoDimensionalShapes", "two pairs of parallel sides.")},
    {NLS_TEXT("TwoDimensionalShapes", "triangle"), NLS_TEXT("TwoDimensionalShapes", "It is a Triangle."),
     NLS_TEXT("TwoDimensionalShapes", "A TRIANGLE is a three sided polygon."), nullptr},
    {NLS_TEXT("TwoDimensionalShapes", "trapezoid"), NLS_TEXT("TwoDimensionalShapes", "It is a Trapezoid."),
     NLS_TEXT("TwoDimensionalShapes", "A TRAPEZOID is a quadrilateral with"),
     NLS_TEXT("TwoDimensionalShapes", "only one pair of parallel sides.")},
    {NLS_TEXT("TwoDimensionalShapes", "pentagon"), NLS_TEXT("TwoDimensionalShapes", "It is a Pentagon."),
     NLS_TEXT("TwoDimensionalShapes", "A PENTAGON is a polygon with 5 sides."),
     NLS_TEXT("TwoDimensionalShapes", "This is a REGULAR polygon.")},
    {NLS_TEXT("TwoDimensionalShapes", "hexagon"), NLS_TEXT("TwoDimensionalShapes", "It is a Hexagon."),
     NLS_TEXT("TwoDimensionalShapes", "A HEXAGON is a polygon with 6 sides."),
     NLS_TEXT("TwoDimensionalShapes", "This is a REGULAR polygon.")},
    {NLS_TEXT("TwoDimensionalShapes", "heptagon"), NLS_TEXT("TwoDimensionalShapes", "It is a Heptagon."),
     NLS_TEXT("TwoDimensionalShapes", "A HEPTAGON is a polygon with 7 sides."),
     NLS_TEXT("TwoDimensionalShapes", "This is a REGULAR polygon.")},
    {NLS_TEXT("TwoDimensionalShapes", "octagon"), NLS_TEXT("TwoDimensionalShapes", "It is an Octagon."),
     NLS_TEXT("TwoDimensionalShapes", "AN OCTAGON is a polygon with 8 sides."),
     NLS_TEXT("TwoDimensionalShapes", "This is a REGULAR polygon.")},
    {NLS_TEXT("TwoDimensionalShapes", "nonagon"), NLS_TEXT("TwoDimensionalShapes", "It is a Nonagon."),
     NLS_TEXT("TwoDimensionalShapes", "A NONAGON is a polygon with 9 sides."),
     NLS_TEXT("TwoDimensionalShapes", "This is a REGULAR polygon.")},
    {NLS_TEXT("TwoDimensionalShapes", "decagon"), NLS_TEXT("TwoDimensionalShapes", "It is a Decagon."),
     NLS_TEXT("TwoDimensionalShapes", "A DECAGON is a polygon with 10 sides."),
     NLS_TEXT("TwoDimensionalShapes", "This is a REGULAR polygon.")},
    {NLS_TEXT("TwoDimensionalShapes", "rhombus"), NLS_TEXT("TwoDimensionalShapes", "It is a Rhombus."),
     NLS_TEXT("TwoDimensionalShapes", "A RHOMBUS is a quadrilateral with"),
     NLS_TEXT("TwoDimensionalShapes", "all sides the same length and")},
};

// A row has room for two explanation lines, so the rhombus's last one is kept apart and drawn by a
// case of its own.
constexpr PCSZ RhombusThirdLine = NLS_TEXT("TwoDimensionalShapes", "opposite sides are parallel.");

// What a screen reader says of each drawn shape: its sides and angles, not
// its name, which is the answer.
constexpr PCSZ ShapeFigures[ShapeCount] = {
    NLS_TEXT("TwoDimensionalShapes", "a round closed curve, every point of it the same distance from its centre"),
    NLS_TEXT("TwoDimensionalShapes", "a closed figure with 4 equal sides and 4 right angles"),
    NLS_TEXT("TwoDimensionalShapes",
             "a closed figure with 4 sides and 4 right angles, two sides longer than the other two"),
    NLS_TEXT("TwoDimensionalShapes",
             "a closed figure with 4 sides, each side parallel to the side opposite it, and no right angles"),
    NLS_TEXT("TwoDimensionalShapes", "a closed figure with 3 straight sides"),
    NLS_TEXT("TwoDimensionalShapes", "a closed figure with 4 sides, only two of them parallel"),
    NLS_TEXT("TwoDimensionalShapes", "a closed figure with 5 equal sides and 5 equal angles"),
    NLS_TEXT("TwoDimensionalShapes", "a closed figure with 6 equal sides and 6 equal angles"),
    NLS_TEXT("TwoDimensionalShapes", "a closed figure with 7 equal sides and 7 equal angles"),
    NLS_TEXT("TwoDimensionalShapes", "a closed figure with 8 equal sides and 8 equal angles"),
    NLS_TEXT("TwoDimensionalShapes", "a closed figure with 9 equal sides and 9 equal angles"),
    NLS_TEXT("TwoDimensionalShapes", "a closed figure with 10 equal sides and 10 equal angles"),
    NLS_TEXT("TwoDimensionalShapes",
             "a closed figure with 4 equal sides, each side parallel to the side opposite it, and no right angles"),
};

// Needs at least one point. It does not close the figure by itself, so callers repeat the first
// point at the end: a four-sided shape passes five points.
void DrawPolyline(HPS hps, const POINTL* points, LONG count)
{
    GpiMove(hps, &points[0]);
    for (LONG i = 1; i < count; i++)
        GpiLine(hps, &points[i]);
}

// The two points are opposite corners, and the two zeros leave the corners square instead of
// rounded.
void DrawBox(HPS hps, POINTL from, POINTL to)
{
    GpiMove(hps, &from);
    GpiBox(hps, DRO_OUTLINE, &to, 0, 0);
}

// Each vertex is worked out from its own multiple of the step, and the last
// line goes back to the first vertex, so the outline closes exactly: with pi
// as 3.14159 and truncation, a point computed at 360 degrees lies a unit off.
void DrawRegularPolygon(HPS hps, POINTL o, LONG sides)
{
    // The division must be in floating point: for 7 sides the step is about 51.43 degrees, while a
    // whole 51 would leave the last side visibly longer than the rest.
    const double step = 360.0 / sides;
    const POINTL first = PointOnCircle(o, PolygonRadius, 0);
    GpiMove(hps, &first);
    // Starts at 1 because vertex 0 is already the current position, and stops short of `sides`,
    // whose vertex would be the first one again.
    for (LONG j = 1; j < sides; j++) {
        const POINTL vertex = PointOnCircle(o, PolygonRadius, j * step);
        GpiLine(hps, &vertex);
    }
    GpiLine(hps, &first);
}

// Sides of 5k along a 3-4-5 slant, so all four are exactly the same length.
void DrawRhombus(HPS hps, POINTL o, LONG a)
{
    // Rounding happens only here, and the lengths below are whole multiples of k. For a = 50, k is
    // 20, the sides are 100 and the slant covers 60 across and 80 up, again 100. For a = 27, k is
    // 10 and the sides are 50.
    const LONG k = 2 * a / 5;
    const LONG s = 5 * k;
    const LONG u = 3 * k;
    const LONG v = 4 * k;
    // Starting v to the left centres the figure across: its right end lies at -4k + 3k + 5k = 4k.
    // With a = 50 and o at the origin the corners are (-80, -50), (-20, 30), (80, 30) and (20,
    // -50).
    const POINTL p0 = {o.x - v, o.y - a};
    const POINTL p1 = {p0.x + u, p0.y + v};
    const POINTL p2 = {p1.x + s, p1.y};
    const POINTL p3 = {p2.x - u, p2.y - v};
    const POINTL outline[5] = {p0, p1, p2, p3, p0};
    DrawPolyline(hps, outline, 5);
}

// Expects shapes 1 to 12. The circle is handled by the caller, since 0 would fall to the default
// branch and ask for a polygon of -1 sides.
void DrawOutline(HPS hps, LONG shape, POINTL o)
{
    const LONG a = ShapesState.SizeA;
    const LONG b = ShapesState.SizeB;
    switch (shape) {
    case 1:
        DrawBox(hps, {o.x - a, o.y + a}, {o.x + a, o.y - a});
        break;
    case 2:
        // 2b wide and 2a high. The sizes differ by at least 20, so the sides differ by at least 40
        // and the figure cannot be taken for a square.
        DrawBox(hps, {o.x - b, o.y + a}, {o.x + b, o.y - a});
        break;
    case 3: {
        // Both level sides are 2b long, with the lower one shifted left by b. For a = 50 and b =
        // 80 the upper runs from -80 to 80 and the lower from -160 to 0, measured from o.
        const POINTL outline[5] = {
            {o.x - b, o.y + a}, {o.x + b, o.y + a}, {o.x, o.y - a}, {o.x - 2 * b, o.y - a}, {o.x - b, o.y + a}};
        DrawPolyline(hps, outline, 5);
        break;
    }
    case 4: {
        // The base runs from o.x to o.x + b and the apex lies above o.x - b, outside the base, so
        // the angle at o.x is always obtuse.
        const POINTL outline[4] = {{o.x - b, o.y + a}, {o.x + b, o.y - a}, {o.x, o.y - a}, {o.x - b, o.y + a}};
        DrawPolyline(hps, outline, 4);
        break;
    }
    case 5: {
        // The upper side is b long and the lower one 2b. Going down, the left side moves by a - b
        // and the right one by a, so the two are never parallel, and the gap between the sizes
        // keeps the left side from standing upright.
        const POINTL outline[5] = {
            {o.x - b, o.y + a}, {o.x, o.y + a}, {o.x + a, o.y - a}, {o.x + a - 2 * b, o.y - a}, {o.x - b, o.y + a}};
        DrawPolyline(hps, outline, 5);
        break;
    }
    // Needs its own case, or 12 would reach the default branch and come out as a polygon of 11
    // sides.
    case RhombusShape:
        DrawRhombus(hps, o, a);
        break;
    default:
        // Shapes 6 to 11 have one side fewer than their number: 6 gives a pentagon, 11 a decagon.
        DrawRegularPolygon(hps, o, shape - 1);
        break;
    }
}

}  // namespace

// Chooses values only for a new question, then draws from the record and sets the teacher's line
// and ExpectedAnswer on each paint.
LONG DrawTwoDimensionalShapes(HPS hps)
{
    ShapesRecord& s = ShapesState;
    if (NewQuestion) {
        s.Shape = RandomInRange(0, ShapeCount - 1);
        s.Rotation = RandomInRange(0, 360);
        s.SizeA = RandomInRange(25, 100);
        LONG draws = 0;
        // Repeats while SizeB is within 19 of SizeA. With SizeA at 60 the values 41 to 79 are
        // refused, which leaves 25 to 40 and 80 to 100, the 37 values of the worst case.
        do {
            s.SizeB = RandomInRange(25, 100);
        } while (std::abs(s.SizeA - s.SizeB) < 20 && ++draws < SizeBMaxDraws);
        // Reached with a close pair only when the draws ran out. It forces a gap of exactly 20 and
        // stays within 25 to 100: 80 becomes 100, and 81 becomes 61.
        if (std::abs(s.SizeA - s.SizeB) < 20)
            s.SizeB = s.SizeA <= 80 ? s.SizeA + 20 : s.SizeA - 20;
        NewQuestion = 0;
    }
    // The number comes from a global record, so it is brought into 0 to 12 before it indexes the
    // tables or picks an outline.
    const LONG shape = Clamp(s.Shape, 0, ShapeCount - 1);
    const ShapeRow& row = ShapeRows[shape];

    // The rhombus has a third explanation line on the window's bottom edge;
    // its rows are raised by the font's descent so that line is not cut off.
    FONTMETRICS metrics = {};
    if (shape == RhombusShape)
        GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    // The metrics start as zeros and are queried only for the rhombus, so for the other shapes the
    // lift is 0 and the rows keep their places.
    const LONG lift = metrics.lMaxDescender;
    GpiSetColor(hps, CLR_BLACK);
    // The rows are fixed at 4, 3, 2, 1 and 0 line heights from the bottom, so the question does
    // not move when the answer appears beneath it.
    DrawTextAt(hps, 100, 4 * CharHeight + lift, WinNlsText("TwoDimensionalShapes", "What is the name of this shape?"));
    GpiSetColor(hps, CLR_BLUE);
    const POINTL o = FigureCentre();
    // A circle looks the same at any angle, so it needs no rotated frame. SizeA is its radius, and
    // SizeB is not used.
    if (shape == 0) {
        GpiMove(hps, &o);
        GpiFullArc(hps, DRO_OUTLINE, MAKEFIXED(s.SizeA, 0));
    } else {
        // The colour is set before entering the frame, and the outline is turned about o, the same
        // point its corners are measured from.
        DrawInRotatedFrame(hps, s.Rotation, o, [&] { DrawOutline(hps, shape, o); });
    }

    DescribeFigure(hps, WinNlsText("TwoDimensionalShapes", ShapeFigures[shape]));
    ShowTeacherAnswer(WinNlsText("TwoDimensionalShapes", row.teacher));
    ExpectedAnswer = NamingAnswer("TwoDimensionalShapes", ShapeRows, shape);
    if (ShowAnswer) {
        GpiSetColor(hps, CLR_RED);
        DrawTextAt(hps, 100, 3 * CharHeight + lift, WinNlsText("TwoDimensionalShapes", row.answer));
        GpiSetColor(hps, CLR_BLUE);
        DrawTextAt(hps, 100, 2 * CharHeight + lift, WinNlsText("TwoDimensionalShapes", row.explanation1));
        // Without this test the triangle, which has a single line of explanation, would pass a
        // null text on to be translated and drawn.
        if (row.explanation2)
            DrawTextAt(hps, 100, CharHeight + lift, WinNlsText("TwoDimensionalShapes", row.explanation2));
        if (shape == RhombusShape)
            DrawTextAt(hps, 100, lift, WinNlsText("TwoDimensionalShapes", RhombusThirdLine));
    }
    return 0;
}
