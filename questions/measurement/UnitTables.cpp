#include "questions/measurement/measurement.h"

// The names are singular and used as they stand; answers that need a plural
// append "s".
constexpr UnitEntry LengthUnits[UnitCount] = {
    {"km", "kilometer", 1000}, {"hm", "hectometer", 100}, {"dam", "decameter", 10}, {"m", "meter", 1},
    {"dm", "decimeter", 0.1},  {"cm", "centimeter", 0.01}, {"mm", "milimeter", 0.001},
};

constexpr UnitEntry MassUnits[UnitCount] = {
    {"kg", "kilogram", 1000}, {"hg", "hectogram", 100}, {"dag", "decagram", 10}, {"g", "gram", 1},
    {"dg", "decigram", 0.1},  {"cg", "centigram", 0.01}, {"mg", "miligram", 0.001},
};

constexpr UnitEntry VolumeUnits[UnitCount] = {
    {"kL", "kiloLiter", 1000}, {"hL", "hectoLiter", 100}, {"daL", "decaLiter", 10}, {"L", "Liter", 1},
    {"dL", "deciLiter", 0.1},  {"cL", "centiLiter", 0.01}, {"mL", "miliLiter", 0.001},
};
