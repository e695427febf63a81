/*
 * Describes the 29 notebook entries in two tables that share one index. InsertPage reads both with
 * the same number and appends each page at the end, so the order of the rows is the order of the
 * tabs. For example, index 7 is the tab "S", and slot 7 of the names holds "Equivalent fractions".
 * A row added, removed or moved in one table needs the same change in the other, and
 * NotebookPageCount must follow: with too few rows the compiler fills the rest with nulls and
 * zeros without an error, while too many do not compile.
 */
#include "profile/Notebook.h"
#include "profile/ProfilePages.h"

// Minor rows follow the major row they belong to. The "Page n of m" texts are plain literals, so a
// new minor tab means editing the whole group: Fraction counts itself as 1 of 8 with seven minors
// after it. Formulas differs: it has no dialog of its own, says 1 of 1, and its four minors count
// 1 to 4. The dialog id equals the id in the matching ProfilePage, and the focus id is the first
// control listed for that page in ProfilePages.cpp, such as 203 for Area, so changing either there
// means changing it here.
const NotebookPage NotebookPages[NotebookPageCount] = {
    {AreaSetupProc, NLS_TEXT("Notebook", "Page 1 of 1"), NLS_TEXT("Notebook", "~Area"), 200, 203, FALSE, BKA_MAJOR},
    {DateTimeProc, NLS_TEXT("Notebook", "Page 1 of 1"), NLS_TEXT("Notebook", "~Date/Time"), 300, 301, FALSE, BKA_MAJOR},
    {FractionSetupProc, NLS_TEXT("Notebook", "Page 1 of 8"), NLS_TEXT("Notebook", "~Fraction"), 500, 505, FALSE, BKA_MAJOR},
    {FractionAdditionProc, NLS_TEXT("Notebook", "Page 2 of 8"), "+", 2100, 2102, FALSE, BKA_MINOR},
    {FractionSubtractionProc, NLS_TEXT("Notebook", "Page 3 of 8"), "-", 2300, 2302, FALSE, BKA_MINOR},
    {FractionMultiplicationProc, NLS_TEXT("Notebook", "Page 4 of 8"), "x", 2200, 2202, FALSE, BKA_MINOR},
    {FractionDivisionProc, NLS_TEXT("Notebook", "Page 5 of 8"), "÷", 2400, 2402, FALSE, BKA_MINOR},
    {EquivalentProc, NLS_TEXT("Notebook", "Page 6 of 8"), NLS_TEXT("Notebook", "S"), 1900, 1902, FALSE, BKA_MINOR},
    {OfFractionsProc, NLS_TEXT("Notebook", "Page 7 of 8"), NLS_TEXT("Notebook", "of"), 2000, 2002, FALSE, BKA_MINOR},
    {FractionCompareProc, NLS_TEXT("Notebook", "Page 8 of 8"), NLS_TEXT("Notebook", "C"), 2500, 2502, FALSE, BKA_MINOR},
    {FactorsProc, NLS_TEXT("Notebook", "Page 1 of 1"), NLS_TEXT("Notebook", "~Factors"), 400, 402, FALSE, BKA_MAJOR},
    {nullptr, NLS_TEXT("Notebook", "Page 1 of 1"), NLS_TEXT("Notebook", "~Formulas"), 0, 0, TRUE, BKA_MAJOR},
    {AreaFormulas2DProc, NLS_TEXT("Notebook", "Page 1 of 4"), NLS_TEXT("Notebook", "A 2D"), 3200, 3201, FALSE, BKA_MINOR},
    {AreaFormulas3DProc, NLS_TEXT("Notebook", "Page 2 of 4"), NLS_TEXT("Notebook", "A 3D"), 3500, 3501, FALSE, BKA_MINOR},
    {PerimeterFormulasProc, NLS_TEXT("Notebook", "Page 3 of 4"), NLS_TEXT("Notebook", "Peri"), 3300, 3301, FALSE, BKA_MINOR},
    {VolumeFormulasProc, NLS_TEXT("Notebook", "Page 4 of 4"), NLS_TEXT("Notebook", "Vol"), 3400, 3404, FALSE, BKA_MINOR},
    {GeometrySetupProc, NLS_TEXT("Notebook", "Page 1 of 1"), NLS_TEXT("Notebook", "~Geometry"), 600, 604, FALSE, BKA_MAJOR},
    {IntegerSetupProc, NLS_TEXT("Notebook", "Page 1 of 7"), NLS_TEXT("Notebook", "~Integer"), 700, 703, FALSE, BKA_MAJOR},
    {IntegerAddProc, NLS_TEXT("Notebook", "Page 2 of 7"), "+", 1500, 1502, FALSE, BKA_MINOR},
    {IntegerSubtractProc, NLS_TEXT("Notebook", "Page 3 of 7"), "-", 1600, 1602, FALSE, BKA_MINOR},
    {IntegerMultiplyProc, NLS_TEXT("Notebook", "Page 4 of 7"), "x", 1700, 1702, FALSE, BKA_MINOR},
    {IntegerDivideProc, NLS_TEXT("Notebook", "Page 5 of 7"), "÷", 1800, 1802, FALSE, BKA_MINOR},
    {PowersProc, NLS_TEXT("Notebook", "Page 6 of 7"), NLS_TEXT("Notebook", "P"), 2900, 2901, FALSE, BKA_MINOR},
    {RootsProc, NLS_TEXT("Notebook", "Page 7 of 7"), NLS_TEXT("Notebook", "R"), 2800, 2801, FALSE, BKA_MINOR},
    {LogicProc, NLS_TEXT("Notebook", "Page 1 of 1"), NLS_TEXT("Notebook", "~Logic"), 800, 801, FALSE, BKA_MAJOR},
    {MetricSetupProc, NLS_TEXT("Notebook", "Page 1 of 1"), NLS_TEXT("Notebook", "~Metric"), 900, 901, FALSE, BKA_MAJOR},
    {PercentProc, NLS_TEXT("Notebook", "Page 1 of 1"), NLS_TEXT("Notebook", "~Percent"), 1000, 1002, FALSE, BKA_MAJOR},
    {PerimeterSetupProc, NLS_TEXT("Notebook", "Page 1 of 1"), NLS_TEXT("Notebook", "P~erimeter"), 1100, 1103, FALSE, BKA_MAJOR},
    {ZingersProc, NLS_TEXT("Notebook", "Page 1 of 1"), NLS_TEXT("Notebook", "~Zingers"), 1200, 1201, FALSE, BKA_MAJOR},
};

// What a screen reader calls the minor tabs, whose texts are signs and letters.
const PCSZ NotebookTabNames[NotebookPageCount] = {
    nullptr, nullptr, nullptr,
    NLS_TEXT("Notebook", "Addition"), NLS_TEXT("Notebook", "Subtraction"), NLS_TEXT("Notebook", "Multiplication"),
    NLS_TEXT("Notebook", "Division"), NLS_TEXT("Notebook", "Equivalent fractions"), NLS_TEXT("Notebook", "Fractions of a number"),
    NLS_TEXT("Notebook", "Comparison"), nullptr, nullptr,
    NLS_TEXT("Notebook", "Area 2D"), NLS_TEXT("Notebook", "Area 3D"), NLS_TEXT("Notebook", "Perimeter"),
    NLS_TEXT("Notebook", "Volume"), nullptr, nullptr,
    NLS_TEXT("Notebook", "Addition"), NLS_TEXT("Notebook", "Subtraction"), NLS_TEXT("Notebook", "Multiplication"),
    NLS_TEXT("Notebook", "Division"), NLS_TEXT("Notebook", "Powers"), NLS_TEXT("Notebook", "Roots"),
    nullptr, nullptr, nullptr,
    nullptr, nullptr,
};
