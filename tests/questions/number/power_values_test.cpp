/*
 * Checks integer powers in two forms: IntegerPower, whose result wraps to 32 bits, and PowerText,
 * which writes the exact decimal digits into the caller's buffer. One table feeds both functions
 * the same base and exponent, so a row shows where the two results part. Separate tests cover huge
 * exponents and buffers that are too small.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/pmtypes.h"
#include "questions/number/IntegerPower.h"

namespace {

struct PowerRow {
    const char* name;
    LONG base;
    LONG exponent;
    LONG wrapped;       // IntegerPower, 32-bit
    const char* exact;  // PowerText
};

class PowerValues : public ::testing::TestWithParam<PowerRow> {};

}  // namespace

TEST_P(PowerValues, WrapIn32BitsAndAreExactAsText)
{
    const PowerRow& row = GetParam();
    EXPECT_EQ(IntegerPower(row.base, row.exponent), row.wrapped);
    CHAR text[64];
    EXPECT_TRUE(PowerText(row.base, row.exponent, text, sizeof(text)));
    EXPECT_STREQ(text, row.exact);
}

// 2 to the 31 is 2147483648, one past INT_MAX, so it wraps to INT_MIN. 1000 to the 10 is 2^30
// times 5^30; as 5^30 leaves 1 modulo 4, the low 32 bits are 2^30 = 1073741824.
INSTANTIATE_TEST_SUITE_P(
    Rows, PowerValues,
    ::testing::Values(PowerRow{"Square", 12, 2, 144, "144"}, PowerRow{"ExponentZero", 5, 0, 1, "1"},
                      PowerRow{"ZeroToTheZero", 0, 0, 1, "1"}, PowerRow{"ZeroBase", 0, 7, 0, "0"},
                      PowerRow{"NegativeExponent", 3, -1, 0, "0"},
                      PowerRow{"NegativeBaseOddExponent", -2, 3, -8, "-8"},
                      PowerRow{"NegativeBaseEvenExponent", -3, 4, 81, "81"},
                      PowerRow{"TwoToTheTen", 2, 10, 1024, "1024"},
                      PowerRow{"WrapsToTheSign", 2, 31, INT_MIN, "2147483648"},
                      PowerRow{"WrapsToZero", 2, 32, 0, "4294967296"},
                      PowerRow{"NotebookLimit", 1000, 10, 1073741824, "1000000000000000000000000000000"},
                      PowerRow{"TwoToTheHundred", 2, 100, 0, "1267650600228229401496703205376"},
                      PowerRow{"MinusOneToTheLargestExponent", -1, INT_MAX, -1, "-1"},
                      PowerRow{"OneToTheLargestExponent", 1, INT_MAX, 1, "1"}),
    [](const auto& info) { return info.param.name; });

TEST(IntegerPower, TakesFewStepsForAHugeExponent)
{
    // 3 times -1431655765 is -4294967295, which is 1 modulo 2^32: the expected value is the
    // inverse of 3 in wrapped arithmetic.
    EXPECT_EQ(IntegerPower(3, INT_MAX), -1431655765);
    EXPECT_EQ(IntegerPower(INT_MIN, 2), 0);
}

TEST(PowerText, RefusesWhatTheBufferCannotHold)
{
    CHAR text[64] = "x";
    EXPECT_FALSE(PowerText(2, INT_MAX, text, sizeof(text)));
    EXPECT_STREQ(text, "");
    CHAR small[6] = "x";
    // 100000 takes six digits and a terminator, one more than small holds; 10000 fills it exactly.
    EXPECT_FALSE(PowerText(10, 5, small, sizeof(small)));
    EXPECT_TRUE(PowerText(10, 4, small, sizeof(small)));
    EXPECT_STREQ(small, "10000");
}
