/*
 * Puts the 32-bit fraction operations on top of the step templates shared with another arithmetic.
 * An operation on two fractions refuses a zero denominator with 1, otherwise assigns the finished
 * result to out and returns 0. WrappingArithmetic supplies the steps with sums, products and
 * quotients that wrap, and with the two functions below that reduce a fraction and find a common
 * denominator.
 */
#include "questions/number/Fraction.h"
#include "questions/number/FractionSteps.h"
#include "questions/number/FractionWrap.h"

namespace {

struct WrappingArithmetic {
    using Int = int32_t;
    static Int Add(Int a, Int b) { return WrapAdd(a, b); }
    static Int Subtract(Int a, Int b) { return WrapSubtract(a, b); }
    static Int Multiply(Int a, Int b) { return WrapMultiply(a, b); }
    static Int Quotient(Int a, Int b) { return WrapQuotient(a, b); }
    static Int Remainder(Int a, Int b) { return WrapRemainder(a, b); }
    // The leading :: picks the free function; without it the name would find this member and
    // recurse without end.
    static Int GreatestCommonDivisor(Int a, Int b) { return ::GreatestCommonDivisor(a, b); }
    static Int LeastCommonMultiple(Int a, Int b) { return ::LeastCommonMultiple(a, b); }
};

using Steps = FractionSteps<WrappingArithmetic, Fraction>;

}  // namespace

int32_t GreatestCommonDivisor(int32_t a, int32_t b)
{
    // Magnitudes as unsigned, so that the most negative value has one.
    uint32_t ua = a < 0 ? 0u - static_cast<uint32_t>(a) : static_cast<uint32_t>(a);
    uint32_t ub = b < 0 ? 0u - static_cast<uint32_t>(b) : static_cast<uint32_t>(b);
    if (ua == 0 || ub == 0) {
        return 1;
    }
    uint32_t dividend = ua > ub ? ua : ub;
    uint32_t divisor = ua > ub ? ub : ua;
    uint32_t remainder = dividend % divisor;
    // For -12 and 8 the pair runs 12, 8 and then 8, 4, where the remainder is 0 and 4 is returned.
    while (remainder != 0) {
        dividend = divisor;
        divisor = remainder;
        remainder = dividend % divisor;
    }
    // 2^31 (both arguments the most negative value) wraps to that value.
    return static_cast<int32_t>(divisor);
}

int32_t LeastCommonMultiple(int32_t a, int32_t b)
{
    if (b < 1) {
        return a;
    }
    // For 4 and 6 the multiples 4, 8 and 12 are tried and 12 is returned. With b at least 1 the
    // remainder is defined even for a wrapped multiple.
    for (int32_t i = 1; i < b; ++i) {
        int32_t multiple = WrapMultiply(i, a);
        if (multiple % b == 0) {
            return multiple;
        }
    }
    // b x a is a multiple of b unless the product wrapped; either way the
    // search ends here.
    return WrapMultiply(b, a);
}

int32_t FractionNormalize(Fraction& f)
{
    return Steps::Normalize(f) ? 0 : 1;
}

int32_t FractionAdd(const Fraction& x, const Fraction& y, Fraction& out)
{
    if (x.denominator == 0 || y.denominator == 0) {
        return 1;
    }
    // The steps build the result in an object of their own, so out may be the same object as x or
    // y.
    out = Steps::Add(x, y);
    return 0;
}

int32_t FractionSubtract(const Fraction& x, const Fraction& y, Fraction& out)
{
    if (x.denominator == 0 || y.denominator == 0) {
        return 1;
    }
    out = Steps::Subtract(x, y);
    return 0;
}

int32_t FractionMultiply(const Fraction& x, const Fraction& y, Fraction& out)
{
    if (x.denominator == 0 || y.denominator == 0) {
        return 1;
    }
    out = Steps::Multiply(x, y);
    return 0;
}

int32_t FractionDivide(const Fraction& x, const Fraction& y, Fraction& out)
{
    if (x.denominator == 0 || y.denominator == 0) {
        return 1;
    }
    out = Steps::Divide(x, y);
    return 0;
}
