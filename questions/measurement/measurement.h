#pragma once
// The measurement questions: their drawers, the unit tables and the state
// records tests may set.

#include "platform/pmtypes.h"

// One unit of a metric table: abbreviation and name zero-padded.
struct UnitEntry {
    CHAR Abbreviation[4];
    CHAR Name[16];
    double Factor;  // the size of the unit in base units
};

// Every table runs from the largest unit to the smallest, seven entries with
// the base unit (metre, gram, litre) in the middle.
constexpr LONG UnitCount = 7;
constexpr LONG BaseUnit = 3;

extern const UnitEntry LengthUnits[UnitCount];
extern const UnitEntry MassUnits[UnitCount];
extern const UnitEntry VolumeUnits[UnitCount];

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
