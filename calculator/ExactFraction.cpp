#include "calculator/ExactFraction.h"

#include <cstdint>
#include <limits>

namespace {

// Magnitudes stay below 2^127: an improper numerator is below 2^63, and the
// largest step, the product of two of them, below 2^126.
using Wide = __int128;

struct WideFraction {
    Wide whole;
    Wide numerator;
    Wide denominator;
};

Wide Magnitude(Wide v)
{
    return v < 0 ? -v : v;
}

Wide WideGreatestCommonDivisor(Wide a, Wide b)
{
    a = Magnitude(a);
    b = Magnitude(b);
    if (a == 0 || b == 0) {
        return 1;
    }
    Wide dividend = a > b ? a : b;
    Wide divisor = a > b ? b : a;
    Wide remainder = dividend % divisor;
    while (remainder != 0) {
        dividend = divisor;
        divisor = remainder;
        remainder = dividend % divisor;
    }
    return divisor;
}

// Where nothing overflows, the search of LeastCommonMultiple stops at
// i = b / gcd(a, b), so the result is computed directly.
Wide WideLeastCommonMultiple(Wide a, Wide b)
{
    if (b < 1) {
        return a;
    }
    if (a == 0) {
        return 0;
    }
    return a * (b / WideGreatestCommonDivisor(a, b));
}

void WideNormalize(WideFraction& f)
{
    if (f.denominator == 0) {
        return;
    }
    f.whole += f.numerator / f.denominator;
    f.numerator %= f.denominator;
    if (f.numerator != 0) {
        Wide g = WideGreatestCommonDivisor(f.numerator, f.denominator);
        f.numerator /= g;
        f.denominator /= g;
    }
}

Wide Improper(const Fraction& f)
{
    return Wide{f.denominator} * f.whole + f.numerator;
}

bool Fits(Wide v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

ExactOutcome Store(WideFraction r, Fraction& out)
{
    WideNormalize(r);
    if (!Fits(r.whole) || !Fits(r.numerator) || !Fits(r.denominator)) {
        return ExactTooLarge;
    }
    out = {static_cast<int32_t>(r.whole), static_cast<int32_t>(r.numerator), static_cast<int32_t>(r.denominator)};
    return ExactDone;
}

}  // namespace

ExactOutcome ExactFractionAdd(const Fraction& x, const Fraction& y, Fraction& out)
{
    if (x.denominator == 0 || y.denominator == 0) {
        return ExactUndefined;
    }
    WideFraction r;
    Wide n;
    if (x.denominator == y.denominator) {
        n = Wide{x.numerator} + y.numerator;
        r.denominator = x.denominator;
    } else {
        Wide l = WideLeastCommonMultiple(x.denominator, y.denominator);
        n = l / y.denominator * y.numerator + l / x.denominator * x.numerator;
        r.denominator = l;
    }
    r.whole = n / r.denominator + x.whole + y.whole;
    r.numerator = n % r.denominator;
    return Store(r, out);
}

ExactOutcome ExactFractionSubtract(const Fraction& x, const Fraction& y, Fraction& out)
{
    if (x.denominator == 0 || y.denominator == 0) {
        return ExactUndefined;
    }
    WideFraction r;
    if (x.denominator == y.denominator) {
        r.numerator = Improper(x) - Improper(y);
        r.denominator = x.denominator;
    } else {
        Wide l = WideLeastCommonMultiple(x.denominator, y.denominator);
        r.numerator = l / x.denominator * Improper(x) - l / y.denominator * Improper(y);
        r.denominator = l;
    }
    r.whole = 0;
    return Store(r, out);
}

ExactOutcome ExactFractionMultiply(const Fraction& x, const Fraction& y, Fraction& out)
{
    if (x.denominator == 0 || y.denominator == 0) {
        return ExactUndefined;
    }
    WideFraction r;
    r.numerator = Improper(x) * Improper(y);
    r.denominator = Wide{x.denominator} * y.denominator;
    r.whole = 0;
    return Store(r, out);
}

ExactOutcome ExactFractionDivide(const Fraction& x, const Fraction& y, Fraction& out)
{
    if (x.denominator == 0 || y.denominator == 0) {
        return ExactUndefined;
    }
    WideFraction r;
    r.numerator = Improper(x) * y.denominator;
    r.denominator = Improper(y) * x.denominator;
    r.whole = 0;
    return Store(r, out);
}
