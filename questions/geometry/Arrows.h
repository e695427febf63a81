#pragma once
// Arrowheads and the angle figure of the lines-and-angles questions.

#include "platform/platform.h"

// The two barbs of an arrowhead at `to` for a segment running from `from`:
// each 10 long, at 135 degrees to the segment, one on either side. The
// current position must be at `to`, and is left there.
void DrawArrowHead(HPS hps, POINTL from, POINTL to);

// A segment from p1 to p2 with an arrowhead at each end.
void DrawArrowedLine(HPS hps, POINTL p1, POINTL p2);

// An angle of `sweep` degrees at `vertex`: a dot, a ray of `length` along the
// x axis, a green mark of radius 20 and the second ray, both rays with
// arrowheads. It leaves the colour blue.
void DrawAngle(HPS hps, POINTL vertex, LONG sweep, LONG length);
