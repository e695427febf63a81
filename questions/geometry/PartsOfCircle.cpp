/*
 * Shows a circle with one part picked out in green and asks for the name of that part. A new
 * question draws the part, radius, angle and rotation into a shared record, and later paints reuse
 * them, so the same figure comes back. One item number ties it all together: it picks the row of
 * texts, the spoken description and the branch that draws the part. The figure alone is turned,
 * while the texts are drawn outside the rotated frame and stay level.
 */
#include "questions/geometry/geometry.h"

#include "questions/DrawerKit.h"

// Holds the drawn values between paints. They change only while NewQuestion is set, so a repaint
// or showing the answer does not alter the figure.
CircleRecord CircleState;

namespace {

// A row's index is the item number, so the rows, CircleFigures and the cases of DrawPart must keep
// the same order.
struct CirclePart {
    // False for the centre point, the circumference and the area, which look the same at any
    // angle, and true for the lines and the arc.
    bool rotated;
    PCSZ teacher;
    PCSZ answer;
    // Either explanation may be null. Both are handed on as they are, without a test here.
    PCSZ explanation1;
    PCSZ explanation2;
};

// Raising this without adding rows would leave null texts at the end of both tables, and the
// random draw could pick them.
constexpr LONG CirclePartCount = 8;
// This and ChordItem are indexes into CircleParts, and must move with their rows if the table is
// reordered.
constexpr LONG ArcItem = 5;
constexpr LONG ChordItem = 6;

constexpr CirclePart CircleParts[CirclePartCount] = {
    {false, NLS_TEXT("PartsOfCircle", "center point"), NLS_TEXT("PartsOfCircle", "It is the center point."), nullptr,
     nullptr},
    {true, NLS_TEXT("PartsOfCircle", "diameter"), NLS_TEXT("PartsOfCircle", "It is a Diameter of the Circle."),
     NLS_TEXT("PartsOfCircle", "A diameter of a circle is a line segment drawn through its"),
     NLS_TEXT("PartsOfCircle", "center point with its endpoints on the circle.")},
    {true, NLS_TEXT("PartsOfCircle", "radius"), NLS_TEXT("PartsOfCircle", "It is a Radius of the Circle."),
     NLS_TEXT("PartsOfCircle", "A radius of a circle is a line segment drawn from the center"),
     NLS_TEXT("PartsOfCircle", "to one point on the circle.")},
    {false, NLS_TEXT("PartsOfCircle", "circumference"),
     NLS_TEXT("PartsOfCircle", "It is the Circumference of the Circle."),
     NLS_TEXT("PartsOfCircle", "Circumference is the distance around a circle."), nullptr},
    {false, NLS_TEXT("PartsOfCircle", "area"), NLS_TEXT("PartsOfCircle", "It is the Area of the Circle."), nullptr,
     nullptr},
    {true, NLS_TEXT("PartsOfCircle", "arc"), NLS_TEXT("PartsOfCircle", "It is an Arc of the Circle."), nullptr,
     nullptr},
    {true, NLS_TEXT("PartsOfCircle", "chord"), NLS_TEXT("PartsOfCircle", "It is a Chord of the Circle."),
     NLS_TEXT("PartsOfCircle", "A Chord is a line segment whose endpoints touch the circle sides."), nullptr},
    {true, NLS_TEXT("PartsOfCircle", "tangent"), NLS_TEXT("PartsOfCircle", "It is a Tangent of the Circle."),
     NLS_TEXT("PartsOfCircle", "A Tangent is a line which touches a circle at only one point."), nullptr},
};

// What a screen reader says of the green part: where it runs, not its name.
constexpr PCSZ CircleFigures[CirclePartCount] = {
    NLS_TEXT("PartsOfCircle", "a circle with a highlighted dot at its very middle"),
    NLS_TEXT("PartsOfCircle",
             "a circle with a highlighted straight line from one edge through the centre to the opposite edge"),
    NLS_TEXT("PartsOfCircle", "a circle with a highlighted straight line from the centre to the edge"),
    NLS_TEXT("PartsOfCircle", "a circle whose edge is highlighted all the way round"),
    NLS_TEXT("PartsOfCircle", "a circle whose whole inside is highlighted"),
    NLS_TEXT("PartsOfCircle", "a circle with a curved piece of its edge highlighted"),
    NLS_TEXT("PartsOfCircle",
             "a circle with a highlighted straight line joining two points of its edge, not through the centre"),
    NLS_TEXT("PartsOfCircle",
             "a circle with a highlighted straight line outside it that touches its edge at one point only"),
};

// GpiFullArc takes the current position as the centre and a FIXED multiplier for the arc
// parameters. With the default unit circle that multiplier is the radius.
void DrawCircle(HPS hps, POINTL o, LONG r, LONG colour, LONG control)
{
    GpiSetColor(hps, colour);
    GpiMove(hps, &o);
    GpiFullArc(hps, control, MAKEFIXED(r, 0));
}

void DrawGreenLine(HPS hps, POINTL from, POINTL to)
{
    GpiSetColor(hps, CLR_GREEN);
    GpiMove(hps, &from);
    DrawKeyStrokes(hps, [&] { GpiLine(hps, &to); });
}

// Draws the part in a fixed position and leaves any turning to the caller. Where there is a blue
// circle and a green line, the circle comes first, so that the green lies on top where they meet.
void DrawPart(HPS hps, LONG item, POINTL o)
{
    const CircleRecord& s = CircleState;
    const LONG r = s.Radius;
    switch (item) {
    case 0:
        DrawCircle(hps, o, r, CLR_BLUE, DRO_OUTLINE);
        GpiSetColor(hps, CLR_GREEN);
        DrawPointDot(hps, o);
        break;
    case 1:
        DrawCircle(hps, o, r, CLR_BLUE, DRO_OUTLINE);
        DrawGreenLine(hps, {o.x - r, o.y}, {o.x + r, o.y});
        break;
    case 2:
        DrawCircle(hps, o, r, CLR_BLUE, DRO_OUTLINE);
        // Runs from the left edge to the centre. The caller's rotation is what varies its
        // direction.
        DrawGreenLine(hps, {o.x - r, o.y}, o);
        break;
    case 3:
        // The outline is itself the part asked for, so there is no blue circle beneath it.
        DrawKeyStrokes(hps, [&] { DrawCircle(hps, o, r, CLR_GREEN, DRO_OUTLINE); });
        break;
    case 4:
        // The filled disc has to come before the blue outline, or it would cover the inner part of
        // that line.
        DrawCircle(hps, o, r, CLR_GREEN, DRO_FILL);
        DrawCircle(hps, o, r, CLR_BLUE, DRO_OUTLINE);
        break;
    case ArcItem: {
        DrawCircle(hps, o, r, CLR_BLUE, DRO_OUTLINE);
        GpiSetColor(hps, CLR_GREEN);
        // Starting at the arc's own start leaves its connecting line empty.
        const POINTL start = {o.x + r, o.y};
        GpiMove(hps, &start);
        // GpiPartialArc first joins the current position to the arc's start by a line, then sweeps
        // PartAngle degrees from angle 0. The sweep drawn is 40 to 300, so the arc never closes
        // into a full circle.
        DrawKeyStrokes(hps, [&] { GpiPartialArc(hps, &o, MAKEFIXED(r, 0), MAKEFIXED(0, 0), MAKEFIXED(s.PartAngle, 0)); });
        break;
    }
    case ChordItem:
        DrawCircle(hps, o, r, CLR_BLUE, DRO_OUTLINE);
        // Joins the points at 0 and PartAngle degrees. At most 160 degrees keeps it from passing
        // for a diameter: with a radius of 100 it is about 197 long against 200, and at 40 degrees
        // about 68.
        DrawGreenLine(hps, {o.x + r, o.y}, PointOnCircle(o, r, s.PartAngle));
        break;
    default:
        DrawCircle(hps, o, r, CLR_BLUE, DRO_OUTLINE);
        DrawGreenLine(hps, {o.x - r, o.y - r}, {o.x - r, o.y + r});
        break;
    }
}

}  // namespace

LONG DrawPartsOfCircle(HPS hps)
{
    CircleRecord& s = CircleState;
    // All random values are drawn in this block and the flag is cleared at its end, so that later
    // paints leave them alone.
    if (NewQuestion) {
        s.Item = RandomInRange(0, CirclePartCount - 1);
        s.Radius = RandomInRange(50, 100);
        s.Rotation = RandomInRange(0, 360);
        // The other items leave PartAngle at its old value, which does no harm since DrawPart
        // reads it only for the arc and the chord.
        if (s.Item == ArcItem)
            s.PartAngle = RandomInRange(40, 300);
        else if (s.Item == ChordItem)
            s.PartAngle = RandomInRange(40, 160);
        NewQuestion = 0;
    }
    // The item comes from a global record, so it is held to 0 to 7 before it indexes the two
    // tables.
    const LONG item = Clamp(s.Item, 0, CirclePartCount - 1);
    const CirclePart& row = CircleParts[item];

    DrawNamingQuestion(hps, WinNlsText("PartsOfCircle", "What is the name of the part of the circle in green?"));
    // Read as "highlighted", which is what the green is to one who cannot see it.
    SayQuestion(hps, WinNlsText("PartsOfCircle", "What is the name of the highlighted part of the circle?"));
    DescribeFigure(hps, WinNlsText("PartsOfCircle", CircleFigures[item]));
    const POINTL o = FigureCentre();
    // Turns the figure about its own centre, so the circle stays in place and only the green part
    // appears to move round it.
    if (row.rotated)
        DrawInRotatedFrame(hps, s.Rotation, o, [&] { DrawPart(hps, item, o); });
    else
        DrawPart(hps, item, o);

    ShowTeacherAnswer(WinNlsText("PartsOfCircle", row.teacher));
    ExpectedAnswer = NamingAnswer("PartsOfCircle", CircleParts, item);
    if (ShowAnswer)
        DrawNamingAnswer(hps, "PartsOfCircle", 100, row.answer, row.explanation1, row.explanation2);
    return 0;
}
