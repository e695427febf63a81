#pragma once
// The measurement questions: their drawers, the unit tables and the state
// records tests may set.

#include "answers/answers.h"
#include "platform/pmnls.h"
#include "platform/pmtypes.h"

// One unit of a metric table, its texts in English.
struct UnitEntry {
    PCSZ Abbreviation;
    PCSZ Name;
    double Factor;  // the size of the unit in base units
    PCSZ Plural;
    PCSZ SquareAmount;  // "%s square meters" for an amount; null for a unit never squared
};

// Every table runs from the largest unit to the smallest, seven entries with
// the base unit (metre, gram, litre) in the middle.
constexpr LONG UnitCount = 7;
constexpr LONG BaseUnit = 3;

extern const UnitEntry LengthUnits[UnitCount];
extern const UnitEntry MassUnits[UnitCount];
extern const UnitEntry VolumeUnits[UnitCount];

// A unit of the tables as an answer names it, in the language in use: power
// 2 for an area, else 1.
AnswerUnit AnswerUnitOf(const UnitEntry& unit, int8_t power);
// The unit's abbreviation as the language in use writes it after a number.
PCSZ UnitAbbreviation(const UnitEntry& unit);

LONG DrawMetricLength(HPS hps);
LONG DrawMetricVolume(HPS hps);
LONG DrawMetricMass(HPS hps);

// The units of a conversion question: one of them is always the base unit.
struct MetricRecord {
    LONG FromUnit;
    LONG ToUnit;
};

extern MetricRecord MetricLengthState;
extern MetricRecord MetricVolumeState;
extern MetricRecord MetricMassState;
// The amount to convert, one for the three kinds: each new question of any
// of them rewrites it.
extern double MetricAmount;

LONG DrawAreaCircle(HPS hps);
LONG DrawAreaParallelogram(HPS hps);
LONG DrawAreaRectangle(HPS hps);
LONG DrawAreaSquare(HPS hps);
LONG DrawAreaTriangle(HPS hps);

LONG DrawPerimeterCircle(HPS hps);
LONG DrawPerimeterParallelogram(HPS hps);
LONG DrawPerimeterRectangle(HPS hps);
LONG DrawPerimeterSquare(HPS hps);
LONG DrawPerimeterTriangle(HPS hps);

// The kept figures of the area and perimeter questions. Unit indexes
// LengthUnits; the circle takes its unit from Given (km for a diameter, hm
// for a radius). Rotation is in degrees. Rectangles and squares are drawn at
// two pixels per unit of length, the other figures at one.
struct CircleFigureRecord {
    LONG Given;  // 0: the diameter is given, 1: the radius
    LONG Radius;
    LONG Rotation;
};

struct RectangleFigureRecord {
    LONG Unit;
    LONG Length;
    LONG Rotation;  // 270 (a quarter turn) or 360 (upright)
    LONG Width;
};

struct SquareFigureRecord {
    LONG Unit;
    LONG Side;
    LONG Rotation;  // 180, 270 or 360
};

struct TriangleFigureRecord {
    LONG LeftRun;   // from the left corner to the foot of the height
    LONG RightRun;  // from the foot to the right corner
    LONG Height;
    LONG Unit;
};

struct ParallelogramFigureRecord {
    LONG Slant;    // how far the top is set to the right of the bottom
    LONG BaseRun;  // from the foot of the height to the bottom right corner
    LONG Height;
    LONG Unit;
};

extern CircleFigureRecord CircleAreaState;
extern ParallelogramFigureRecord ParallelogramAreaState;
extern RectangleFigureRecord RectangleAreaState;
extern SquareFigureRecord SquareAreaState;
extern TriangleFigureRecord TriangleAreaState;

extern CircleFigureRecord CirclePerimeterState;
extern ParallelogramFigureRecord ParallelogramPerimeterState;
extern RectangleFigureRecord RectanglePerimeterState;
extern SquareFigureRecord SquarePerimeterState;
extern TriangleFigureRecord TrianglePerimeterState;
