#pragma once
// Comparison and printing of Fraction records for the fraction tests.

#include <ostream>

#include "questions/number/Fraction.h"

static inline bool operator==(const Fraction& a, const Fraction& b)
{
    return a.whole == b.whole && a.numerator == b.numerator && a.denominator == b.denominator;
}

static inline std::ostream& operator<<(std::ostream& os, const Fraction& f)
{
    return os << f.whole << " " << f.numerator << "/" << f.denominator;
}
