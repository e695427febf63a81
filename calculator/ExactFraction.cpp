/*
 * Carries out fraction arithmetic in 128 bits and hands back a result only if it fits 32. The four
 * public functions differ just in the step they pass to Run, which refuses zero denominators,
 * widens both operands, applies the step and lets Store narrow the result. The steps themselves
 * come from the FractionSteps template, fed here with wide arithmetic.
 */
#include "calculator/ExactFraction.h"

#include <cstdint>
#include <limits>

#include "questions/number/FractionSteps.h"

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

struct WideArithmetic {
    using Int = Wide;
    static Int Add(Int a, Int b) { return a + b; }
    static Int Subtract(Int a, Int b) { return a - b; }
    static Int Multiply(Int a, Int b) { return a * b; }
    // The steps divide only by non-zero denominators and common divisors.
    static Int Quotient(Int a, Int b) { return a / b; }
    static Int Remainder(Int a, Int b) { return a % b; }

    // Euclid's algorithm on magnitudes: for 12 and 18 the remainders are 6, then 0, giving 6. A
    // zero argument gives 1, so the result is always positive and can be divided by.
    static Int GreatestCommonDivisor(Int a, Int b)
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

    // Where nothing overflows, the 32-bit search stops at i = b / gcd(a, b),
    // so the result is computed directly.
    static Int LeastCommonMultiple(Int a, Int b)
    {
        if (b < 1) {
            return a;
        }
        if (a == 0) {
            return 0;
        }
        // Dividing first keeps the product small: 4 and 6 give 4 * (6 / 2) = 12.
        return a * (b / GreatestCommonDivisor(a, b));
    }
};

using Steps = FractionSteps<WideArithmetic, WideFraction>;

WideFraction Widen(const Fraction& f)
{
    return {f.whole, f.numerator, f.denominator};
}

bool Fits(Wide v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// All three parts are checked before out is written, so a result that is too large never leaves it
// half changed.
ExactOutcome Store(const WideFraction& r, Fraction& out)
{
    if (!Fits(r.whole) || !Fits(r.numerator) || !Fits(r.denominator)) {
        return ExactTooLarge;
    }
    out = {static_cast<int32_t>(r.whole), static_cast<int32_t>(r.numerator), static_cast<int32_t>(r.denominator)};
    return ExactDone;
}

// The step works on widened copies and out is written last, so out may be the same object as x or
// y.
ExactOutcome Run(const Fraction& x, const Fraction& y, Fraction& out,
                 WideFraction (*step)(const WideFraction&, const WideFraction&))
{
    if (x.denominator == 0 || y.denominator == 0) {
        return ExactUndefined;
    }
    return Store(step(Widen(x), Widen(y)), out);
}

}  // namespace

ExactOutcome ExactFractionAdd(const Fraction& x, const Fraction& y, Fraction& out)
{
    return Run(x, y, out, Steps::Add);
}

ExactOutcome ExactFractionSubtract(const Fraction& x, const Fraction& y, Fraction& out)
{
    return Run(x, y, out, Steps::Subtract);
}

ExactOutcome ExactFractionMultiply(const Fraction& x, const Fraction& y, Fraction& out)
{
    return Run(x, y, out, Steps::Multiply);
}

// Only denominators of 0 count as undefined here. A divisor such as 0/5 passes that check and
// yields a denominator of 0 with ExactDone, so a caller must test for a zero divisor itself.
ExactOutcome ExactFractionDivide(const Fraction& x, const Fraction& y, Fraction& out)
{
    return Run(x, y, out, Steps::Divide);
}
