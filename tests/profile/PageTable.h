/*
 * Describes the pages as data, so that one test body can run over many of them. The macros turn
 * each control into a ControlCase, with the field's offset worked out by the compiler; AllPages
 * builds the table once, and PagesWhere copies out the rows a predicate accepts. The offsets are
 * later applied to the global StudentProfile, so a wrong field name or kind here makes a test read
 * or write the wrong bytes. The table has 28 rows, one for each nonzero entry of NotebookOrder,
 * but in a different order.
 */
#pragma once
// What every profile page shows and edits, written out page by page: the
// page's dialog, the control ids in load order, the profile field each one
// edits and the limits of each spin button.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "profile/StudentProfile.h"

// Ties one control to one field of the record. The spin flag decides both which messages reach the
// control and how many bytes of the field are copied, so it must agree with the field's type.
struct ControlCase {
    USHORT id;
    size_t offset;  // of the field in the record
    bool spin;      // spin button (LONG field) or check box (USHORT field)
    // Both limits are inclusive; check boxes carry 0 and 1.
    LONG lower;
    LONG upper;
    const char* label;  // the check box's text, or the spin button's label
};

// One row of the table, filled by position, so a new member has to be added to every row at the
// same place.
struct PageCase {
    const char* name;
    ULONG dialogId;
    const char* title;
    LONG cx, cy;       // dialog units
    // Not unique: the four formula pages and Fraction COMPARE share 7000, while every other page
    // has a number of its own.
    ULONG helpPanel;
    // False for the integer pages, Powers and Roots; true for the rest.
    bool centres;      // centres itself on its parent when loaded
    // In every row this is the id of the first entry in controls, so reordering a list means
    // looking at this value too.
    ULONG focusId;
    // Not the same as having spin buttons: Powers and Roots have them and are false here, while
    // the integer and fraction range pages are true.
    bool fastSpin;
    // Must hold at least one entry, because IsRangePage looks at the first without checking.
    std::vector<ControlCase> controls;
    // Empty on the check box pages, filled on every page with spin buttons.
    std::vector<std::string> formula;  // the formula label's lines or parts
};

// For a check box whose field is named after its id: BOX(203, "Rectangles") takes the offset of
// Flag203. The id is pasted into the name, so it has to be written as a plain number, not as a
// constant.
#define BOX(id, label) ControlCase{id, offsetof(StudentProfileRecord, Flag##id), false, 0, 1, label}
// For a check box whose field has a name of its own, such as 506 with FracEqvImproper. The field
// is still read and written as a USHORT.
#define OPTION(id, field, label) ControlCase{id, offsetof(StudentProfileRecord, field), false, 0, 1, label}
// The field must be a LONG, since the fixture copies that many bytes for every spin button.
#define SPIN(id, field, lo, hi, label) ControlCase{id, offsetof(StudentProfileRecord, field), true, lo, hi, label}
// Makes two entries, minimum before maximum, even though the maximum has the lower id.
// FRACTION_ROW(FracAdd, C, "c", 2106, 2105) gives 2106 with FracAddMinC and "Min c", then 2105
// with FracAddMaxC and "Max c". The name must be a string literal, because it is joined to "Min "
// and "Max " by the compiler.
#define FRACTION_ROW(prefix, letter, name, minId, maxId) \
    SPIN(minId, prefix##Min##letter, 1, 99, "Min " name), SPIN(maxId, prefix##Max##letter, 1, 99, "Max " name)
// Built like FRACTION_ROW, but the limits run from -10000 to 10000, so negative values have to
// survive the trip through the control.
#define INTEGER_ROW(prefix, letter, name, minId, maxId)                       \
    SPIN(minId, prefix##Min##letter, -10000, 10000, "Min " name),             \
        SPIN(maxId, prefix##Max##letter, -10000, 10000, "Max " name)

// The table is built on the first call and then shared by every source file that includes this
// header. Being local to the function, it is also ready for other static initialisers, whatever
// order they run in.
inline const std::vector<PageCase>& AllPages()
{
    // Control lists keep the load order, which is not the order of the ids: Volume Formulas starts
    // with 3404, 3403, 3402. Do not sort them.
    static const std::vector<PageCase> pages = {
        {"AreaSetup", 200, "Area Setup", 129, 125, 7001, true, 203, false,
         {BOX(203, "Rectangles"), BOX(204, "Squares"), BOX(201, "Circles"), BOX(205, "Triangles"),
          BOX(202, "Parallelograms")},
         {}},
        {"DateTime", 300, "Date / Time", 142, 125, 7002, true, 301, false,
         {BOX(301, "Level 1"), BOX(302, "Level 2")}, {}},
        {"Factors", 400, "Factors", 157, 125, 7003, true, 402, false,
         {BOX(402, "Greatest Common Factor"), BOX(404, "Prime Factorization"), BOX(403, "Least Common Multiple"),
          BOX(401, "Factors")},
         {}},
        {"FractionSetup", 500, "Fraction Setup", 194, 125, 7009, true, 505, false,
         {BOX(505, "Equivalent"), OPTION(506, FracEqvImproper, "Improper"), BOX(501, "Addition"),
          OPTION(502, FracAddMixed, "Mixed"), BOX(510, "Subtraction"), OPTION(511, FracSubMixed, "Mixed"),
          BOX(509, "\"OF\""), BOX(512, "Compare"), BOX(507, "Multiplication"), OPTION(508, FracMulMixed, "Mixed"),
          BOX(503, "Division"), OPTION(504, FracDivMixed, "Mixed")},
         {}},
        {"GeometrySetup", 600, "Geometry Setup", 157, 125, 7011, true, 604, false,
         {BOX(604, "2D Shapes"), BOX(602, "Basic Lines and Angles"), BOX(601, "Advanced Lines and Angles"),
          BOX(603, "Circles")},
         {}},
        {"IntegerSetup", 700, "Integer Setup", 149, 125, 7016, false, 703, false,
         {BOX(703, "Addition"), BOX(706, "Subtraction"), BOX(705, "Multiplication"), BOX(704, "Division"),
          BOX(701, "Powers"), BOX(702, "Roots")},
         {}},
        {"Logic", 800, "Logic", 150, 125, 7017, true, 801, false, {BOX(801, "And"), BOX(802, "Or")}, {}},
        {"MetricSetup", 900, "Metric Setup", 136, 125, 7018, true, 901, false,
         {BOX(901, "Metric Length"), BOX(903, "Metric Mass"), BOX(902, "Metric Volume")}, {}},
        {"Percent", 1000, "Percent", 157, 125, 7020, true, 1002, false,
         {BOX(1002, "Fractions to percent"), BOX(1005, "Percent to fractions"), BOX(1001, "Decimals to percent"),
          BOX(1004, "Percent to decimal"), BOX(1003, "Percent of a number")},
         {}},
        {"PerimeterSetup", 1100, "Perimeter Setup", 142, 125, 7021, true, 1103, false,
         {BOX(1103, "Rectangles"), BOX(1104, "Squares"), BOX(1101, "Circles"), BOX(1105, "Triangles"),
          BOX(1102, "Parallelograms")},
         {}},
        {"Zingers", 1200, "Zingers", 135, 125, 7022, true, 1201, false, {BOX(1201, "Zingers")}, {}},
        {"AreaFormulas2D", 3200, "Area Formulas 2D", 135, 136, 7000, true, 3201, false,
         {BOX(3201, "Area Rectangles"), BOX(3202, "Area Squares"), BOX(3203, "Area Circles"),
          BOX(3204, "Area Triangles"), BOX(3205, "Area Parallelograms")},
         {}},
        {"PerimeterFormulas", 3300, "Perimeter Formulas", 160, 125, 7000, true, 3301, false,
         {BOX(3301, "Perimeter Rectangles"), BOX(3302, "Perimeter Squares"), BOX(3303, "Perimeter Circles"),
          BOX(3304, "Perimeter Triangles"), BOX(3305, "Perimeter Parallelograms")},
         {}},
        {"VolumeFormulas", 3400, "Volume Formulas", 170, 125, 7000, true, 3404, false,
         {BOX(3404, "Volume Rectangular Prisms"), BOX(3403, "Volume Triangular Prism"),
          BOX(3402, "Volume Cylinders"), BOX(3401, "Volume Spheres"), BOX(3405, "Volume Triangular Pyramid"),
          BOX(3406, "Volume Rectangular Pyramid"), BOX(3407, "Volume Square Pyramid"), BOX(3408, "Volume Cone")},
         {}},
        {"AreaFormulas3D", 3500, "Area Formulas 3D", 172, 136, 7000, true, 3501, false,
         {BOX(3501, "Surface Area of Cube"), BOX(3502, "Surface Area Rectangular Prism"),
          BOX(3503, "Surface Area Triangular Prism"), BOX(3504, "Surface Area of Sphere"),
          BOX(3505, "Surface Area of Cone"), BOX(3506, "Surface Area of Cylinder")},
         {}},
        {"IntegerAdd", 1500, "Integer Add", 182, 125, 7012, false, 1502, true,
         {INTEGER_ROW(IntAdd, A, "a", 1502, 1501), INTEGER_ROW(IntAdd, B, "b", 1504, 1503)}, {"a + b ="}},
        {"IntegerSubtract", 1600, "Integer Subtract", 180, 125, 7013, false, 1602, true,
         {INTEGER_ROW(IntSub, A, "a", 1602, 1601), INTEGER_ROW(IntSub, B, "b", 1604, 1603)}, {"a - b ="}},
        {"IntegerMultiply", 1700, "Integer Multiply", 178, 125, 7015, false, 1702, true,
         {INTEGER_ROW(IntMul, A, "a", 1702, 1701), INTEGER_ROW(IntMul, B, "b", 1704, 1703)}, {"a x b ="}},
        {"IntegerDivide", 1800, "Integer Divide", 196, 125, 7014, false, 1802, true,
         {INTEGER_ROW(IntDiv, A, "a", 1802, 1801), INTEGER_ROW(IntDiv, B, "b", 1804, 1803)}, {"a ÷ b ="}},
        {"Powers", 2900, "Powers", 177, 128, 7023, false, 2901, false,
         {SPIN(2901, PowersMinA, 0, 1000, "Min a"), SPIN(2902, PowersMaxA, 0, 1000, "Max a"),
          SPIN(2903, PowersMinX, 0, 10, "Min x"), SPIN(2904, PowersMaxX, 0, 10, "Max x")},
         {"a", "x"}},
        {"Roots", 2800, "Roots", 187, 94, 7024, false, 2801, false,
         {SPIN(2801, RootsMinA, 0, 1000, "Min a"), SPIN(2802, RootsMaxA, 0, 1000, "Max a"),
          SPIN(2803, RootsMinX, 0, 10, "Min x"), SPIN(2804, RootsMaxX, 0, 10, "Max x")},
         {"√a", "x"}},
        {"Equivalent", 1900, "Equivalent", 155, 125, 7006, true, 1902, true,
         {FRACTION_ROW(FracEqv, A, "a", 1902, 1901), FRACTION_ROW(FracEqv, B, "b", 1904, 1903)},
         {"a", "-  =", "b"}},
        {"OfFractions", 2000, "Of Fractions", 156, 125, 7008, true, 2002, true,
         {FRACTION_ROW(FracOf, A, "a", 2002, 2001), FRACTION_ROW(FracOf, B, "b", 2004, 2003),
          FRACTION_ROW(FracOf, C, "c", 2006, 2005)},
         {"a", "-  of c =", "b"}},
        {"FractionAddition", 2100, "Fraction Addition", 162, 125, 7004, true, 2102, true,
         {FRACTION_ROW(FracAdd, A, "a", 2102, 2101), FRACTION_ROW(FracAdd, B, "b", 2104, 2103),
          FRACTION_ROW(FracAdd, C, "c", 2106, 2105), FRACTION_ROW(FracAdd, D, "d", 2108, 2107)},
         {"a   c", "- + - =", "b   d"}},
        {"FractionMultiplication", 2200, "Fraction Multiplication", 160, 125, 7007, true, 2202, true,
         {FRACTION_ROW(FracMul, A, "a", 2202, 2201), FRACTION_ROW(FracMul, B, "b", 2204, 2203),
          FRACTION_ROW(FracMul, C, "c", 2206, 2205), FRACTION_ROW(FracMul, D, "d", 2208, 2207)},
         {"a   c", "- x - =", "b   d"}},
        {"FractionSubtraction", 2300, "Fraction Subtraction", 155, 125, 7010, true, 2302, true,
         {FRACTION_ROW(FracSub, A, "a", 2302, 2301), FRACTION_ROW(FracSub, B, "b", 2304, 2303),
          FRACTION_ROW(FracSub, C, "c", 2306, 2305), FRACTION_ROW(FracSub, D, "d", 2308, 2307)},
         {"a   c", "- - - =", "b   d"}},
        {"FractionDivision", 2400, "Fraction Division", 153, 125, 7005, true, 2402, true,
         {FRACTION_ROW(FracDiv, A, "a", 2402, 2401), FRACTION_ROW(FracDiv, B, "b", 2404, 2403),
          FRACTION_ROW(FracDiv, C, "c", 2406, 2405), FRACTION_ROW(FracDiv, D, "d", 2408, 2407)},
         {"a   c", "- ÷ - =", "b   d"}},
        {"FractionCompare", 2500, "Fraction COMPARE", 159, 125, 7000, true, 2502, true,
         {FRACTION_ROW(FracCmp, A, "a", 2502, 2501), FRACTION_ROW(FracCmp, B, "b", 2504, 2503),
          FRACTION_ROW(FracCmp, C, "c", 2506, 2505), FRACTION_ROW(FracCmp, D, "d", 2508, 2507)},
         {"a   c", "- ? -", "b   d"}},
    };
    return pages;
}

// Tests name a page by its name rather than by its bytes.
inline void PrintTo(const PageCase& page, std::ostream* os) { *os << page.name; }

// Returns copies in table order, or an empty vector when nothing matches. The predicate is a plain
// function pointer, so a lambda passed here cannot capture anything.
inline std::vector<PageCase> PagesWhere(bool (*keep)(const PageCase&))
{
    std::vector<PageCase> kept;
    for (const PageCase& page : AllPages()) {
        if (keep(page)) {
            kept.push_back(page);
        }
    }
    return kept;
}

// The first control is enough to tell, because no page mixes spin buttons with check boxes. A page
// that did would be sorted by its first entry alone, here and in IsOneColumnPage.
inline bool IsRangePage(const PageCase& page) { return page.controls.front().spin; }
// Every check-box page but Fraction Setup, whose boxes stand in two framed columns.
inline bool IsOneColumnPage(const PageCase& page) { return !IsRangePage(page) && page.dialogId != 500; }

#undef BOX
#undef OPTION
#undef SPIN
#undef FRACTION_ROW
#undef INTEGER_ROW
