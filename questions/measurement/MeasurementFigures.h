#pragma once
// The figures the area and perimeter questions share: the rectangle, the
// square and the circle with their dimension lines, labels and data line,
// the corners of the triangle and the parallelogram with their labels, and
// the rows of question, answer and explanation. Figures lie about
// FigureCentre; lengths carry a unit of LengthUnits.

#include "platform/platform.h"
#include "questions/measurement/measurement.h"

// The entry of LengthUnits at index, which is kept inside the table.
const UnitEntry& LengthUnit(LONG index);

// The distance from a to b, truncated toward zero as the labels show it.
LONG TruncatedLength(POINTL a, POINTL b);

// A span marked in black: a tick 10 long at each end and the line between
// the ticks' middles. The horizontal ticks rise from y; the vertical ones
// reach left from x.
void DrawHorizontalDimension(HPS hps, LONG x1, LONG x2, LONG y);
void DrawVerticalDimension(HPS hps, LONG y1, LONG y2, LONG x);

// The question in black at (100, 4 x CharHeight); the answer in red at
// (100, 3 x CharHeight) and the explanation lines in blue below it, one
// CharHeight apart, looked up in the drawer's context. The figures' own
// words are in the context "Figures"; `ab` is the unit as shown.
void DrawMeasurementQuestion(HPS hps, PCSZ question, LONG lift = 0);
void DrawMeasurementAnswer(HPS hps, PCSZ answer, PCSZ context, const PCSZ* explanation, LONG lines, LONG lift = 0);
// A third explanation line stands on the window's bottom edge; rows raised by
// this much keep its descenders inside the window.
LONG ThirdLineLift(HPS hps);

// The blue box 2 x width wide and 2 x length high, the width marked below
// it and the length to its right, all turned by -rotation degrees.
void DrawRectangleFigure(HPS hps, LONG width, LONG length, LONG rotation, PCSZ ab);

// The blue square of sides 2 x side with one dimension line lineGap below
// it and its label labelGap below it (lower where the font needs it to
// clear the ticks), turned by -rotation degrees.
void DrawSquareFigure(HPS hps, LONG side, LONG rotation, PCSZ ab, LONG lineGap, LONG labelGap);

// The blue circle with its diameter (given 0) or radius (given 1) in dark
// green, turned by rotation degrees, and then, upright and in black, the
// data line ending below the centre, one line under the circle.
void DrawCircleFigure(HPS hps, LONG given, LONG radius, LONG rotation, PCSZ dataLine);

struct TriangleCorners {
    POINTL Left, Apex, Right, Foot;  // the foot of the height lies under the apex
};
TriangleCorners TriangleAboutCentre(LONG leftRun, LONG rightRun, LONG height);

struct ParallelogramCorners {
    POINTL P1, P2, P3, P4, Foot;  // P1 bottom left, then clockwise; the foot lies under P2
};
ParallelogramCorners ParallelogramAboutCentre(LONG slant, LONG baseRun, LONG height);

// A closed blue outline through the corners.
void DrawOutline(HPS hps, const POINTL* corners, LONG count);
// The height in dark green from its foot up to the top; black afterwards.
void DrawHeightLine(HPS hps, POINTL foot, POINTL top);

// The base's label one line below the base, from the base's middle.
void DrawBaseLabel(HPS hps, POINTL left, POINTL right, LONG length, PCSZ ab);
// The height's label to the right of the height, a line below its middle;
// given the side from the top down to `right`, lower where that side would
// cross it, but above the base.
void DrawHeightLabel(HPS hps, POINTL foot, POINTL top, LONG height, PCSZ ab);
void DrawHeightLabel(HPS hps, POINTL foot, POINTL top, POINTL right, LONG height, PCSZ ab);
// A side's label ending at the side's middle, or starting there.
void DrawSideLabelEnding(HPS hps, POINTL a, POINTL b, LONG length, PCSZ ab);
void DrawSideLabelStarting(HPS hps, POINTL a, POINTL b, LONG length, PCSZ ab);

// A rectangle whose sides differ by 20 or more, so that it never looks like
// a square; the unit from km to dm.
void NewRectangle(RectangleFigureRecord& rectangle);
