#pragma once
// Mixed numbers and their exact arithmetic.
//
// The value of a Fraction is whole + numerator / denominator; a denominator of
// 0 marks an undefined fraction. The operations return 0 on success and 1
// when an operand's denominator is 0, in which case out is left untouched.
// Every operation writes all three fields of out. The arithmetic is 32-bit;
// where a product or sum does not fit, it wraps (there is no overflow check),
// and a quotient by a wrapped zero is taken as 0 with the whole dividend left
// as the remainder.

#include <cstdint>

struct Fraction {
    int32_t whole;
    int32_t numerator;
    int32_t denominator;
};

int32_t FractionAdd(const Fraction& x, const Fraction& y, Fraction& out);
int32_t FractionSubtract(const Fraction& x, const Fraction& y, Fraction& out);
int32_t FractionMultiply(const Fraction& x, const Fraction& y, Fraction& out);
// A divisor whose value is 0 is no error: the result has denominator 0.
int32_t FractionDivide(const Fraction& x, const Fraction& y, Fraction& out);
// Carries the whole part out of the numerator and reduces a non-zero
// numerator; a zero numerator keeps its denominator (0/12 stays 0/12).
int32_t FractionNormalize(Fraction& f);

// A linear search of at most b steps; b < 1 gives a.
int32_t LeastCommonMultiple(int32_t a, int32_t b);
// Of the magnitudes; 1 when either argument is 0.
int32_t GreatestCommonDivisor(int32_t a, int32_t b);
