/*
 * Asks the child to name a basic figure: a point, line, segment, ray, crossing lines or angle. The
 * drawer fills BasicLinesState for a new question and then paints from it, with the clamped item
 * number selecting the texts, the description, the figure and the correct choice. Figures are
 * built from labelled dots, lines and barbs, many of them in a turned frame. Colour and current
 * position pass from one helper to the next, so the helpers' order decides both what is blue and
 * where a line begins.
 */
#include "questions/geometry/geometry.h"

#include "questions/DrawerKit.h"
#include "questions/geometry/Arrows.h"

BasicLinesRecord BasicLinesState;

namespace {

// Both explanation texts are filled in each row. NamingAnswer reads teacher by its name to build
// the choices.
struct BasicLinesItem {
    PCSZ teacher;
    PCSZ answer;
    PCSZ explanation1;
    PCSZ explanation2;
};

constexpr LONG BasicLinesItemCount = 6;
// These row numbers must follow the order of BasicLinesItems. DrawFigure handles rows 0 to 3 by
// plain number, so a reordered table needs changes there too.
constexpr LONG IntersectingItem = 4;
constexpr LONG AngleItem = 5;
// Distances in drawing units. RayLabelShift moves a ray's label left, PointLabelShift moves the
// point's label right and up, and LabelClearance is the gap kept at a vertex or crossing.
constexpr LONG RayLabelShift = 10;
constexpr LONG PointLabelShift = 6;
constexpr LONG LabelClearance = 3;

constexpr BasicLinesItem BasicLinesItems[BasicLinesItemCount] = {
    {NLS_TEXT("BasicLinesAndAngles", "point"), NLS_TEXT("BasicLinesAndAngles", "It is a Point or the Point A."),
     NLS_TEXT("BasicLinesAndAngles", "A POINT is an exact location in space."),
     NLS_TEXT("BasicLinesAndAngles", "All other geometric objects are made from points.")},
    {NLS_TEXT("BasicLinesAndAngles", "line"), NLS_TEXT("BasicLinesAndAngles", "It is a Line or the Line AB."),
     NLS_TEXT("BasicLinesAndAngles", "A Line is an infinite number of points"),
     NLS_TEXT("BasicLinesAndAngles", "that are aligned with each other.")},
    {NLS_TEXT("BasicLinesAndAngles", "line segment"),
     NLS_TEXT("BasicLinesAndAngles", "It is a Line Segment or the Line Segment AB."),
     NLS_TEXT("BasicLinesAndAngles", "A Line Segment is a part of a straight line"),
     NLS_TEXT("BasicLinesAndAngles", "that starts and stops at specific points.")},
    {NLS_TEXT("BasicLinesAndAngles", "ray"), NLS_TEXT("BasicLinesAndAngles", "It is a Ray or the Ray AB."),
     NLS_TEXT("BasicLinesAndAngles", "A Ray is a part of a line that has one end"),
     NLS_TEXT("BasicLinesAndAngles", "point and goes on forever in one direction.")},
    {NLS_TEXT("BasicLinesAndAngles", "Intersecting lines"), NLS_TEXT("BasicLinesAndAngles", "Intersecting Lines."),
     NLS_TEXT("BasicLinesAndAngles", "Intersecting lines are lines that meet (intersect) at only one point."),
     NLS_TEXT("BasicLinesAndAngles", "Line AB intersects (meets) with Line CD at point E.")},
    {NLS_TEXT("BasicLinesAndAngles", "angle"), NLS_TEXT("BasicLinesAndAngles", "It is an Angle or the Angle BAC."),
     NLS_TEXT("BasicLinesAndAngles", "An Angle is a figure formed by 2 rays that have a common end point."),
     NLS_TEXT("BasicLinesAndAngles", "The common end point is the vertex of the Angle.")},
};

// What a screen reader says of each figure: its parts and their labels,
// without the name that is the answer.
constexpr PCSZ BasicLinesFigures[BasicLinesItemCount] = {
    NLS_TEXT("BasicLinesAndAngles", "a single dot, labelled A"),
    NLS_TEXT("BasicLinesAndAngles", "a straight path with an arrowhead at each end, through two dots labelled A and B"),
    NLS_TEXT("BasicLinesAndAngles", "a straight path that stops at two end dots, labelled A and B"),
    NLS_TEXT("BasicLinesAndAngles",
             "a straight path that starts at a dot labelled A and ends in an arrowhead, through a dot labelled B"),
    NLS_TEXT("BasicLinesAndAngles",
             "two straight paths with arrowheads at both ends, one through A and B, the other through C and D, "
             "that meet at the dot labelled E, making four angles"),
    NLS_TEXT("BasicLinesAndAngles",
             "two straight paths with arrowheads that start together at the dot labelled A, one through B and one "
             "through C, 45 degrees apart"),
};

// A label is dark green; what follows it is blue.
void DrawLabel(HPS hps, LONG x, LONG y, PCSZ letter)
{
    GpiSetColor(hps, CLR_DARKGREEN);
    DrawTextAt(hps, x, y, letter);
    GpiSetColor(hps, CLR_BLUE);
}

// Measures where a following letter would start, so the width includes the letter's side spacing
// and changes with the font in use.
LONG LabelWidth(HPS hps, PCSZ letter)
{
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, TextLength(letter), letter, TXTBOX_COUNT, box);
    return box[TXTBOX_CONCAT].x;
}

// The height of the text box above the baseline. Half of it is the shift that centres a letter on
// a given height.
LONG LabelAscent(HPS hps, PCSZ letter)
{
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, TextLength(letter), letter, TXTBOX_COUNT, box);
    return box[TXTBOX_TOPLEFT].y;
}

// The label stands centred over its dot, so that the barbs of an end 15
// further on keep clear of it.
void DrawLabelledDot(HPS hps, POINTL at, PCSZ letter)
{
    // The dot takes the current colour, while the label after it leaves blue behind. Hence the
    // first dot of a figure can differ in colour from the later ones.
    DrawDot(hps, at);
    DrawLabel(hps, at.x - LabelWidth(hps, letter) / 2, at.y + 5, letter);
}

// The ray climbs at 45 degrees through its dots, so a label straight above
// a dot would be struck through; it stands above and to the left instead.
void DrawRayDot(HPS hps, POINTL at, PCSZ letter)
{
    DrawDot(hps, at);
    DrawLabel(hps, at.x - RayLabelShift, at.y + 5, letter);
}

// Two barbs at `tip`, opening to the right (direction 1) for an end that
// points left, or to the left (direction -1) for one that points right.
void DrawShortBarbs(HPS hps, POINTL tip, LONG direction)
{
    // With the tip at (100, 50) and direction 1 the ends are (105, 55) and (105, 45). The move
    // back to the tip is repeated for each barb because GpiLine leaves the position at the barb's
    // end.
    const POINTL ends[2] = {{tip.x + 5 * direction, tip.y + 5}, {tip.x + 5 * direction, tip.y - 5}};
    for (const POINTL& end : ends) {
        GpiMove(hps, &tip);
        GpiLine(hps, &end);
    }
}

// Draws a line of half length l about o, with its dots 15 inside the ends. For o.x 200 and l 60
// the line runs from 140 to 260 and the dots stand at 155 and 245.
void DrawLabelledLine(HPS hps, POINTL o, LONG l, PCSZ first, PCSZ second)
{
    DrawLabelledDot(hps, {o.x - l + 15, o.y}, first);
    const POINTL left = {o.x - l, o.y};
    const POINTL right = {o.x + l, o.y};
    DrawShortBarbs(hps, left, 1);
    // The label and the barbs have moved the current position, so the line needs its own start.
    GpiMove(hps, &left);
    GpiLine(hps, &right);
    DrawLabelledDot(hps, {o.x + l - 15, o.y}, second);
    DrawShortBarbs(hps, right, -1);
}

// DrawArrowHead needs the position at end, so it must follow the line directly; the dot and label,
// which move it, come afterwards.
void DrawRayWithDot(HPS hps, POINTL o, LONG l, PCSZ letter)
{
    const POINTL end = {o.x + l, o.y};
    GpiMove(hps, &o);
    GpiLine(hps, &end);
    DrawArrowHead(hps, o, end);
    DrawLabelledDot(hps, {o.x + l - 15, o.y}, letter);
}

// The vertex's label stands to its left, where neither ray runs.
void DrawVertexLabel(HPS hps, POINTL o, PCSZ letter)
{
    DrawDot(hps, o);
    // The label ends 3 units left of the vertex, with its middle at the vertex's height. A letter
    // 10 wide and 12 high starts at (-13, -6) from o.
    DrawLabel(hps, o.x - LabelClearance - LabelWidth(hps, letter), o.y - LabelAscent(hps, letter) / 2, letter);
}

// The lines cross at 60 degrees; the label of their crossing stands in the
// wedge to its right, as far out as its height needs to clear both lines.
void DrawCrossingLabel(HPS hps, POINTL o, PCSZ letter)
{
    DrawDot(hps, o);
    // Half the letter's height plus the gap is how far the lines must be from the middle of the
    // wedge where the label starts. The lines run at 30 degrees either side of it, so dividing by
    // tan 30 gives the distance out. A letter 14 high gives half 10, x offset 17 + 1 = 18 and
    // baseline -7; the lines there are about 10.4 above and below, clear of a letter reaching from
    // -7 to 7.
    const LONG half = LabelAscent(hps, letter) / 2 + LabelClearance;
    const double tan30 = 0.57735;
    DrawLabel(hps, o.x + static_cast<LONG>(half / tan30) + 1, o.y - half + LabelClearance, letter);
}

void DrawFigure(HPS hps, LONG item, POINTL o)
{
    const BasicLinesRecord& s = BasicLinesState;
    const LONG l = s.HalfLength;
    switch (item) {
    case 0:
        // The lone point is dark green like its label, whereas the other figures start with a dot
        // in the colour the caller left.
        GpiSetColor(hps, CLR_DARKGREEN);
        DrawPointDot(hps, o);
        DrawLabel(hps, o.x + PointLabelShift, o.y + PointLabelShift, "A");
        break;
    case 1:
        DrawInRotatedFrame(hps, s.Tilt, o, [&] { DrawLabelledLine(hps, o, l, "A", "B"); });
        break;
    case 2:
        DrawInRotatedFrame(hps, s.Tilt, o, [&] {
            // The dots stand on the very ends and there are no barbs, which is what sets the
            // segment apart from the line in the case above.
            const POINTL a = {o.x - l, o.y};
            const POINTL b = {o.x + l, o.y};
            DrawLabelledDot(hps, a, "A");
            GpiMove(hps, &a);
            GpiLine(hps, &b);
            DrawLabelledDot(hps, b, "B");
        });
        break;
    case 3:
        DrawInRotatedFrame(hps, s.Tilt, o, [&] {
            DrawRayDot(hps, o, "A");
            // Equal offsets in x and y make the ray climb at 45 degrees before the tilt, so tilts
            // of -45 to 45 put it anywhere from level to upright.
            const POINTL tip = {o.x + s.RayOffset, o.y + s.RayOffset};
            GpiMove(hps, &o);
            GpiLine(hps, &tip);
            DrawArrowHead(hps, o, tip);
            // B stands halfway along the ray. RayOffset is drawn as an even number, so the halving
            // is exact: an offset of 100 puts it at (50, 50) from o.
            DrawRayDot(hps, {(tip.x + o.x) / 2, (tip.y + o.y) / 2}, "B");
        });
        break;
    case IntersectingItem:
        // The turns add up: 30 for AB, then 30 - 60 = -30 for CD, then back to 0. The last turn
        // must come before the crossing label, which is placed for an unturned frame, and it also
        // leaves nothing rotated for later drawing.
        RotateAbout(hps, 30, o);
        DrawLabelledLine(hps, o, l, "A", "B");
        RotateAbout(hps, -60, o);
        DrawLabelledLine(hps, o, l, "C", "D");
        RotateAbout(hps, 30, o);
        DrawCrossingLabel(hps, o, "E");
        break;
    // The angle ignores Tilt: AB lies level and AC is the same ray turned by 45 degrees about the
    // vertex. The vertex label goes first and leaves the colour blue for both rays.
    default:
        DrawVertexLabel(hps, o, "A");
        DrawRayWithDot(hps, o, l, "B");
        DrawInRotatedFrame(hps, 45, o, [&] { DrawRayWithDot(hps, o, l, "C"); });
        break;
    }
}

}  // namespace

// None of the random values depends on which item was chosen, so they are drawn together and
// NewQuestion can be cleared at once. Later paints take the same values from the record.
LONG DrawBasicLinesAndAngles(HPS hps)
{
    BasicLinesRecord& s = BasicLinesState;
    if (NewQuestion) {
        s.Item = RandomInRange(0, BasicLinesItemCount - 1);
        // Gives -45 to 45 degrees. The labels turn with the frame and are drawn by plain
        // DrawTextAt, so this range is what keeps them from standing upside down.
        s.Tilt = RandomInRange(0, 90) - 45;
        s.HalfLength = RandomInRange(50, 100);
        // Gives an even number from 50 to 150; DrawFigure halves it to place the second dot of the
        // ray.
        s.RayOffset = 2 * (RandomInRange(100, 150) - 75);
        NewQuestion = 0;
    }
    // Keeps a record set by hand inside both tables, without changing the record itself.
    const LONG item = Clamp(s.Item, 0, BasicLinesItemCount - 1);
    const BasicLinesItem& row = BasicLinesItems[item];

    DrawNamingQuestion(hps, item == IntersectingItem
                                ? WinNlsText("BasicLinesAndAngles", "These two lines are?")
                                : WinNlsText("BasicLinesAndAngles", "What is the name of this shape?"));
    // The colour is left as the question's, so the figure's first dot is black.
    DrawKeyStrokes(hps, [&] { DrawFigure(hps, item, FigureCentre()); });
    DescribeFigure(hps, WinNlsText("BasicLinesAndAngles", BasicLinesFigures[item]));

    ShowTeacherAnswer(WinNlsText("BasicLinesAndAngles", row.teacher));
    // The choices are in table order, so the clamped item is the index of the correct one.
    ExpectedAnswer = NamingAnswer("BasicLinesAndAngles", BasicLinesItems, item);
    // Starting the angle's rows at 50 leaves its long explanation 50 more units to the right.
    if (ShowAnswer)
        DrawNamingAnswer(hps, "BasicLinesAndAngles", item == AngleItem ? 50 : 100, row.answer, row.explanation1,
                         row.explanation2);
    return 0;
}
