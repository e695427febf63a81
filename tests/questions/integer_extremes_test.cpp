/*
 * Runs the six integer kinds under profiles of extreme ranges and recomputes the answers from what
 * is on the page. SetAllRanges fills the profile, AskInteger paints, and Number turns the painted
 * texts back into 64-bit values. Sums, differences, products and quotients are worked out again
 * from the operands shown, whichever ones the program picked. Powers and roots are checked for
 * their limits and for agreement between the red answer and the teacher's text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "integer_fixture.h"

namespace {

// Profiles a file can bring: every range field of the integer page set to
// one pattern of extreme values.
struct ExtremeRow {
    const char* name;
    LONG minA, maxA, minB, maxB;
};

// The four tables run in step: one index must name the same kind in each of them. For powers and
// roots the second operand is the X field.
void SetAllRanges(const ExtremeRow& row)
{
    StudentProfileRecord& p = StudentProfile;
    LONG* mins[] = {&p.IntAddMinA, &p.IntSubMinA, &p.IntMulMinA, &p.IntDivMinA, &p.PowersMinA, &p.RootsMinA};
    LONG* maxs[] = {&p.IntAddMaxA, &p.IntSubMaxA, &p.IntMulMaxA, &p.IntDivMaxA, &p.PowersMaxA, &p.RootsMaxA};
    LONG* minsB[] = {&p.IntAddMinB, &p.IntSubMinB, &p.IntMulMinB, &p.IntDivMinB, &p.PowersMinX, &p.RootsMinX};
    LONG* maxsB[] = {&p.IntAddMaxB, &p.IntSubMaxB, &p.IntMulMaxB, &p.IntDivMaxB, &p.PowersMaxX, &p.RootsMaxX};
    for (int i = 0; i < 6; i++) {
        *mins[i] = row.minA;
        *maxs[i] = row.maxA;
        *minsB[i] = row.minB;
        *maxsB[i] = row.maxB;
    }
}

// stoll skips leading blanks, so a padded operand such as "   5" reads as 5, but it also stops
// quietly at the first character that is no digit. Comparing the count with the length catches
// such a tail.
long long Number(const std::string& text)
{
    size_t used = 0;
    const long long value = std::stoll(text, &used);
    EXPECT_EQ(used, text.size()) << text;
    return value;
}

class ExtremeProfiles : public IntegerTest, public ::testing::WithParamInterface<ExtremeRow> {};

}  // namespace

// Every number shown is the exact result of the operands shown.
TEST_P(ExtremeProfiles, EveryIntegerKindShowsExactNumbers)
{
    SetAllRanges(GetParam());
    for (SHORT kind : {SHORT(703), SHORT(706), SHORT(705), SHORT(704), SHORT(701), SHORT(702)}) {
        // Under wide ranges the operands differ between questions, so several are asked of each
        // kind.
        for (int question = 0; question < 8; question++) {
            AskInteger(kind, true);
            const std::vector<std::string> black = TextsOf(Main("text", "CLR_BLACK"));
            const std::vector<std::string> red = TextsOf(Main("text", "CLR_RED"));
            const std::string teacher = TeacherText(journal);
            ASSERT_FALSE(black.empty()) << kind;
            ASSERT_FALSE(red.empty()) << kind;
            if (kind == 703 || kind == 706 || kind == 705) {
                ASSERT_EQ(black.size(), 2u);
                const long long a = Number(black[0]);
                // Drops the sign and the space after it; a minus of the number itself stays.
                const long long b = Number(black[1].substr(2));
                // 64 bits are enough: the largest product, INT_MIN times INT_MIN, is 2 to the
                // power 62.
                const long long expected = kind == 703 ? a + b : kind == 706 ? a - b : a * b;
                EXPECT_EQ(Number(red.back()), expected) << kind << ": " << a << ", " << b;
                EXPECT_EQ(Number(teacher), expected);
            } else if (kind == 704) {
                ASSERT_EQ(black.size(), 2u);
                const long long a = Number(black[0]);
                // The divisor is painted with a space after it, which Number would reject.
                const long long b = Number(black[1].substr(0, black[1].size() - 1));
                // Has to stop the test, because the next lines divide by b.
                ASSERT_NE(b, 0);
                const std::string expected = std::to_string(a / b) + " R" + std::to_string(a % b);
                EXPECT_EQ(teacher, expected);
                EXPECT_EQ(Number(red[0]), a / b);
            } else if (kind == 701) {
                ASSERT_EQ(black.size(), 3u);
                const long long a = Number(black[0]);
                const long long x = Number(black[1]);
                EXPECT_GE(a, 0);
                EXPECT_LE(a, 1000);
                EXPECT_GE(x, 0);
                EXPECT_LE(x, 10);
                // Compared as text: a power can reach 1000 to the 10th, 31 digits, which Number
                // could not read.
                EXPECT_EQ(teacher, red[0]);
            } else {
                EXPECT_EQ(teacher, red[0]);
                // The answer is the root itself, held to 0 to 1000, so it can be read as a number
                // even when the radicand is far too long.
                const long long root = Number(red[0]);
                EXPECT_GE(root, 0);
                EXPECT_LE(root, 1000);
            }
        }
    }
}

// InvertedRanges puts the minimum above the maximum, and SmallFirstMinusOneSecond brings INT_MIN
// together with -1, whose quotient does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(Rows, ExtremeProfiles,
                         ::testing::Values(ExtremeRow{"AllSmallest", INT_MIN, INT_MIN, INT_MIN, INT_MIN},
                                           ExtremeRow{"AllLargest", INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                                           ExtremeRow{"WidestRanges", INT_MIN, INT_MAX, INT_MIN, INT_MAX},
                                           ExtremeRow{"InvertedRanges", INT_MAX, INT_MIN, INT_MAX, INT_MIN},
                                           ExtremeRow{"LargeFirstSmallSecond", INT_MAX, INT_MAX, INT_MIN,
                                                      INT_MIN},
                                           ExtremeRow{"SmallFirstMinusOneSecond", INT_MIN, INT_MIN, -1, -1},
                                           ExtremeRow{"NotebookExtremes", -10000, 10000, -10000, 10000}),
                         [](const auto& info) { return info.param.name; });
