#pragma once
// The geometry questions: their drawers and the state records tests may set.

#include "platform/pmtypes.h"

// The formula questions (kinds 3201-3205, 3301-3305, 3401-3408, 3501-3506):
// fixed texts, nothing random, so the drawer keeps no state.
LONG DrawFormulas(HPS hps);

// Naming drawn figures: lines and angles (kinds 601 and 602), parts of a
// circle (603) and plane shapes (604). Each record is overwritten only while
// a new question is generated.
LONG DrawAdvancedLinesAndAngles(HPS hps);
LONG DrawBasicLinesAndAngles(HPS hps);
LONG DrawPartsOfCircle(HPS hps);
LONG DrawTwoDimensionalShapes(HPS hps);

struct AnglesRecord {
    LONG Item;       // 0 acute, 1 right, 2 straight, 3 obtuse, 4 reflex, 5 perpendicular, 6 parallel
    LONG Rotation;   // degrees, 0 to 360
    LONG RayLength;  // 50 to 100
    LONG Sweep;      // degrees, drawn for items 0, 3 and 4; 180 for item 2
};
extern AnglesRecord AnglesState;

struct BasicLinesRecord {
    LONG Item;        // 0 point, 1 line, 2 line segment, 3 ray, 4 intersecting lines, 5 angle
    LONG Tilt;        // degrees, -45 to 45
    LONG HalfLength;  // 50 to 100
    LONG RayOffset;   // even, 50 to 150
};
extern BasicLinesRecord BasicLinesState;

struct CircleRecord {
    LONG Item;       // 0 centre, 1 diameter, 2 radius, 3 circumference, 4 area, 5 arc, 6 chord, 7 tangent
    LONG Radius;     // 50 to 100
    LONG Rotation;   // degrees, 0 to 360
    LONG PartAngle;  // the arc's sweep (40 to 300) or the chord's second end (40 to 160)
};
extern CircleRecord CircleState;

struct ShapesRecord {
    LONG Shape;     // 0 circle ... 5 trapezoid, 6 to 11 pentagon to decagon, 12 rhombus
    LONG Rotation;  // degrees, 0 to 360
    LONG SizeA;     // 25 to 100
    LONG SizeB;     // 25 to 100, at least 20 away from SizeA
};
extern ShapesRecord ShapesState;
