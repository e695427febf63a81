/*
 * Checks mixed-number arithmetic on Fraction, whose value is whole + numerator / denominator. Two
 * tables fix exact results for the operations and for the GCD and LCM helpers, including zero
 * denominators and 32-bit wrapping. A property test then runs seeded random operands through Apply
 * and compares the results with plain 64-bit rationals from ValueOf and Exact, which do not call
 * the functions under test. A last loop compares the helpers with the standard library.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>

#include "questions/number/Fraction.h"
#include "questions/number/fraction_print.h"

namespace {

enum class Op { Add, Subtract, Multiply, Divide, Normalize };

int32_t Apply(Op op, const Fraction& x, const Fraction& y, Fraction& out)
{
    switch (op) {
    case Op::Add: return FractionAdd(x, y, out);
    case Op::Subtract: return FractionSubtract(x, y, out);
    case Op::Multiply: return FractionMultiply(x, y, out);
    case Op::Divide: return FractionDivide(x, y, out);
    // FractionNormalize works in place, so x is copied into out first; y is ignored.
    case Op::Normalize: out = x; return FractionNormalize(out);
    }
    // No row expects -1, so an unhandled operation fails its test.
    return -1;
}

struct OperationCase {
    const char* name;
    Op op;
    Fraction x;
    Fraction y;
    Fraction before;  // what the result record holds beforehand
    int32_t result;
    Fraction after;
};

// Old plays a result record left over from earlier work, which a successful call must fully
// replace. Untouched holds odd values that must survive a call refused for a zero denominator.
const Fraction Old = {3, 0, 2};
const Fraction Untouched = {77, 55, 33};

// A result keeps its denominator when the numerator is 0: 2/4 x 2 is 4/4 and ends as {1, 0, 4}.
// For {1, 14, 4}, 14/4 carries 3 wholes and leaves 2/4, giving {4, 1, 2}. Dividing by 0/3 still
// returns 0, and the undefined value shows as a zero denominator. Denominators can wrap to 0 as
// well, since 65536 x 65536 is 2^32 and its low 32 bits are 0.
const OperationCase OperationCases[] = {
    {"HalfPlusThird", Op::Add, {0, 1, 2}, {0, 1, 3}, Old, 0, {0, 5, 6}},
    {"OneAndAHalfTwiceKeepsDenominator", Op::Add, {1, 1, 2}, {1, 1, 2}, Old, 0, {3, 0, 2}},
    {"FiveSixthsPlusThird", Op::Add, {0, 5, 6}, {0, 1, 3}, Old, 0, {1, 1, 6}},
    {"WholeAndNegativeNumeratorStayApart", Op::Add, {1, 0, 1}, {0, -1, 2}, Old, 0, {1, -1, 2}},
    {"AddNegativesCarry", Op::Add, {-1, -1, 2}, {0, -2, 3}, Old, 0, {-2, -1, 6}},
    {"ThreeMinusHalfOverOldResult", Op::Subtract, {3, 0, 2}, {0, 1, 2}, Old, 0, {2, 1, 2}},
    {"ThreeWholeMinusHalf", Op::Subtract, {3, 0, 1}, {0, 1, 2}, {9, 9, 9}, 0, {2, 1, 2}},
    {"HalfMinusThreeQuarters", Op::Subtract, {0, 1, 2}, {0, 3, 4}, Old, 0, {0, -1, 4}},
    {"EqualValuesSubtractToZero", Op::Subtract, {0, 2, 4}, {0, 1, 2}, Old, 0, {0, 0, 4}},
    {"TwoQuartersTimesTwoKeepsDenominator", Op::Multiply, {0, 2, 4}, {0, 2, 1}, Old, 0, {1, 0, 4}},
    {"ZeroTimesZero", Op::Multiply, {0, 0, 1}, {0, 0, 1}, Old, 0, {0, 0, 1}},
    {"MixedTimesMixed", Op::Multiply, {1, 1, 2}, {2, 2, 3}, Old, 0, {4, 0, 6}},
    {"ThreeDividedByHalf", Op::Divide, {3, 0, 1}, {0, 1, 2}, Old, 0, {6, 0, 1}},
    {"HalfDividedByZeroThirdsIsUndefined", Op::Divide, {0, 1, 2}, {0, 0, 3}, Old, 0, {0, 3, 0}},
    {"NegativeSevenQuarters", Op::Normalize, {0, -7, 4}, {}, {}, 0, {-1, -3, 4}},
    {"ZeroTwelfthsKeepsDenominator", Op::Normalize, {0, 0, 12}, {}, {}, 0, {0, 0, 12}},
    {"ReducesAfterCarry", Op::Normalize, {1, 14, 4}, {}, {}, 0, {4, 1, 2}},
    {"NegativeDenominatorStaysNegative", Op::Normalize, {0, 3, -6}, {}, {}, 0, {0, 1, -2}},
    {"NormalizeZeroDenominatorUnchanged", Op::Normalize, {1, 2, 0}, {}, {}, 1, {1, 2, 0}},
    {"AddFirstDenominatorZero", Op::Add, {0, 1, 0}, {0, 1, 2}, Untouched, 1, Untouched},
    {"AddSecondDenominatorZero", Op::Add, {0, 1, 2}, {0, 1, 0}, Untouched, 1, Untouched},
    {"SubtractDenominatorZero", Op::Subtract, {0, 1, 0}, {0, 1, 2}, Untouched, 1, Untouched},
    {"MultiplyDenominatorZero", Op::Multiply, {0, 1, 2}, {0, 1, 0}, Untouched, 1, Untouched},
    {"DivideDenominatorZero", Op::Divide, {0, 1, 0}, {0, 1, 2}, Untouched, 1, Untouched},
    // Values the arithmetic does not check: each wraps instead of trapping.
    {"MostNegativeOverMinusOneWraps", Op::Normalize, {0, INT_MIN, -1}, {}, {}, 0, {INT_MIN, 0, -1}},
    {"ProductOfDenominatorsWrapsToZero", Op::Multiply, {0, 1, 65536}, {0, 1, 65536}, Old, 0, {0, 1, 0}},
    {"WrappedCommonMultipleGivesUndefinedSum", Op::Add, {0, 1, 65536}, {0, 1, 65537}, Old, 0, {0, 0, 0}},
    {"MostNegativeNumeratorAndDenominatorReduce", Op::Normalize, {0, INT_MIN, INT_MIN}, {}, {}, 0, {1, 0, INT_MIN}},
};

class FractionOperation : public testing::TestWithParam<OperationCase> {};

TEST_P(FractionOperation, GivesTheWrittenResult)
{
    const OperationCase& c = GetParam();
    Fraction out = c.before;
    EXPECT_EQ(Apply(c.op, c.x, c.y, out), c.result);
    EXPECT_EQ(out, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, FractionOperation, testing::ValuesIn(OperationCases),
                         [](const testing::TestParamInfo<OperationCase>& info) { return std::string(info.param.name); });

struct IntegerCase {
    const char* name;
    bool lcm;
    int32_t a;
    int32_t b;
    int32_t expected;
};

// The helpers have their own rules at the edges: a GCD with 0 is 1, and an LCM whose second number
// is zero or negative returns the first number. The GCD of INT_MIN with itself would be 2^31,
// which int32_t cannot hold, so it wraps back to INT_MIN.
const IntegerCase IntegerCases[] = {
    {"GcdWithZeroIsOne", false, 0, 5, 1},
    {"GcdZeroSecond", false, 5, 0, 1},
    {"GcdOfMagnitudes", false, -12, 18, 6},
    {"GcdBothNegative", false, -12, -18, 6},
    {"GcdEqualMagnitudes", false, 7, 7, 7},
    {"GcdCoprime", false, 9, 28, 1},
    {"GcdSmallerFirst", false, 18, 48, 6},
    {"GcdMostNegativeWithSix", false, INT_MIN, 6, 2},
    {"GcdMostNegativeTwiceWraps", false, INT_MIN, INT_MIN, INT_MIN},
    {"LcmFourSix", true, 4, 6, 12},
    {"LcmZeroSecondGivesFirst", true, 7, 0, 7},
    {"LcmNegativeSecondGivesFirst", true, 5, -3, 5},
    {"LcmZeroFirst", true, 0, 5, 0},
    {"LcmNegativeFirst", true, -4, 6, -12},
    {"LcmCoprime", true, 9, 4, 36},
    {"LcmMultiple", true, 3, 9, 9},
    {"LcmOne", true, 1, 1, 1},
    {"LcmWrapsToZero", true, 65536, 65537, 0},
};

class FractionInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(FractionInteger, GivesTheWrittenResult)
{
    const IntegerCase& c = GetParam();
    EXPECT_EQ(c.lcm ? LeastCommonMultiple(c.a, c.b) : GreatestCommonDivisor(c.a, c.b), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FractionInteger, testing::ValuesIn(IntegerCases),
                         [](const testing::TestParamInfo<IntegerCase>& info) { return std::string(info.param.name); });

// Exact rational p / q with q > 0, in 64 bits (ample for the small operands below).
struct Rational {
    int64_t p;
    int64_t q;
};

Rational ValueOf(const Fraction& f)
{
    // Widening whole first makes the product 64-bit. {-1, -3, 4} gives -4 - 3 = -7 over 4.
    int64_t p = int64_t{f.whole} * f.denominator + f.numerator;
    int64_t q = f.denominator;
    if (q < 0) {
        p = -p;
        q = -q;
    }
    return {p, q};
}

Rational Exact(Op op, Rational x, Rational y)
{
    Rational r{};
    switch (op) {
    case Op::Add: r = {x.p * y.q + y.p * x.q, x.q * y.q}; break;
    case Op::Subtract: r = {x.p * y.q - y.p * x.q, x.q * y.q}; break;
    case Op::Multiply: r = {x.p * y.p, x.q * y.q}; break;
    // A divisor worth 0 makes q zero, which the property test takes as undefined. A negative
    // divisor makes q negative, which the change of signs below puts right.
    case Op::Divide: r = {x.p * y.q, x.q * y.p}; break;
    case Op::Normalize: r = x; break;
    }
    if (r.q < 0) {
        r = {-r.p, -r.q};
    }
    return r;
}

void ExpectNormalized(const Fraction& f)
{
    ASSERT_NE(f.denominator, 0) << f;
    EXPECT_LT(std::abs(f.numerator), std::abs(f.denominator)) << f;
    // A numerator of 0 is exempt, because zero may keep an unreduced denominator; the gcd of 0 and
    // 12 would be 12.
    if (f.numerator != 0) {
        EXPECT_EQ(std::gcd(f.numerator, f.denominator), 1) << f;
    }
}

// Small mixed numbers in the forms the program makes: whole and numerator of
// the same sign or one of them zero, and now and then a positive whole with a
// negative numerator, as a sum can leave.
Fraction RandomFraction(std::mt19937& rng)
{
    std::uniform_int_distribution<int32_t> whole(-20, 20), numerator(0, 40), denominator(1, 30), form(0, 9);
    Fraction f{whole(rng), numerator(rng), denominator(rng)};
    // A negative whole turns the numerator negative too. With a whole of 0 that happens a little
    // over half the time, and with a positive whole in about one draw of ten. The short circuit
    // changes how many numbers are drawn, so reordering these tests would change the operands that
    // follow.
    if (f.whole < 0 || (f.whole == 0 && form(rng) < 5) || form(rng) == 0) {
        f.numerator = -f.numerator;
    }
    return f;
}

TEST(FractionProperties, EveryOperationKeepsTheExactValueAndNormalizes)
{
    std::mt19937 rng(20240605);
    const Op ops[] = {Op::Add, Op::Subtract, Op::Multiply, Op::Divide, Op::Normalize};
    for (int i = 0; i < 20000; ++i) {
        Fraction x = RandomFraction(rng);
        Fraction y = RandomFraction(rng);
        Op op = ops[i % 5];
        // The record starts with random contents, to show that no result depends on what it held.
        Fraction out = RandomFraction(rng);
        ASSERT_EQ(Apply(op, x, y, out), 0);
        Rational exact = Exact(op, ValueOf(x), ValueOf(y));
        SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(op) << ": " << x << " and " << y << " gave " << out);
        if (exact.q == 0) {
            // Division by a value of 0: the improper numerator of x over 0.
            EXPECT_EQ(out.denominator, 0);
            EXPECT_EQ(out.whole, 0);
            EXPECT_EQ(out.numerator, (int64_t{x.denominator} * x.whole + x.numerator) * y.denominator);
            // A zero denominator would fail ExpectNormalized, so the round ends here. For {1, 1,
            // 2} divided by {0, 0, 3} the numerator just checked is (2 + 1) x 3 = 9.
            continue;
        }
        ExpectNormalized(out);
        Rational got = ValueOf(out);
        // The exact value is not reduced, so the two are compared by cross-multiplying: 1/2 and
        // 2/4 both give 4.
        EXPECT_EQ(got.p * exact.q, exact.p * got.q);
    }
}

TEST(FractionProperties, LeastCommonMultipleOfSmallPositives)
{
    // Both loops start at 1 because zero follows the helpers' own rules, such as a GCD of 1 where
    // std::gcd(0, 5) is 5. The negated a checks that the sign is dropped.
    for (int32_t a = 1; a <= 60; ++a) {
        for (int32_t b = 1; b <= 60; ++b) {
            EXPECT_EQ(LeastCommonMultiple(a, b), std::lcm(a, b)) << a << ", " << b;
            EXPECT_EQ(GreatestCommonDivisor(a, b), std::gcd(a, b)) << a << ", " << b;
            EXPECT_EQ(GreatestCommonDivisor(-a, b), std::gcd(a, b)) << -a << ", " << b;
        }
    }
}

}  // namespace
