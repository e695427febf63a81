#pragma once
// What every profile page shows and edits, written out page by page: the
// page's dialog, the control ids in load order, the profile field each one
// edits and the limits of each spin button.

#include <cstddef>
#include <string>
#include <vector>

#include "profile/StudentProfile.h"

struct ControlCase {
    USHORT id;
    size_t offset;  // of the field in the record
    bool spin;      // spin button (LONG field) or check box (USHORT field)
    LONG lower;
    LONG upper;
};

struct PageCase {
    const char* name;
    ULONG dialogId;
    const char* title;
    LONG cx, cy;       // dialog units
    ULONG helpPanel;
    bool centres;      // centres itself on its parent when loaded
    ULONG focusId;
    bool fastSpin;
    std::vector<ControlCase> controls;
};

#define BOX(id) ControlCase{id, offsetof(StudentProfileRecord, Flag##id), false, 0, 1}
#define OPTION(id, field) ControlCase{id, offsetof(StudentProfileRecord, field), false, 0, 1}
#define SPIN(id, field, lo, hi) ControlCase{id, offsetof(StudentProfileRecord, field), true, lo, hi}
#define FRACTION_ROW(prefix, letter, minId, maxId) \
    SPIN(minId, prefix##Min##letter, 1, 99), SPIN(maxId, prefix##Max##letter, 1, 99)
#define INTEGER_ROW(prefix, letter, minId, maxId) \
    SPIN(minId, prefix##Min##letter, -10000, 10000), SPIN(maxId, prefix##Max##letter, -10000, 10000)

inline const std::vector<PageCase>& AllPages()
{
    static const std::vector<PageCase> pages = {
        {"AreaSetup", 200, "Area Setup", 129, 125, 7001, true, 203, false,
         {BOX(203), BOX(204), BOX(201), BOX(205), BOX(202)}},
        {"DateTime", 300, "Date / Time", 142, 125, 7002, true, 301, false, {BOX(301), BOX(302)}},
        {"Factors", 400, "Factors", 157, 125, 7003, true, 402, false, {BOX(402), BOX(404), BOX(403), BOX(401)}},
        {"FractionSetup", 500, "Fraction Setup", 194, 125, 7009, true, 505, false,
         {BOX(505), OPTION(506, FracEqvImproper), BOX(501), OPTION(502, FracAddMixed), BOX(510),
          OPTION(511, FracSubMixed), BOX(509), BOX(512), BOX(507), OPTION(508, FracMulMixed), BOX(503),
          OPTION(504, FracDivMixed)}},
        {"GeometrySetup", 600, "Geometry Setup", 157, 125, 7011, true, 604, false,
         {BOX(604), BOX(602), BOX(601), BOX(603)}},
        {"IntegerSetup", 700, "Integer Setup", 149, 125, 7016, false, 703, false,
         {BOX(703), BOX(706), BOX(705), BOX(704), BOX(701), BOX(702)}},
        {"Logic", 800, "Logic", 150, 125, 7017, true, 801, false, {BOX(801), BOX(802)}},
        {"MetricSetup", 900, "Metric Setup", 136, 125, 7018, true, 901, false, {BOX(901), BOX(903), BOX(902)}},
        {"Percent", 1000, "Percent", 157, 125, 7020, true, 1002, false,
         {BOX(1002), BOX(1005), BOX(1001), BOX(1004), BOX(1003)}},
        {"PerimeterSetup", 1100, "Perimeter Setup", 142, 125, 7021, true, 1103, false,
         {BOX(1103), BOX(1104), BOX(1101), BOX(1105), BOX(1102)}},
        {"Zingers", 1200, "Zingers", 135, 125, 7022, true, 1201, false, {BOX(1201)}},
        {"AreaFormulas2D", 3200, "Area Formulas 2D", 135, 136, 7000, true, 3201, false,
         {BOX(3201), BOX(3202), BOX(3203), BOX(3204), BOX(3205)}},
        {"PerimeterFormulas", 3300, "Perimeter Formulas", 160, 125, 7000, true, 3301, false,
         {BOX(3301), BOX(3302), BOX(3303), BOX(3304), BOX(3305)}},
        {"VolumeFormulas", 3400, "Volume Formulas", 170, 125, 7000, true, 3404, false,
         {BOX(3404), BOX(3403), BOX(3402), BOX(3401), BOX(3405), BOX(3406), BOX(3407), BOX(3408)}},
        {"AreaFormulas3D", 3500, "Area Formulas 3D", 172, 136, 7000, true, 3501, false,
         {BOX(3501), BOX(3502), BOX(3503), BOX(3504), BOX(3505), BOX(3506)}},
        {"IntegerAdd", 1500, "Integer Add", 182, 125, 7012, false, 1502, true,
         {INTEGER_ROW(IntAdd, A, 1502, 1501), INTEGER_ROW(IntAdd, B, 1504, 1503)}},
        {"IntegerSubtract", 1600, "Integer Subtract", 180, 125, 7013, false, 1602, true,
         {INTEGER_ROW(IntSub, A, 1602, 1601), INTEGER_ROW(IntSub, B, 1604, 1603)}},
        {"IntegerMultiply", 1700, "Integer Multiply", 178, 125, 7015, false, 1702, true,
         {INTEGER_ROW(IntMul, A, 1702, 1701), INTEGER_ROW(IntMul, B, 1704, 1703)}},
        {"IntegerDivide", 1800, "Integer Divide", 196, 125, 7014, false, 1802, true,
         {INTEGER_ROW(IntDiv, A, 1802, 1801), INTEGER_ROW(IntDiv, B, 1804, 1803)}},
        {"Powers", 2900, "Powers", 177, 128, 7023, false, 2901, false,
         {SPIN(2901, PowersMinA, 0, 1000), SPIN(2902, PowersMaxA, 0, 1000), SPIN(2903, PowersMinX, 0, 10),
          SPIN(2904, PowersMaxX, 0, 10)}},
        {"Roots", 2800, "Roots", 187, 94, 7024, false, 2801, false,
         {SPIN(2801, RootsMinA, 0, 1000), SPIN(2802, RootsMaxA, 0, 1000), SPIN(2803, RootsMinX, 0, 10),
          SPIN(2804, RootsMaxX, 0, 10)}},
        {"Equivalent", 1900, "Equivalent", 155, 125, 7006, true, 1902, true,
         {FRACTION_ROW(FracEqv, A, 1902, 1901), FRACTION_ROW(FracEqv, B, 1904, 1903)}},
        {"OfFractions", 2000, "Of Fractions", 156, 125, 7008, true, 2002, true,
         {FRACTION_ROW(FracOf, A, 2002, 2001), FRACTION_ROW(FracOf, B, 2004, 2003),
          FRACTION_ROW(FracOf, C, 2006, 2005)}},
        {"FractionAddition", 2100, "Fraction Addition", 162, 125, 7004, true, 2102, true,
         {FRACTION_ROW(FracAdd, A, 2102, 2101), FRACTION_ROW(FracAdd, B, 2104, 2103),
          FRACTION_ROW(FracAdd, C, 2106, 2105), FRACTION_ROW(FracAdd, D, 2108, 2107)}},
        {"FractionMultiplication", 2200, "Fraction Multiplication", 160, 125, 7007, true, 2202, true,
         {FRACTION_ROW(FracMul, A, 2202, 2201), FRACTION_ROW(FracMul, B, 2204, 2203),
          FRACTION_ROW(FracMul, C, 2206, 2205), FRACTION_ROW(FracMul, D, 2208, 2207)}},
        {"FractionSubtraction", 2300, "Fraction Subtraction", 155, 125, 7010, true, 2302, true,
         {FRACTION_ROW(FracSub, A, 2302, 2301), FRACTION_ROW(FracSub, B, 2304, 2303),
          FRACTION_ROW(FracSub, C, 2306, 2305), FRACTION_ROW(FracSub, D, 2308, 2307)}},
        {"FractionDivision", 2400, "Fraction Division", 153, 125, 7005, true, 2402, true,
         {FRACTION_ROW(FracDiv, A, 2402, 2401), FRACTION_ROW(FracDiv, B, 2404, 2403),
          FRACTION_ROW(FracDiv, C, 2406, 2405), FRACTION_ROW(FracDiv, D, 2408, 2407)}},
        {"FractionCompare", 2500, "Fraction COMPARE", 159, 125, 7000, true, 2502, true,
         {FRACTION_ROW(FracCmp, A, 2502, 2501), FRACTION_ROW(FracCmp, B, 2504, 2503),
          FRACTION_ROW(FracCmp, C, 2506, 2505), FRACTION_ROW(FracCmp, D, 2508, 2507)}},
    };
    return pages;
}

#undef BOX
#undef OPTION
#undef SPIN
#undef FRACTION_ROW
#undef INTEGER_ROW
