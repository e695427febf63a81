/*
 * Holds the calculator's fraction operations to exact results or a plain refusal. One test runs
 * them beside the ordinary 32-bit fraction operations on small random operands and wants the same
 * outcomes and fields from both. A table then takes them to the edges of the 32-bit range, where
 * they must give the exact fields or report why not and leave the output alone. The last test
 * confirms that the ordinary multiplication does go wrong on such operands.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

#include "calculator/ExactFraction.h"
#include "questions/number/fraction_print.h"
#include "questions/number/Fraction.h"

namespace {

using ExactOp = ExactOutcome (*)(const Fraction&, const Fraction&, Fraction&);
using WrappingOp = int32_t (*)(const Fraction&, const Fraction&, Fraction&);

struct OpPair {
    const char* name;
    ExactOp exact;
    WrappingOp wrapping;
};

const OpPair OpPairs[] = {
    {"Add", ExactFractionAdd, FractionAdd},
    {"Subtract", ExactFractionSubtract, FractionSubtract},
    {"Multiply", ExactFractionMultiply, FractionMultiply},
    {"Divide", ExactFractionDivide, FractionDivide},
};

// Wherever no 32-bit step wraps, the calculator's arithmetic must give the
// very fields of the fraction arithmetic, denominators kept and all.
TEST(ExactFraction, AgreesWithTheFractionArithmeticOnSmallOperands)
{
    // The fixed seed repeats the same operands on every run. In these ranges the largest improper
    // numerator is 30 x 40 + 40 = 1240, far from overflow even after cross-multiplying, and a
    // denominator of 0 brings in undefined operands as well.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int32_t> whole(-30, 30), numerator(-40, 40), denominator(0, 40);
    for (int i = 0; i < 40000; ++i) {
        const OpPair& op = OpPairs[i % 4];
        const Fraction x{whole(rng), numerator(rng), denominator(rng)};
        const Fraction y{whole(rng), numerator(rng), denominator(rng)};
        // Both outputs start with the same odd fields, so if one operation leaves its output alone
        // and the other writes to it, the comparison below fails.
        Fraction exact{11, 22, 33};
        Fraction wrapping{11, 22, 33};
        const int32_t wrappingResult = op.wrapping(x, y, wrapping);
        const ExactOutcome exactResult = op.exact(x, y, exact);
        SCOPED_TRACE(testing::Message() << op.name << " " << x << " and " << y);
        // The cast ties the numeric values of ExactOutcome to the int32_t results of the wrapping
        // functions; renumbering only one side breaks this check.
        EXPECT_EQ(static_cast<int32_t>(exactResult), wrappingResult);
        EXPECT_EQ(exact, wrapping);
    }
}

struct ExactCase {
    // Becomes part of the test's name, so it must be unique in the table and a single word without
    // spaces.
    const char* name;
    ExactOp op;
    Fraction x;
    Fraction y;
    ExactOutcome outcome;
    Fraction after;  // {77, 55, 33}: out untouched
};

const Fraction Untouched = {77, 55, 33};

// A zero divisor and an undefined operand are different outcomes. 1 1/2 is 3/2, and dividing it by
// 0/7 gives 3 x 7 over 2 x 0, so {0, 21, 0} comes back with ExactDone; ExactUndefined is for an
// operand whose own denominator is 0. With 50000 divided by 0/50000 the numerator 2500000000 no
// longer fits, so that case is too large instead.
const ExactCase ExactCases[] = {
    // 999000 x 999000 wraps in 32 bits; the exact product is 1000 x 1000.
    {"LargestSpinOperandsSquared", ExactFractionMultiply, {999, 999, 999}, {999, 999, 999}, ExactDone, {1000000, 0, 998001}},
    {"LargestOverSmallestDivided", ExactFractionDivide, {999, 999, 999}, {0, 1, 999}, ExactDone, {999000, 0, 999}},
    {"DivideByZeroValueKeepsZeroDenominator", ExactFractionDivide, {1, 1, 2}, {0, 0, 7}, ExactDone, {0, 21, 0}},
    {"SumBeyondTheLargestWhole", ExactFractionAdd, {INT_MAX, 0, 1}, {1, 0, 1}, ExactTooLarge, Untouched},
    {"DifferenceBelowTheSmallestWhole", ExactFractionSubtract, {INT_MIN, 0, 1}, {1, 0, 1}, ExactTooLarge, Untouched},
    {"SmallestWholeItselfFits", ExactFractionSubtract, {INT_MIN, 0, 1}, {0, 0, 1}, ExactDone, {INT_MIN, 0, 1}},
    {"ProductTooLarge", ExactFractionMultiply, {100000, 0, 1}, {100000, 0, 1}, ExactTooLarge, Untouched},
    {"DenominatorTooLarge", ExactFractionMultiply, {0, 1, 65536}, {0, 1, 65537}, ExactTooLarge, Untouched},
    {"CommonDenominatorTooLarge", ExactFractionAdd, {0, 1, 65536}, {0, 1, 65537}, ExactTooLarge, Untouched},
    {"LargeEqualDenominatorsCarry", ExactFractionAdd, {0, 1, 65536}, {0, 65535, 65536}, ExactDone, {1, 0, 65536}},
    // The value is 1, but a zero numerator keeps its denominator, which does not fit.
    {"KeptDenominatorTooLarge", ExactFractionMultiply, {0, 65536, 65537}, {0, 65537, 65536}, ExactTooLarge, Untouched},
    {"ProductReducesIntoRange", ExactFractionMultiply, {0, 65536, 65537}, {0, 65537, 131072}, ExactDone, {0, 1, 2}},
    {"DivideByZeroWithTooLargeNumerator", ExactFractionDivide, {50000, 0, 1}, {0, 0, 50000}, ExactTooLarge, Untouched},
    {"UndefinedOperand", ExactFractionAdd, {0, 1, 0}, {0, 1, 2}, ExactUndefined, Untouched},
    {"UndefinedDivisor", ExactFractionDivide, {0, 1, 2}, {0, 1, 0}, ExactUndefined, Untouched},
};

class ExactFractionCase : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactFractionCase, IsExactOrTooLarge)
{
    const ExactCase& c = GetParam();
    Fraction out = Untouched;
    EXPECT_EQ(c.op(c.x, c.y, out), c.outcome);
    EXPECT_EQ(out, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactFractionCase, testing::ValuesIn(ExactCases),
                         [](const testing::TestParamInfo<ExactCase>& info) { return std::string(info.param.name); });

TEST(ExactFraction, WrappingArithmeticWouldShowAWrongProduct)
{
    Fraction wrapped{};
    FractionMultiply({999, 999, 999}, {999, 999, 999}, wrapped);
    EXPECT_NE(wrapped.whole, 1000000);
}

}  // namespace
