/*
 * Checks the random generator QuizzleRand and RandomInRange, which scales one of its draws to a
 * range. All draws come from one shared stream, so a test seeds it first and seeds it again with
 * the same value to replay it. Comparing the replayed draws with those that follow a call shows
 * how many draws the call took.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/engine.h"

namespace {

// Goes on from wherever the stream stands and leaves it count draws further; it does not seed.
std::vector<int> NextDraws(int count)
{
    std::vector<int> draws;
    for (int i = 0; i < count; i++)
        draws.push_back(QuizzleRand());
    return draws;
}

// The draws a seed gives, so that a test can tell how many draws a call took.
std::vector<int> DrawsOfSeed(uint32_t seed, int count)
{
    // This moves the shared stream, so a caller must seed again before the call it wants to
    // measure.
    QuizzleSeed(seed);
    return NextDraws(count);
}

}  // namespace

TEST(QuizzleRand, DeliversAllFifteenBitsAndNoMore)
{
    QuizzleSeed(7);
    // Each extreme starts at the opposite end, so the draws themselves must bring it down or up.
    int lowest = 32767;
    int highest = 0;
    int oddCount = 0;
    for (int i = 0; i < 100000; i++) {
        const int r = QuizzleRand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        oddCount += r & 1;
    }
    // Among 100000 draws about 49 are expected in the lowest 16 of the 32768 values, and as many
    // in the highest 16.
    EXPECT_LT(lowest, 16);
    EXPECT_GT(highest, 32767 - 16);
    EXPECT_NEAR(oddCount, 50000, 1500);
}

TEST(QuizzleRand, TheSameSeedGivesTheSameStream)
{
    // Each call seeds for itself, so the order in which the two arguments are evaluated does not
    // matter.
    EXPECT_EQ(DrawsOfSeed(12345, 50), DrawsOfSeed(12345, 50));
    EXPECT_NE(DrawsOfSeed(12345, 50), DrawsOfSeed(12346, 50));
}

struct NoDrawRow {
    const char* name;
    LONG lo;
    LONG hi;
};

class RandomInRangeWithoutDraw : public ::testing::TestWithParam<NoDrawRow> {};

TEST_P(RandomInRangeWithoutDraw, ReturnsLoAndLeavesTheStream)
{
    const NoDrawRow& row = GetParam();
    const std::vector<int> expected = DrawsOfSeed(99, 3);
    QuizzleSeed(99);
    EXPECT_EQ(RandomInRange(row.lo, row.hi), row.lo);
    // Seeing the seed's first three draws again proves that the call took none.
    EXPECT_EQ(NextDraws(3), expected);
}

// In each row hi is not above lo. The extreme row would overflow 32 bits if the width were
// computed before the bounds are compared.
INSTANTIATE_TEST_SUITE_P(Rows, RandomInRangeWithoutDraw,
                         ::testing::Values(NoDrawRow{"EqualBounds", 5, 5}, NoDrawRow{"InvertedBounds", 7, 3},
                                           NoDrawRow{"ExtremeInverted", INT_MAX, INT_MIN},
                                           NoDrawRow{"NegativeEqual", -4, -4}),
                         [](const auto& info) { return info.param.name; });

TEST(RandomInRange, TakesExactlyOneDrawForAWiderRange)
{
    const std::vector<int> expected = DrawsOfSeed(5, 4);
    QuizzleSeed(5);
    RandomInRange(0, 1);
    // The rest must match draws two to four: no draw taken would shift the match to the first, two
    // draws to the third.
    EXPECT_EQ(NextDraws(3), std::vector<int>(expected.begin() + 1, expected.end()));
}

TEST(RandomInRange, ScalesTheDrawByTheRange)
{
    // lo + r * (hi - lo + 1) / 32768 for the draw r the stream gives.
    const struct {
        LONG lo, hi;
    } ranges[] = {{0, 1}, {1, 9}, {-10000, 10000}, {INT_MIN, INT_MAX}, {0, 67}, {100, 65635}};
    for (const auto& range : ranges) {
        QuizzleSeed(31);
        std::vector<int> draws = NextDraws(200);
        QuizzleSeed(31);
        for (int r : draws) {
            // Widened before subtracting, as the widest range counts 2^32 values. The division
            // comes before lo is added, so it always rounds down: for 1 to 9 and r = 16384, 147456
            // / 32768 gives 4 and the result is 5.
            const long long expected =
                range.lo + static_cast<long long>(r) * (static_cast<long long>(range.hi) - range.lo + 1) / 32768;
            ASSERT_EQ(RandomInRange(range.lo, range.hi), expected) << range.lo << ".." << range.hi;
        }
    }
}

TEST(RandomInRange, ZeroOrOneGivesBoth)
{
    QuizzleSeed(3);
    std::set<LONG> seen;
    for (int i = 0; i < 1000; i++) {
        const LONG v = RandomInRange(0, 1);
        ASSERT_TRUE(v == 0 || v == 1) << v;
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST(RandomInRange, NeverReachesTheCount)
{
    QuizzleSeed(11);
    for (LONG n : {2, 3, 10, 68, 1000, 32768, 100000, INT_MAX}) {
        // Below every legal result, so the first value replaces it.
        LONG highest = -1;
        for (int i = 0; i < 20000; i++) {
            const LONG v = RandomInRange(0, n - 1);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            highest = std::max(highest, v);
        }
        // The top of the range is reachable within the draw's resolution.
        EXPECT_GE(static_cast<long long>(highest), static_cast<long long>(n - 1) - (n / 32768 + 1) * 64) << n;
    }
}

TEST(RandomInRange, TheWidestRangeStaysInsideIt)
{
    QuizzleSeed(2);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; i++) {
        // One step of the draw is worth 131072 here: draws below 16384 come out negative, 16384
        // gives exactly 0, and larger ones are positive.
        const LONG v = RandomInRange(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}
