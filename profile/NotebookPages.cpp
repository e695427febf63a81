#include "profile/Notebook.h"
#include "profile/ProfilePages.h"

const NotebookPage NotebookPages[NotebookPageCount] = {
    {AreaSetupProc, "Page 1 of 1", "~Area", 200, 203, FALSE, BKA_MAJOR},
    {DateTimeProc, "Page 1 of 1", "~Date/Time", 300, 301, FALSE, BKA_MAJOR},
    {FractionSetupProc, "Page 1 of 8", "~Fraction", 500, 505, FALSE, BKA_MAJOR},
    {FractionAdditionProc, "Page 2 of 8", "+", 2100, 2102, FALSE, BKA_MINOR},
    {FractionSubtractionProc, "Page 3 of 8", "-", 2300, 2302, FALSE, BKA_MINOR},
    {FractionMultiplicationProc, "Page 4 of 8", "x", 2200, 2202, FALSE, BKA_MINOR},
    {FractionDivisionProc, "Page 5 of 8", "÷", 2400, 2402, FALSE, BKA_MINOR},
    {EquivalentProc, "Page 6 of 8", "S", 1900, 1902, FALSE, BKA_MINOR},
    {OfFractionsProc, "Page 7 of 8", "of", 2000, 2002, FALSE, BKA_MINOR},
    {FractionCompareProc, "Page 8 of 8", "C", 2500, 2502, FALSE, BKA_MINOR},
    {FactorsProc, "Page 1 of 1", "~Factors", 400, 402, FALSE, BKA_MAJOR},
    {nullptr, "Page 1 of 1", "~Formulas", 0, 0, TRUE, BKA_MAJOR},
    {AreaFormulas2DProc, "Page 1 of 4", "A 2D", 3200, 3201, FALSE, BKA_MINOR},
    {AreaFormulas3DProc, "Page 2 of 4", "A 3D", 3500, 3501, FALSE, BKA_MINOR},
    {PerimeterFormulasProc, "Page 3 of 4", "Peri", 3300, 3301, FALSE, BKA_MINOR},
    {VolumeFormulasProc, "Page 4 of 4", "Vol", 3400, 3404, FALSE, BKA_MINOR},
    {GeometrySetupProc, "Page 1 of 1", "~Geometry", 600, 604, FALSE, BKA_MAJOR},
    {IntegerSetupProc, "Page 1 of 7", "~Integer", 700, 703, FALSE, BKA_MAJOR},
    {IntegerAddProc, "Page 2 of 7", "+", 1500, 1502, FALSE, BKA_MINOR},
    {IntegerSubtractProc, "Page 3 of 7", "-", 1600, 1602, FALSE, BKA_MINOR},
    {IntegerMultiplyProc, "Page 4 of 7", "x", 1700, 1702, FALSE, BKA_MINOR},
    {IntegerDivideProc, "Page 5 of 7", "÷", 1800, 1802, FALSE, BKA_MINOR},
    {PowersProc, "Page 6 of 7", "P", 2900, 2901, FALSE, BKA_MINOR},
    {RootsProc, "Page 7 of 7", "R", 2800, 2801, FALSE, BKA_MINOR},
    {LogicProc, "Page 1 of 1", "~Logic", 800, 801, FALSE, BKA_MAJOR},
    {MetricSetupProc, "Page 1 of 1", "~Metric", 900, 901, FALSE, BKA_MAJOR},
    {PercentProc, "Page 1 of 1", "~Percent", 1000, 1002, FALSE, BKA_MAJOR},
    {PerimeterSetupProc, "Page 1 of 1", "P~erimeter", 1100, 1103, FALSE, BKA_MAJOR},
    {ZingersProc, "Page 1 of 1", "~Zingers", 1200, 1201, FALSE, BKA_MAJOR},
};

// What a screen reader calls the minor tabs, whose texts are signs and letters.
const PCSZ NotebookTabNames[NotebookPageCount] = {
    nullptr, nullptr, nullptr, "Addition", "Subtraction", "Multiplication", "Division", "Equivalent fractions",
    "Fractions of a number", "Comparison", nullptr, nullptr, "Area 2D", "Area 3D", "Perimeter", "Volume", nullptr,
    nullptr, "Addition", "Subtraction", "Multiplication", "Division", "Powers", "Roots", nullptr, nullptr, nullptr,
    nullptr, nullptr,
};
