/*
 * Holds the table that gives each kind number its topic and name, and the search that finds a
 * kind's row. The row index is shared: the report keeps its figures per kind under it, and ties
 * among the most missed kinds are settled by it, so moving a row changes the report's order.
 * History files hold the kind's number and names but no row index, and the reader goes by the
 * number; rows can therefore move or be renamed without making old lines unreadable, while a
 * changed number would cut its old records off.
 */
#include "platform/pmnls.h"
#include "progress/progress.h"

// The position of a topic is its number: KindName::Topic indexes this array, and so do the
// report's topic figures. A new topic needs ProgressTopicCount raised and a matching place in the
// enum below; with a count larger than the list, the remaining entries would be null pointers.
// FormatHistoryLine writes these texts into the file as they stand here.
const char* const ProgressTopics[ProgressTopicCount] = {
    NLS_TEXT("Progress", "Area"),
    NLS_TEXT("Progress", "Date/Time"),
    NLS_TEXT("Progress", "Fraction"),
    NLS_TEXT("Progress", "Factors"),
    NLS_TEXT("Progress", "Formulas"),
    NLS_TEXT("Progress", "Geometry"),
    NLS_TEXT("Progress", "Integer"),
    NLS_TEXT("Progress", "Logic"),
    NLS_TEXT("Progress", "Metric"),
    NLS_TEXT("Progress", "Percent"),
    NLS_TEXT("Progress", "Perimeter"),
    NLS_TEXT("Progress", "Zingers"),
};

namespace {

// Must keep the order of ProgressTopics, since nothing checks one against the other. Kind 501, for
// instance, has the topic Fractions, which is 2, and ProgressTopics[2] is "Fraction". The topic is
// also what tells rows of the same name apart, such as "Circles" under Area, Geometry and
// Perimeter.
enum : UCHAR { Area, DateTime, Fractions, Factors, Formulas, Geometry, Integers, Logic, Metric, Percent, Perimeter, Zingers };

}  // namespace

// In the order of the notebook's pages, so that the report reads as the
// notebook does.
const KindName KindNames[KindNameCount] = {
    {203, Area, NLS_TEXT("Progress", "Rectangles")},
    {204, Area, NLS_TEXT("Progress", "Squares")},
    {201, Area, NLS_TEXT("Progress", "Circles")},
    {205, Area, NLS_TEXT("Progress", "Triangles")},
    {202, Area, NLS_TEXT("Progress", "Parallelograms")},
    {301, DateTime, NLS_TEXT("Progress", "Level 1")},
    {302, DateTime, NLS_TEXT("Progress", "Level 2")},
    {501, Fractions, NLS_TEXT("Progress", "Addition")},
    {510, Fractions, NLS_TEXT("Progress", "Subtraction")},
    {507, Fractions, NLS_TEXT("Progress", "Multiplication")},
    {503, Fractions, NLS_TEXT("Progress", "Division")},
    {505, Fractions, NLS_TEXT("Progress", "Equivalent")},
    {509, Fractions, NLS_TEXT("Progress", "Fraction of a number")},
    {512, Fractions, NLS_TEXT("Progress", "Compare")},
    {402, Factors, NLS_TEXT("Progress", "Greatest Common Factor")},
    {404, Factors, NLS_TEXT("Progress", "Prime Factorization")},
    {403, Factors, NLS_TEXT("Progress", "Least Common Multiple")},
    {401, Factors, NLS_TEXT("Progress", "Factors")},
    {3201, Formulas, NLS_TEXT("Progress", "Area Rectangles")},
    {3202, Formulas, NLS_TEXT("Progress", "Area Squares")},
    {3203, Formulas, NLS_TEXT("Progress", "Area Circles")},
    {3204, Formulas, NLS_TEXT("Progress", "Area Triangles")},
    {3205, Formulas, NLS_TEXT("Progress", "Area Parallelograms")},
    {3501, Formulas, NLS_TEXT("Progress", "Surface Area of Cube")},
    {3502, Formulas, NLS_TEXT("Progress", "Surface Area Rectangular Prism")},
    {3503, Formulas, NLS_TEXT("Progress", "Surface Area Triangular Prism")},
    {3504, Formulas, NLS_TEXT("Progress", "Surface Area of Sphere")},
    {3505, Formulas, NLS_TEXT("Progress", "Surface Area of Cone")},
    {3506, Formulas, NLS_TEXT("Progress", "Surface Area of Cylinder")},
    {3301, Formulas, NLS_TEXT("Progress", "Perimeter Rectangles")},
    {3302, Formulas, NLS_TEXT("Progress", "Perimeter Squares")},
    {3303, Formulas, NLS_TEXT("Progress", "Perimeter Circles")},
    {3304, Formulas, NLS_TEXT("Progress", "Perimeter Triangles")},
    {3305, Formulas, NLS_TEXT("Progress", "Perimeter Parallelograms")},
    {3401, Formulas, NLS_TEXT("Progress", "Volume Spheres")},
    {3402, Formulas, NLS_TEXT("Progress", "Volume Cylinders")},
    {3403, Formulas, NLS_TEXT("Progress", "Volume Triangular Prism")},
    {3404, Formulas, NLS_TEXT("Progress", "Volume Rectangular Prisms")},
    {3405, Formulas, NLS_TEXT("Progress", "Volume Triangular Pyramid")},
    {3406, Formulas, NLS_TEXT("Progress", "Volume Rectangular Pyramid")},
    {3407, Formulas, NLS_TEXT("Progress", "Volume Square Pyramid")},
    {3408, Formulas, NLS_TEXT("Progress", "Volume Cone")},
    {604, Geometry, NLS_TEXT("Progress", "2D Shapes")},
    {602, Geometry, NLS_TEXT("Progress", "Basic Lines and Angles")},
    {601, Geometry, NLS_TEXT("Progress", "Advanced Lines and Angles")},
    {603, Geometry, NLS_TEXT("Progress", "Circles")},
    {703, Integers, NLS_TEXT("Progress", "Addition")},
    {706, Integers, NLS_TEXT("Progress", "Subtraction")},
    {705, Integers, NLS_TEXT("Progress", "Multiplication")},
    {704, Integers, NLS_TEXT("Progress", "Division")},
    {701, Integers, NLS_TEXT("Progress", "Powers")},
    {702, Integers, NLS_TEXT("Progress", "Roots")},
    {801, Logic, NLS_TEXT("Progress", "And")},
    {802, Logic, NLS_TEXT("Progress", "Or")},
    {901, Metric, NLS_TEXT("Progress", "Metric Length")},
    {903, Metric, NLS_TEXT("Progress", "Metric Mass")},
    {902, Metric, NLS_TEXT("Progress", "Metric Volume")},
    {1001, Percent, NLS_TEXT("Progress", "Decimals to percent")},
    {1002, Percent, NLS_TEXT("Progress", "Fractions to percent")},
    {1003, Percent, NLS_TEXT("Progress", "Percent of a number")},
    {1004, Percent, NLS_TEXT("Progress", "Percent to decimal")},
    {1005, Percent, NLS_TEXT("Progress", "Percent to fractions")},
    {1103, Perimeter, NLS_TEXT("Progress", "Rectangles")},
    {1104, Perimeter, NLS_TEXT("Progress", "Squares")},
    {1101, Perimeter, NLS_TEXT("Progress", "Circles")},
    {1105, Perimeter, NLS_TEXT("Progress", "Triangles")},
    {1102, Perimeter, NLS_TEXT("Progress", "Parallelograms")},
    {1201, Zingers, NLS_TEXT("Progress", "Zingers")},
};

// Searches from the top, as the rows are not sorted by number: 203 gives 0 and 1201 gives 67. The
// result also indexes ProgressReport::Kinds, so callers must test for a negative value first.
int KindNameIndex(SHORT kind)
{
    // KindNameCount must equal the number of rows filled in. Spare rows would be all zero, and
    // kind 0 would then be found with a null name.
    for (int i = 0; i < KindNameCount; i++) {
        if (KindNames[i].Kind == kind)
            return i;
    }
    return -1;
}
