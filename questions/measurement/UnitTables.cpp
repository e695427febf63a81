#include "questions/measurement/measurement.h"

// The names are looked up in the context "Units" where shown. An area is
// said as one whole phrase per unit, since a language may join "square" and
// the unit into one word.
constexpr UnitEntry LengthUnits[UnitCount] = {
    {NLS_TEXT("Units", "km"), NLS_TEXT("Units", "kilometer"), 1000, NLS_TEXT("Units", "kilometers"),
     NLS_TEXT("Units", "%s square kilometers")},
    {NLS_TEXT("Units", "hm"), NLS_TEXT("Units", "hectometer"), 100, NLS_TEXT("Units", "hectometers"),
     NLS_TEXT("Units", "%s square hectometers")},
    {NLS_TEXT("Units", "dam"), NLS_TEXT("Units", "decameter"), 10, NLS_TEXT("Units", "decameters"),
     NLS_TEXT("Units", "%s square decameters")},
    {NLS_TEXT("Units", "m"), NLS_TEXT("Units", "meter"), 1, NLS_TEXT("Units", "meters"),
     NLS_TEXT("Units", "%s square meters")},
    {NLS_TEXT("Units", "dm"), NLS_TEXT("Units", "decimeter"), 0.1, NLS_TEXT("Units", "decimeters"),
     NLS_TEXT("Units", "%s square decimeters")},
    {NLS_TEXT("Units", "cm"), NLS_TEXT("Units", "centimeter"), 0.01, NLS_TEXT("Units", "centimeters"),
     NLS_TEXT("Units", "%s square centimeters")},
    //: The English table spells it with one "l"; write the unit as your schools do.
    {NLS_TEXT("Units", "mm"), NLS_TEXT("Units", "milimeter"), 0.001, NLS_TEXT("Units", "milimeters"),
     NLS_TEXT("Units", "%s square milimeters")},
};

// Masses and volumes are never squared.
constexpr UnitEntry MassUnits[UnitCount] = {
    {NLS_TEXT("Units", "kg"), NLS_TEXT("Units", "kilogram"), 1000, NLS_TEXT("Units", "kilograms"), nullptr},
    {NLS_TEXT("Units", "hg"), NLS_TEXT("Units", "hectogram"), 100, NLS_TEXT("Units", "hectograms"), nullptr},
    {NLS_TEXT("Units", "dag"), NLS_TEXT("Units", "decagram"), 10, NLS_TEXT("Units", "decagrams"), nullptr},
    {NLS_TEXT("Units", "g"), NLS_TEXT("Units", "gram"), 1, NLS_TEXT("Units", "grams"), nullptr},
    {NLS_TEXT("Units", "dg"), NLS_TEXT("Units", "decigram"), 0.1, NLS_TEXT("Units", "decigrams"), nullptr},
    {NLS_TEXT("Units", "cg"), NLS_TEXT("Units", "centigram"), 0.01, NLS_TEXT("Units", "centigrams"), nullptr},
    {NLS_TEXT("Units", "mg"), NLS_TEXT("Units", "miligram"), 0.001, NLS_TEXT("Units", "miligrams"), nullptr},
};

constexpr UnitEntry VolumeUnits[UnitCount] = {
    {NLS_TEXT("Units", "kL"), NLS_TEXT("Units", "kiloLiter"), 1000, NLS_TEXT("Units", "kiloLiters"), nullptr},
    {NLS_TEXT("Units", "hL"), NLS_TEXT("Units", "hectoLiter"), 100, NLS_TEXT("Units", "hectoLiters"), nullptr},
    {NLS_TEXT("Units", "daL"), NLS_TEXT("Units", "decaLiter"), 10, NLS_TEXT("Units", "decaLiters"), nullptr},
    {NLS_TEXT("Units", "L"), NLS_TEXT("Units", "Liter"), 1, NLS_TEXT("Units", "Liters"), nullptr},
    {NLS_TEXT("Units", "dL"), NLS_TEXT("Units", "deciLiter"), 0.1, NLS_TEXT("Units", "deciLiters"), nullptr},
    {NLS_TEXT("Units", "cL"), NLS_TEXT("Units", "centiLiter"), 0.01, NLS_TEXT("Units", "centiLiters"), nullptr},
    {NLS_TEXT("Units", "mL"), NLS_TEXT("Units", "miliLiter"), 0.001, NLS_TEXT("Units", "miliLiters"), nullptr},
};
