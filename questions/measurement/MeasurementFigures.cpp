#include "questions/measurement/MeasurementFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/engine.h"
#include "questions/DrawerKit.h"

const UnitEntry& LengthUnit(LONG index)
{
    return LengthUnits[Clamp(index, 0, UnitCount - 1)];
}

LONG TruncatedLength(POINTL a, POINTL b)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return static_cast<LONG>(std::sqrt(dx * dx + dy * dy));
}

static void Segment(HPS hps, LONG x1, LONG y1, LONG x2, LONG y2)
{
    const POINTL from = {x1, y1};
    const POINTL to = {x2, y2};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
}

void DrawHorizontalDimension(HPS hps, LONG x1, LONG x2, LONG y)
{
    GpiSetColor(hps, CLR_BLACK);
    Segment(hps, x2, y, x2, y + 10);
    Segment(hps, x2, y + 5, x1, y + 5);
    Segment(hps, x1, y, x1, y + 10);
}

void DrawVerticalDimension(HPS hps, LONG y1, LONG y2, LONG x)
{
    GpiSetColor(hps, CLR_BLACK);
    Segment(hps, x, y1, x - 10, y1);
    Segment(hps, x - 5, y1, x - 5, y2);
    Segment(hps, x, y2, x - 10, y2);
}

void DrawMeasurementQuestion(HPS hps, PCSZ question, LONG lift)
{
    GpiSetColor(hps, CLR_BLACK);
    DrawTextAt(hps, 100, 4 * CharHeight + lift, question);
}

void DrawMeasurementAnswer(HPS hps, PCSZ answer, PCSZ context, const PCSZ* explanation, LONG lines, LONG lift)
{
    GpiSetColor(hps, CLR_RED);
    DrawTextAt(hps, 100, 3 * CharHeight + lift, answer);
    GpiSetColor(hps, CLR_BLUE);
    for (LONG i = 0; i < lines; i++)
        DrawTextAt(hps, 100, (2 - i) * CharHeight + lift, WinNlsText(context, explanation[i]));
}

LONG ThirdLineLift(HPS hps)
{
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    return metrics.lMaxDescender;
}

// A length's label; lead stands before it, as a space keeps a height's
// label off its line.
static void DrawLength(HPS hps, LONG x, LONG y, PCSZ lead, LONG length, PCSZ ab)
{
    CHAR measure[48];
    FormatMeasure(measure, sizeof(measure), length, ab);
    CHAR text[56];
    std::snprintf(text, sizeof(text), "%s%s", lead, measure);
    DrawUprightTextAt(hps, x, y, text);
}

// A part of the figure's description with its length: "the base 94km",
// which the reading says as "the base 94 kilometres".
static void DescribeLength(HPS hps, PCSZ format, LONG length, PCSZ ab)
{
    CHAR words[96];
    std::snprintf(words, sizeof(words), format, length, ab);
    DescribeFigure(hps, words);
}

// A blue outline box from one corner to the opposite one.
static void DrawBlueBox(HPS hps, LONG left, LONG top, LONG right, LONG bottom)
{
    const POINTL start = {left, top};
    const POINTL corner = {right, bottom};
    GpiMove(hps, &start);
    GpiSetColor(hps, CLR_BLUE);
    GpiBox(hps, DRO_OUTLINE, &corner, 0, 0);
}

// Space kept between a label's text box and the lines near it.
static constexpr LONG LabelClearance = 2;
// Space between a slanted side and its label, about a character's width.
static constexpr LONG SideLabelGap = 8;

static LONG TextAscent(HPS hps)
{
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, 1, "0", TXTBOX_COUNT, box);
    return box[TXTBOX_TOPLEFT].y;
}

static LONG TextAdvance(HPS hps, PCSZ text)
{
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, TextLength(text), text, TXTBOX_COUNT, box);
    return box[TXTBOX_CONCAT].x;
}

// The label of a horizontal dimension line whose ticks rise from tickFoot,
// starting at x on the given baseline or lower: low enough that its text
// clears the ticks and the line whatever the font's ascent.
static void DrawDimensionLabel(HPS hps, LONG x, LONG baseline, LONG tickFoot, LONG length, PCSZ ab)
{
    const LONG clear = tickFoot - LabelClearance - TextAscent(hps);
    DrawLength(hps, x, baseline < clear ? baseline : clear, "", length, ab);
}

void DrawRectangleFigure(HPS hps, LONG width, LONG length, LONG rotation, PCSZ ab)
{
    const POINTL c = FigureCentre();
    const LONG ch = CharHeight;
    const LONG cw = CharWidth;
    DrawInRotatedFrame(hps, -rotation, c, [&] {
        DrawBlueBox(hps, c.x - width, c.y + length, c.x + width, c.y - length);
        DrawHorizontalDimension(hps, c.x - width, c.x + width, c.y - length - ch);
        DrawDimensionLabel(hps, c.x, c.y - length - 2 * ch + 10, c.y - length - ch, width, ab);
        DrawVerticalDimension(hps, c.y - length, c.y + length, c.x + width + cw);
        DrawLength(hps, c.x + width + 2 * cw - 10, c.y, "", length, ab);
    });
    CHAR words[96];
    std::snprintf(words, sizeof(words), WinNlsText("Figures", "a rectangle %d%s long and %d%s wide"), length, ab, width,
                  ab);
    DescribeFigure(hps, words);
}

void DrawSquareFigure(HPS hps, LONG side, LONG rotation, PCSZ ab, LONG lineGap, LONG labelGap)
{
    const POINTL c = FigureCentre();
    DrawInRotatedFrame(hps, -rotation, c, [&] {
        DrawBlueBox(hps, c.x - side, c.y + side, c.x + side, c.y - side);
        DrawHorizontalDimension(hps, c.x - side, c.x + side, c.y - side - lineGap);
        DrawDimensionLabel(hps, c.x, c.y - side - labelGap, c.y - side - lineGap, side, ab);
    });
    DescribeLength(hps, WinNlsText("Figures", "a square with sides of %d%s"), side, ab);
}

void DrawCircleFigure(HPS hps, LONG given, LONG radius, LONG rotation, PCSZ dataLine)
{
    const POINTL c = FigureCentre();
    DrawInRotatedFrame(hps, rotation, c, [&] {
        GpiMove(hps, &c);
        GpiSetColor(hps, CLR_BLUE);
        GpiFullArc(hps, DRO_OUTLINE, MAKEFIXED(radius, 0));
        GpiSetColor(hps, CLR_DARKGREEN);
        Segment(hps, c.x - radius, c.y, given == 0 ? c.x + radius : c.x, c.y);
    });
    GpiSetColor(hps, CLR_BLACK);
    DrawTextEnding(hps, c.x, c.y - radius - CharHeight, dataLine);
    DescribeFigure(hps, given == 0 ? WinNlsText("Figures", "a circle with a line across it through its centre")
                                   : WinNlsText("Figures", "a circle with a line from its centre to its edge"));
}

TriangleCorners TriangleAboutCentre(LONG leftRun, LONG rightRun, LONG height)
{
    const POINTL c = FigureCentre();
    return {{c.x - leftRun, c.y}, {c.x, c.y + height}, {c.x + rightRun, c.y}, c};
}

ParallelogramCorners ParallelogramAboutCentre(LONG slant, LONG baseRun, LONG height)
{
    const POINTL c = FigureCentre();
    return {{c.x - slant, c.y}, {c.x, c.y + height}, {c.x + slant + baseRun, c.y + height}, {c.x + baseRun, c.y}, c};
}

void DrawOutline(HPS hps, const POINTL* corners, LONG count)
{
    GpiSetColor(hps, CLR_BLUE);
    GpiMove(hps, &corners[0]);
    for (LONG i = 1; i < count; i++)
        GpiLine(hps, &corners[i]);
    GpiLine(hps, &corners[0]);
    DescribeFigure(hps, count == 3 ? WinNlsText("Figures", "a triangle") : WinNlsText("Figures", "a parallelogram"));
}

void DrawHeightLine(HPS hps, POINTL foot, POINTL top)
{
    GpiMove(hps, &foot);
    GpiSetColor(hps, CLR_DARKGREEN);
    GpiLine(hps, &top);
    GpiSetColor(hps, CLR_BLACK);
}

void DrawBaseLabel(HPS hps, POINTL left, POINTL right, LONG length, PCSZ ab)
{
    GpiSetColor(hps, CLR_BLACK);
    DrawLength(hps, (left.x + right.x) / 2, left.y - CharHeight, "", length, ab);
    DescribeLength(hps, WinNlsText("Figures", "the base %d%s"), length, ab);
}

void DrawHeightLabel(HPS hps, POINTL foot, POINTL top, LONG height, PCSZ ab)
{
    GpiSetColor(hps, CLR_BLACK);
    DrawLength(hps, foot.x, (foot.y + top.y) / 2 - CharHeight, " ", height, ab);
    DescribeLength(hps, WinNlsText("Figures", "the height %d%s"), height, ab);
}

void DrawHeightLabel(HPS hps, POINTL foot, POINTL top, POINTL right, LONG height, PCSZ ab)
{
    CHAR measure[48];
    FormatMeasure(measure, sizeof(measure), height, ab);
    CHAR text[56];
    std::snprintf(text, sizeof(text), " %s", measure);
    LONG baseline = (foot.y + top.y) / 2 - CharHeight;
    // The side from the top down to `right` closes in on the label as it
    // rises; the label's top right corner stays inside it.
    const LONG run = right.x - top.x;
    const LONG rise = top.y - right.y;
    if (run > 0 && rise > 0) {
        const LONG needed = TextAdvance(hps, text) + LabelClearance;
        const LONG roomTop = right.y + static_cast<LONG>(static_cast<double>(rise) * (run - needed) / run);
        const LONG highest = roomTop - TextAscent(hps);
        const LONG lowest = foot.y + LabelClearance;
        if (baseline > highest)
            baseline = highest > lowest ? highest : lowest;
    }
    GpiSetColor(hps, CLR_BLACK);
    DrawTextAt(hps, foot.x, baseline, text);
    DescribeLength(hps, WinNlsText("Figures", "the height %d%s"), height, ab);
}

// Where the side from a to b crosses the height y; a's x for a level side.
static double SideXAt(POINTL a, POINTL b, double y)
{
    if (a.y == b.y)
        return a.x;
    return a.x + (y - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
}

static LONG TextDescent(HPS hps)
{
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, 1, "0", TXTBOX_COUNT, box);
    return -box[TXTBOX_BOTTOMLEFT].y;
}

// A slanted side's label stands on the side's middle height, beside the
// side: as far out as the slant needs, over the whole height of the text,
// to keep the label off the line.
void DrawSideLabelEnding(HPS hps, POINTL a, POINTL b, LONG length, PCSZ ab)
{
    CHAR text[48];
    FormatMeasure(text, sizeof(text), length, ab);
    const LONG y = (a.y + b.y) / 2;
    const double nearest = std::min(SideXAt(a, b, y - TextDescent(hps)), SideXAt(a, b, y + TextAscent(hps)));
    GpiSetColor(hps, CLR_BLACK);
    DrawTextEnding(hps, static_cast<LONG>(std::floor(nearest)) - SideLabelGap, y, text);
    DescribeLength(hps, WinNlsText("Figures", "a side %d%s"), length, ab);
}

void DrawSideLabelStarting(HPS hps, POINTL a, POINTL b, LONG length, PCSZ ab)
{
    const LONG y = (a.y + b.y) / 2;
    const double nearest = std::max(SideXAt(a, b, y - TextDescent(hps)), SideXAt(a, b, y + TextAscent(hps)));
    GpiSetColor(hps, CLR_BLACK);
    DrawLength(hps, static_cast<LONG>(std::ceil(nearest)) + SideLabelGap, y, "", length, ab);
    DescribeLength(hps, WinNlsText("Figures", "a side %d%s"), length, ab);
}

// The width is redrawn until it differs enough from the length; the draws
// stop here, and a width 20 away from the length is taken, so that no stream
// of draws keeps the loop going.
static constexpr LONG RectangleMaxDraws = 1000;

void NewRectangle(RectangleFigureRecord& rectangle)
{
    rectangle.Unit = RandomInRange(0, 4);
    rectangle.Length = RandomInRange(25, 100);
    rectangle.Rotation = 270 + 90 * RandomInRange(0, 1);
    rectangle.Width = RandomInRange(25, 100);
    for (LONG draws = 1; std::abs(rectangle.Length - rectangle.Width) < 20 && draws < RectangleMaxDraws; draws++)
        rectangle.Width = RandomInRange(25, 100);
    if (std::abs(rectangle.Length - rectangle.Width) < 20)
        rectangle.Width = rectangle.Length <= 80 ? rectangle.Length + 20 : rectangle.Length - 20;
}
