/*
 * Asks the child to name an angle or a pair of lines, and paints the figure for it. The drawer
 * fills AnglesState while NewQuestion is set, and later paints redraw from that record. One item
 * number ties the parts together: it selects the row of AngleItems, the spoken description in
 * AngleFigures, the branch in DrawFigure and the correct choice. The question and figure come
 * first, then the teacher's copy and the expected answer, and the coloured answer rows last when
 * ShowAnswer is set.
 */
#include "questions/geometry/geometry.h"

#include "questions/DrawerKit.h"
#include "questions/geometry/Arrows.h"

// Sweep keeps its previous value when a right angle, perpendicular or parallel item is drawn,
// which does no harm because those figures do not read it.
AnglesRecord AnglesState;

namespace {

// The teacher text is also the choice offered to the child, since NamingAnswer reads the field by
// that name. A zero sweepHi alone marks a row without a random sweep.
struct AngleItem {
    LONG sweepLo;  // a new question draws its sweep from sweepLo ... sweepHi; 0 for none
    LONG sweepHi;
    PCSZ teacher;
    PCSZ answer;
    PCSZ explanation1;
    PCSZ explanation2;
};

constexpr LONG AngleItemCount = 7;
// These are row numbers in AngleItems and must move with its order. The pairs of lines have to
// stay at the end, since the drawer words its question by testing for PerpendicularItem or above.
constexpr LONG StraightItem = 2;
constexpr LONG RightItem = 1;
constexpr LONG PerpendicularItem = 5;
constexpr LONG ParallelItem = 6;

// A reflex angle is one between 180 and 360 degrees; the sweeps stay 10
// degrees inside the bounds the explanations name.
constexpr AngleItem AngleItems[AngleItemCount] = {
    {10, 80, NLS_TEXT("AdvancedLinesAndAngles", "acute"), NLS_TEXT("AdvancedLinesAndAngles", "It is an acute angle."),
     NLS_TEXT("AdvancedLinesAndAngles", "An acute angle measures between 0 and 90 degrees."), nullptr},
    {0, 0, NLS_TEXT("AdvancedLinesAndAngles", "right"), NLS_TEXT("AdvancedLinesAndAngles", "It is a right angle."),
     NLS_TEXT("AdvancedLinesAndAngles", "A right angle measures exactly 90 degrees."), nullptr},
    {0, 0, NLS_TEXT("AdvancedLinesAndAngles", "straight"),
     NLS_TEXT("AdvancedLinesAndAngles", "It is a straight angle."),
     NLS_TEXT("AdvancedLinesAndAngles", "A straight angle measures exactly 180 degrees."), nullptr},
    {100, 170, NLS_TEXT("AdvancedLinesAndAngles", "obtuse"),
     NLS_TEXT("AdvancedLinesAndAngles", "It is an obtuse angle."),
     NLS_TEXT("AdvancedLinesAndAngles", "An obtuse angle measures between 90 and 180 degrees."), nullptr},
    {190, 350, NLS_TEXT("AdvancedLinesAndAngles", "reflex"),
     NLS_TEXT("AdvancedLinesAndAngles", "It is a reflex angle."),
     NLS_TEXT("AdvancedLinesAndAngles", "A reflex angle measures between 180 and 360 degrees."), nullptr},
    {0, 0, NLS_TEXT("AdvancedLinesAndAngles", "perpendicular"),
     NLS_TEXT("AdvancedLinesAndAngles", "Perpendicular Lines."),
     NLS_TEXT("AdvancedLinesAndAngles", "Perpendicular Lines are two lines that"),
     NLS_TEXT("AdvancedLinesAndAngles", "intersect to form a right angle.")},
    {0, 0, NLS_TEXT("AdvancedLinesAndAngles", "parallel"), NLS_TEXT("AdvancedLinesAndAngles", "Parallel Lines."),
     NLS_TEXT("AdvancedLinesAndAngles", "Parallel Lines are two lines that never intersect."), nullptr},
};

// What a screen reader says of each figure: how wide the opening is or how
// the lines lie, as a sighted child sees it, without the name.
constexpr PCSZ AngleFigures[AngleItemCount] = {
    NLS_TEXT("AdvancedLinesAndAngles",
             "two rays from one point, the opening between them narrower than a square corner"),
    NLS_TEXT("AdvancedLinesAndAngles", "two rays from one point that make a square corner, marked with a small square"),
    NLS_TEXT("AdvancedLinesAndAngles", "two rays from one point that go in exactly opposite directions"),
    NLS_TEXT("AdvancedLinesAndAngles",
             "two rays from one point, the opening between them wider than a square corner but less than a half turn"),
    NLS_TEXT("AdvancedLinesAndAngles",
             "two rays from one point, the marked opening between them more than a half turn"),
    NLS_TEXT("AdvancedLinesAndAngles",
             "two lines with arrowheads that cross, making four square corners, one of them marked"),
    NLS_TEXT("AdvancedLinesAndAngles",
             "two lines with arrowheads side by side, the same distance apart all along, so that they never meet"),
};

// Draws the two outer sides of a 20 by 20 square at o, from (20, 0) through (20, 20) to (0, 20);
// the rays or lines themselves form the other two sides. It leaves the colour green, so callers
// draw it last.
void DrawRightAngleMark(HPS hps, POINTL o)
{
    GpiSetColor(hps, CLR_GREEN);
    const POINTL mark[3] = {{o.x + 20, o.y}, {o.x + 20, o.y + 20}, {o.x, o.y + 20}};
    GpiMove(hps, &mark[0]);
    DrawKeyStrokes(hps, [&] {
        GpiLine(hps, &mark[1]);
        GpiLine(hps, &mark[2]);
    });
}

// The first ray has no move of its own: it starts at o because DrawDot leaves the current position
// there. Both rays take the colour the caller has set.
void DrawRightAngle(HPS hps, POINTL o, LONG r)
{
    DrawDot(hps, o);
    const POINTL firstEnd = {o.x + r, o.y};
    GpiLine(hps, &firstEnd);
    DrawArrowHead(hps, o, firstEnd);
    // The end of the second ray is read from the surface: an unseen arc of radius r runs from 0 to
    // 90 degrees and leaves the current position where it stops. For r 80 that is 80 above o. The
    // line type must be solid again before the ray is drawn, or the ray would be unseen too.
    GpiSetLineType(hps, LINETYPE_INVISIBLE);
    GpiMove(hps, &o);
    GpiPartialArc(hps, &o, MAKEFIXED(r, 0), MAKEFIXED(0, 0), MAKEFIXED(90, 0));
    POINTL secondEnd = {};
    GpiQueryCurrentPosition(hps, &secondEnd);
    GpiSetLineType(hps, LINETYPE_SOLID);
    GpiMove(hps, &o);
    GpiLine(hps, &secondEnd);
    DrawArrowHead(hps, o, secondEnd);
    DrawRightAngleMark(hps, o);
}

// The item must already be clamped, because an unknown number would fall to the default and be
// drawn as an angle.
void DrawFigure(HPS hps, LONG item, POINTL o)
{
    const AnglesRecord& s = AnglesState;
    const LONG r = s.RayLength;
    switch (item) {
    case RightItem:
        // The turn is about the vertex, so the vertex stays at o while the rays swing round it.
        DrawInRotatedFrame(hps, s.Rotation, o, [&] { DrawRightAngle(hps, o, r); });
        break;
    case PerpendicularItem:
        DrawArrowedLine(hps, {o.x - r, o.y}, {o.x + r, o.y});
        DrawArrowedLine(hps, {o.x, o.y - r}, {o.x, o.y + r});
        DrawRightAngleMark(hps, o);
        break;
    case ParallelItem:
        DrawArrowedLine(hps, {o.x - r, o.y - 20}, {o.x + r, o.y - 20});
        DrawArrowedLine(hps, {o.x - r, o.y + 20}, {o.x + r, o.y + 20});
        break;
    // Acute, straight, obtuse and reflex angles differ only in Sweep, so one call draws all four.
    default:
        DrawInRotatedFrame(hps, s.Rotation, o, [&] { DrawAngle(hps, o, s.Sweep, r); });
        break;
    }
}

}  // namespace

// The order at the start matters: the item is chosen first, then its row is found, and then the
// sweep is drawn from that row's range. NewQuestion is tested twice and therefore cleared only
// after both uses.
LONG DrawAdvancedLinesAndAngles(HPS hps)
{
    AnglesRecord& s = AnglesState;
    if (NewQuestion) {
        s.Item = RandomInRange(0, AngleItemCount - 1);
        s.Rotation = RandomInRange(0, 360);
        s.RayLength = RandomInRange(50, 100);
    }
    // A record set by hand may hold a number outside the table. It is clamped for this paint but
    // not written back, so an Item of 9 is shown as 6, the parallel lines.
    const LONG item = Clamp(s.Item, 0, AngleItemCount - 1);
    const AngleItem& row = AngleItems[item];
    // Rows with fixed figures have 0 here and skip the draw. An obtuse item gets a sweep from 100
    // to 170.
    if (NewQuestion && row.sweepHi != 0)
        s.Sweep = RandomInRange(row.sweepLo, row.sweepHi);
    // The straight angle is kept as 180 on every paint, so that a record set
    // by hand cannot show it as anything else.
    if (item == StraightItem)
        s.Sweep = 180;

    DrawNamingQuestion(hps, item >= PerpendicularItem
                                ? WinNlsText("AdvancedLinesAndAngles", "These two lines are?")
                                : WinNlsText("AdvancedLinesAndAngles", "What kind of angle is this?"));
    // DrawNamingQuestion left the colour black, and the first ray is drawn in whatever colour is
    // current.
    GpiSetColor(hps, CLR_BLUE);
    DrawFigure(hps, item, FigureCentre());
    DescribeFigure(hps, WinNlsText("AdvancedLinesAndAngles", AngleFigures[item]));
    NewQuestion = 0;

    ShowTeacherAnswer(WinNlsText("AdvancedLinesAndAngles", row.teacher));
    // The choices follow the table's order, so the item number is also the index of the correct
    // one. It is built on each paint, from the clamped item.
    ExpectedAnswer = NamingAnswer("AdvancedLinesAndAngles", AngleItems, item);
    if (ShowAnswer)
        DrawNamingAnswer(hps, "AdvancedLinesAndAngles", 100, row.answer, row.explanation1, row.explanation2);
    return 0;
}
