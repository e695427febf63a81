/*
 * Draws arrowheads, arrowed lines and the marked angle by steering the surface's current position.
 * DrawBarb starts at the tip and returns to it, so two barbs can follow each other, and a line
 * that ends at the tip can lead straight into DrawArrowHead.
 */
#include "questions/geometry/Arrows.h"

#include <cmath>

#include "questions/DrawerKit.h"

namespace {

void DrawBarb(HPS hps, POINTL tip, double degrees)
{
    const POINTL end = PointOnCircle(tip, 10, degrees);
    GpiLine(hps, &end);
    GpiMove(hps, &tip);
}

}  // namespace

void DrawArrowHead(HPS hps, POINTL from, POINTL to)
{
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    // atan2 gives -180 to 180 degrees, and negative results are moved up by a full turn.
    double theta = std::atan2(dy, dx) * (180 / KitPi);
    if (theta < 0)
        theta += 360;
    // The second barb is first - 270, which equals theta - 135. For a segment pointing right,
    // theta is 0 and the barbs run at 135 and -135 degrees, ending at offsets (-7, 7) and (-7,
    // -7).
    double first = theta + 135;
    if (first > 360)
        first -= 360;
    DrawBarb(hps, to, first);
    DrawBarb(hps, to, first - 270);
}

void DrawArrowedLine(HPS hps, POINTL p1, POINTL p2)
{
    GpiMove(hps, &p1);
    GpiLine(hps, &p2);
    DrawArrowHead(hps, p1, p2);
    // The first arrowhead left the position at p2, and the second one has to start at p1.
    GpiMove(hps, &p1);
    DrawArrowHead(hps, p2, p1);
}

void DrawAngle(HPS hps, POINTL vertex, LONG sweep, LONG length)
{
    DrawDot(hps, vertex);
    const POINTL firstEnd = {vertex.x + length, vertex.y};
    // Starts at the vertex, where DrawDot left the current position.
    GpiLine(hps, &firstEnd);
    DrawArrowHead(hps, vertex, firstEnd);

    GpiSetColor(hps, CLR_GREEN);
    const POINTL markStart = {vertex.x + 20, vertex.y};
    GpiMove(hps, &markStart);
    DrawKeyStrokes(hps, [&] { GpiPartialArc(hps, &vertex, MAKEFIXED(20, 0), MAKEFIXED(0, 0), MAKEFIXED(sweep, 0)); });

    // The end of the second ray is where an unseen arc of the ray's length
    // stops, so it lies exactly where the surface puts the arc's end.
    GpiSetColor(hps, CLR_BLUE);
    GpiSetLineType(hps, LINETYPE_INVISIBLE);
    GpiMove(hps, &vertex);
    GpiPartialArc(hps, &vertex, MAKEFIXED(length, 0), MAKEFIXED(0, 0), MAKEFIXED(sweep, 0));
    POINTL secondEnd = {};
    GpiQueryCurrentPosition(hps, &secondEnd);

    GpiSetLineType(hps, LINETYPE_SOLID);
    GpiMove(hps, &vertex);
    GpiLine(hps, &secondEnd);
    DrawArrowHead(hps, vertex, secondEnd);
}
