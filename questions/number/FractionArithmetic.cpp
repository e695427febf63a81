#include "questions/number/Fraction.h"
#include "questions/number/FractionWrap.h"

namespace {

int32_t ImproperNumerator(const Fraction& f)
{
    return WrapAdd(WrapMultiply(f.denominator, f.whole), f.numerator);
}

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
    if (f.denominator == 0) {
        return 1;
    }
    f.whole = WrapAdd(f.whole, WrapQuotient(f.numerator, f.denominator));
    f.numerator = WrapRemainder(f.numerator, f.denominator);
    if (f.numerator != 0) {
        int32_t g = GreatestCommonDivisor(f.numerator, f.denominator);
        f.numerator = WrapQuotient(f.numerator, g);
        f.denominator = WrapQuotient(f.denominator, g);
    }
    return 0;
}

int32_t FractionAdd(const Fraction& x, const Fraction& y, Fraction& out)
{
    if (x.denominator == 0 || y.denominator == 0) {
        return 1;
    }
    Fraction r;
    int32_t n;
    if (x.denominator == y.denominator) {
        n = WrapAdd(x.numerator, y.numerator);
        r.denominator = x.denominator;
    } else {
        int32_t l = LeastCommonMultiple(x.denominator, y.denominator);
        n = WrapAdd(WrapMultiply(WrapQuotient(l, y.denominator), y.numerator),
                    WrapMultiply(WrapQuotient(l, x.denominator), x.numerator));
        r.denominator = l;
    }
    // The whole parts are added on their own, never folded into the numerators.
    r.whole = WrapAdd(WrapAdd(WrapQuotient(n, r.denominator), x.whole), y.whole);
    r.numerator = WrapRemainder(n, r.denominator);
    FractionNormalize(r);
    out = r;
    return 0;
}

int32_t FractionSubtract(const Fraction& x, const Fraction& y, Fraction& out)
{
    if (x.denominator == 0 || y.denominator == 0) {
        return 1;
    }
    int32_t bigX = ImproperNumerator(x);
    int32_t bigY = ImproperNumerator(y);
    Fraction r;
    if (x.denominator == y.denominator) {
        r.numerator = WrapSubtract(bigX, bigY);
        r.denominator = x.denominator;
    } else {
        int32_t l = LeastCommonMultiple(x.denominator, y.denominator);
        r.numerator = WrapSubtract(WrapMultiply(WrapQuotient(l, x.denominator), bigX),
                                   WrapMultiply(WrapQuotient(l, y.denominator), bigY));
        r.denominator = l;
    }
    r.whole = 0;
    FractionNormalize(r);
    out = r;
    return 0;
}

int32_t FractionMultiply(const Fraction& x, const Fraction& y, Fraction& out)
{
    if (x.denominator == 0 || y.denominator == 0) {
        return 1;
    }
    Fraction r;
    r.numerator = WrapMultiply(ImproperNumerator(x), ImproperNumerator(y));
    r.denominator = WrapMultiply(x.denominator, y.denominator);
    r.whole = 0;
    FractionNormalize(r);
    out = r;
    return 0;
}

int32_t FractionDivide(const Fraction& x, const Fraction& y, Fraction& out)
{
    if (x.denominator == 0 || y.denominator == 0) {
        return 1;
    }
    Fraction r;
    r.numerator = WrapMultiply(ImproperNumerator(x), y.denominator);
    r.denominator = WrapMultiply(ImproperNumerator(y), x.denominator);
    r.whole = 0;
    // With a divisor of value 0 the denominator is 0 and normalization leaves
    // the result as it is.
    FractionNormalize(r);
    out = r;
    return 0;
}
