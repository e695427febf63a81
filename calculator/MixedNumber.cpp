/*
 * Carries a minus between stored fractions, where whole part and numerator share it, and numbers
 * shown or typed, where it stands once in front; common factors are not cancelled.
 */
#include "calculator/MixedNumber.h"

#include <cstdint>
#include <limits>

namespace {

bool Fits(int64_t v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

}  // namespace

bool MixedNumberForm(const Fraction& value, Fraction& form)
{
    // No step overflows 64 bits: |whole x denominator| stays below 2^62.
    int64_t denominator = value.denominator;
    int64_t numerator = int64_t{value.whole} * denominator + value.numerator;
    if (denominator == 0)
        return false;
    // Moves the minus up, so 3/-4 becomes -3/4 and the division below works on positive values.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    if (numerator == 0) {
        form = {0, 0, 1};
        return true;
    }
    const int64_t magnitude = numerator < 0 ? -numerator : numerator;
    // For -5/4 this gives whole 1 and rest 1, and the sign then makes {-1, -1, 4}.
    const int64_t whole = magnitude / denominator;
    const int64_t rest = magnitude % denominator;
    const int64_t sign = numerator < 0 ? -1 : 1;
    // The rest needs no check, being smaller than the denominator.
    if (!Fits(whole) || !Fits(denominator))
        return false;
    form = {static_cast<int32_t>(sign * whole), static_cast<int32_t>(sign * rest), static_cast<int32_t>(denominator)};
    return true;
}

Fraction ShownMixedNumber(const Fraction& form)
{
    if (form.whole < 0)
        return {form.whole, -form.numerator, form.denominator};
    return form;
}

// Boxes showing -1, 1 and 4 give {-1, -1, 4}, which is -5/4 and not -3/4.
Fraction MixedNumberFromBoxes(LONG whole, LONG numerator, LONG denominator)
{
    // The spin buttons keep the numerator within 0 to 999, so it negates safely.
    if (whole < 0 && numerator > std::numeric_limits<int32_t>::min())
        return {whole, -numerator, denominator};
    return {whole, numerator, denominator};
}
