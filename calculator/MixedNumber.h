#pragma once
// Mixed numbers as a child reads and writes them: a minus in front belongs
// to all of the number, so "-1 1/4" is -(1 + 1/4) and "-3/4" is below one.

#include "platform/pmtypes.h"
#include "questions/number/Fraction.h"

// The result in the form the calculator keeps: whole part and numerator of
// one sign, the numerator below the positive denominator, a zero as 0/1.
// False when that form does not fit a Fraction.
bool MixedNumberForm(const Fraction& value, Fraction& form);
// The fields as the display draws them from that form: the whole part with
// its sign and a positive fraction, or, below one, the sign on the numerator.
Fraction ShownMixedNumber(const Fraction& form);
// The value of what the spin buttons show, read as the child reads it.
Fraction MixedNumberFromBoxes(LONG whole, LONG numerator, LONG denominator);
