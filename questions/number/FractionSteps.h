#pragma once
// The steps of the fraction arithmetic, written once for two integer
// arithmetics: the 32-bit one of the questions, where every sum, product and
// quotient wraps, and the calculator's 128-bit one, where none can overflow.
// Both give the same result whenever no 32-bit step wraps, because they are
// the same steps.
//
// An arithmetic A provides the integer type A::Int and Add, Subtract,
// Multiply, Quotient, Remainder, GreatestCommonDivisor and
// LeastCommonMultiple on it. F is any type with the fields whole, numerator
// and denominator of type A::Int. The operations take operands whose
// denominators are not 0; the callers check that.

template <typename A, typename F>
struct FractionSteps {
    using Int = typename A::Int;

    static Int Improper(const F& f) { return A::Add(A::Multiply(f.denominator, f.whole), f.numerator); }

    // Carries the whole part out of the numerator and reduces a non-zero
    // numerator; a zero numerator keeps its denominator. A fraction with
    // denominator 0 is left as it is, and false returned.
    static bool Normalize(F& f)
    {
        if (f.denominator == 0)
            return false;
        f.whole = A::Add(f.whole, A::Quotient(f.numerator, f.denominator));
        f.numerator = A::Remainder(f.numerator, f.denominator);
        if (f.numerator != 0) {
            const Int g = A::GreatestCommonDivisor(f.numerator, f.denominator);
            f.numerator = A::Quotient(f.numerator, g);
            f.denominator = A::Quotient(f.denominator, g);
        }
        return true;
    }

    // The whole parts are added on their own, never folded into the numerators.
    static F Add(const F& x, const F& y)
    {
        F r;
        Int n;
        if (x.denominator == y.denominator) {
            n = A::Add(x.numerator, y.numerator);
            r.denominator = x.denominator;
        } else {
            const Int l = A::LeastCommonMultiple(x.denominator, y.denominator);
            n = A::Add(A::Multiply(A::Quotient(l, y.denominator), y.numerator),
                       A::Multiply(A::Quotient(l, x.denominator), x.numerator));
            r.denominator = l;
        }
        r.whole = A::Add(A::Add(A::Quotient(n, r.denominator), x.whole), y.whole);
        r.numerator = A::Remainder(n, r.denominator);
        Normalize(r);
        return r;
    }

    static F Subtract(const F& x, const F& y)
    {
        const Int bigX = Improper(x);
        const Int bigY = Improper(y);
        F r;
        if (x.denominator == y.denominator) {
            r.numerator = A::Subtract(bigX, bigY);
            r.denominator = x.denominator;
        } else {
            const Int l = A::LeastCommonMultiple(x.denominator, y.denominator);
            r.numerator = A::Subtract(A::Multiply(A::Quotient(l, x.denominator), bigX),
                                      A::Multiply(A::Quotient(l, y.denominator), bigY));
            r.denominator = l;
        }
        r.whole = 0;
        Normalize(r);
        return r;
    }

    static F Multiply(const F& x, const F& y)
    {
        F r;
        r.numerator = A::Multiply(Improper(x), Improper(y));
        r.denominator = A::Multiply(x.denominator, y.denominator);
        r.whole = 0;
        Normalize(r);
        return r;
    }

    // With a divisor of value 0 the denominator is 0, and normalization
    // leaves the result as it is.
    static F Divide(const F& x, const F& y)
    {
        F r;
        r.numerator = A::Multiply(Improper(x), y.denominator);
        r.denominator = A::Multiply(Improper(y), x.denominator);
        r.whole = 0;
        Normalize(r);
        return r;
    }
};
