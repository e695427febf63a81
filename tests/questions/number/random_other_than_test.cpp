/*
 * Checks RandomOtherThan, which picks a value between lo and hi that is not among the taken ones.
 * A fixed seed makes the fifty draws of a row repeatable, and each must land in the row's allowed
 * set. Where a range has no free value, that set holds what the function may fall back on.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/engine.h"
#include "questions/number/RandomOtherThan.h"

namespace {

struct OtherCase {
    const char* name;
    LONG lo;
    LONG hi;
    std::vector<LONG> taken;
    std::set<LONG> allowed;
};

const OtherCase OtherCases[] = {
    {"OneValueRangeHasNoOtherChoice", 5, 5, {5}, {5}},
    {"RangeAboveItsTopGivesItsBottom", 7, 3, {7}, {7}},
    {"TwoValuesGiveTheOther", 0, 1, {0}, {1}},
    {"OneValueLeft", 0, 2, {0, 1}, {2}},
    {"EveryValueTakenStillEnds", 0, 1, {0, 1}, {0, 1}},
    {"TopOfTheLongRange", INT_MAX - 1, INT_MAX, {INT_MAX - 1}, {INT_MAX}},
    {"WholeRangeTakenAtTheTop", INT_MAX - 1, INT_MAX, {INT_MAX - 1, INT_MAX}, {INT_MAX - 1, INT_MAX}},
    {"NothingTaken", 3, 4, {}, {3, 4}},
};

class RandomOtherThanTest : public testing::TestWithParam<OtherCase> {};

TEST_P(RandomOtherThanTest, GivesAValueNotTakenWhereTheRangeHasOne)
{
    const OtherCase& c = GetParam();
    QuizzleSeed(2);
    for (int i = 0; i < 50; ++i) {
        // With nothing taken, data() may be null, so the count of zero is what tells the function
        // there is nothing to read.
        const LONG value = RandomOtherThan(c.lo, c.hi, c.taken.data(), static_cast<LONG>(c.taken.size()));
        ASSERT_EQ(c.allowed.count(value), 1u) << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomOtherThanTest, testing::ValuesIn(OtherCases),
                         [](const testing::TestParamInfo<OtherCase>& info) { return std::string(info.param.name); });

// Both halves start from the same seed. Had the call drawn a number, next would be the second of
// the sequence instead of the first.
TEST(RandomOtherThan, AOneValueRangeUsesNoDraw)
{
    QuizzleSeed(4);
    const LONG five = 5;
    RandomOtherThan(5, 5, &five, 1);
    const int next = QuizzleRand();
    QuizzleSeed(4);
    EXPECT_EQ(QuizzleRand(), next);
}

}  // namespace
