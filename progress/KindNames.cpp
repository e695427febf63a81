#include "progress/progress.h"

const char* const ProgressTopics[ProgressTopicCount] = {
    "Area", "Date/Time", "Fraction", "Factors", "Formulas", "Geometry",
    "Integer", "Logic", "Metric", "Percent", "Perimeter", "Zingers",
};

namespace {

enum : UCHAR { Area, DateTime, Fractions, Factors, Formulas, Geometry, Integers, Logic, Metric, Percent, Perimeter, Zingers };

}  // namespace

// In the order of the notebook's pages, so that the report reads as the
// notebook does.
const KindName KindNames[KindNameCount] = {
    {203, Area, "Rectangles"},
    {204, Area, "Squares"},
    {201, Area, "Circles"},
    {205, Area, "Triangles"},
    {202, Area, "Parallelograms"},
    {301, DateTime, "Level 1"},
    {302, DateTime, "Level 2"},
    {501, Fractions, "Addition"},
    {510, Fractions, "Subtraction"},
    {507, Fractions, "Multiplication"},
    {503, Fractions, "Division"},
    {505, Fractions, "Equivalent"},
    {509, Fractions, "Fraction of a number"},
    {512, Fractions, "Compare"},
    {402, Factors, "Greatest Common Factor"},
    {404, Factors, "Prime Factorization"},
    {403, Factors, "Least Common Multiple"},
    {401, Factors, "Factors"},
    {3201, Formulas, "Area Rectangles"},
    {3202, Formulas, "Area Squares"},
    {3203, Formulas, "Area Circles"},
    {3204, Formulas, "Area Triangles"},
    {3205, Formulas, "Area Parallelograms"},
    {3501, Formulas, "Surface Area of Cube"},
    {3502, Formulas, "Surface Area Rectangular Prism"},
    {3503, Formulas, "Surface Area Triangular Prism"},
    {3504, Formulas, "Surface Area of Sphere"},
    {3505, Formulas, "Surface Area of Cone"},
    {3506, Formulas, "Surface Area of Cylinder"},
    {3301, Formulas, "Perimeter Rectangles"},
    {3302, Formulas, "Perimeter Squares"},
    {3303, Formulas, "Perimeter Circles"},
    {3304, Formulas, "Perimeter Triangles"},
    {3305, Formulas, "Perimeter Parallelograms"},
    {3401, Formulas, "Volume Spheres"},
    {3402, Formulas, "Volume Cylinders"},
    {3403, Formulas, "Volume Triangular Prism"},
    {3404, Formulas, "Volume Rectangular Prisms"},
    {3405, Formulas, "Volume Triangular Pyramid"},
    {3406, Formulas, "Volume Rectangular Pyramid"},
    {3407, Formulas, "Volume Square Pyramid"},
    {3408, Formulas, "Volume Cone"},
    {604, Geometry, "2D Shapes"},
    {602, Geometry, "Basic Lines and Angles"},
    {601, Geometry, "Advanced Lines and Angles"},
    {603, Geometry, "Circles"},
    {703, Integers, "Addition"},
    {706, Integers, "Subtraction"},
    {705, Integers, "Multiplication"},
    {704, Integers, "Division"},
    {701, Integers, "Powers"},
    {702, Integers, "Roots"},
    {801, Logic, "And"},
    {802, Logic, "Or"},
    {901, Metric, "Metric Length"},
    {903, Metric, "Metric Mass"},
    {902, Metric, "Metric Volume"},
    {1001, Percent, "Decimals to percent"},
    {1002, Percent, "Fractions to percent"},
    {1003, Percent, "Percent of a number"},
    {1004, Percent, "Percent to decimal"},
    {1005, Percent, "Percent to fractions"},
    {1103, Perimeter, "Rectangles"},
    {1104, Perimeter, "Squares"},
    {1101, Perimeter, "Circles"},
    {1105, Perimeter, "Triangles"},
    {1102, Perimeter, "Parallelograms"},
    {1201, Zingers, "Zingers"},
};

int KindNameIndex(SHORT kind)
{
    for (int i = 0; i < KindNameCount; i++) {
        if (KindNames[i].Kind == kind)
            return i;
    }
    return -1;
}
