#pragma once
// The fraction arithmetic carried out in 128-bit integers, where no step of it
// can overflow for 32-bit operands, so that the calculator never shows a
// wrapped number. It runs the same steps as FractionAdd and its companions
// (questions/number/FractionSteps.h), so the form of the result is theirs
// (whole parts added on their own, the denominator kept for a zero
// numerator, a divisor of value 0 giving denominator 0), and so is the
// result whenever none of their 32-bit steps wraps.

#include "questions/number/Fraction.h"

enum ExactOutcome : int32_t {
    ExactDone = 0,        // out holds the result
    ExactUndefined = 1,   // an operand's denominator is 0; out untouched
    ExactTooLarge = 2,    // the result does not fit a Fraction; out untouched
};

ExactOutcome ExactFractionAdd(const Fraction& x, const Fraction& y, Fraction& out);
ExactOutcome ExactFractionSubtract(const Fraction& x, const Fraction& y, Fraction& out);
ExactOutcome ExactFractionMultiply(const Fraction& x, const Fraction& y, Fraction& out);
ExactOutcome ExactFractionDivide(const Fraction& x, const Fraction& y, Fraction& out);
