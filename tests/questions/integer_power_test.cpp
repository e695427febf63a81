/*
 * Checks kinds 701, powers, and 702, roots, which are written on one line starting four digit
 * widths left of cx. The pieces follow one another, each starting where the one before ends, with
 * an exponent or root index raised by half a line step. SetPowers or SetRoots fixes the ranges
 * before AskInteger paints; tests without them use the default profile. Long results are compared
 * as text, because they outgrow the built-in integers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "integer_fixture.h"

namespace {

const std::string Root = "\xE2\x88\x9A";  // √ in UTF-8

}  // namespace

class PowerTest : public IntegerTest {
protected:
    // A is the base and X the exponent. Values outside 0 to 1000 and 0 to 10 may be set here, as
    // the question holds them to those limits.
    void SetPowers(LONG minA, LONG maxA, LONG minX, LONG maxX)
    {
        StudentProfile.PowersMinA = minA;
        StudentProfile.PowersMaxA = maxA;
        StudentProfile.PowersMinX = minX;
        StudentProfile.PowersMaxX = maxX;
    }
    // A is the root, which is the answer, and X the index. The radicand is worked out from them: 7
    // with index 3 shows 343.
    void SetRoots(LONG minA, LONG maxA, LONG minX, LONG maxX)
    {
        StudentProfile.RootsMinA = minA;
        StudentProfile.RootsMaxA = maxA;
        StudentProfile.RootsMinX = minX;
        StudentProfile.RootsMaxX = maxX;
    }
};

TEST_F(PowerTest, DefaultProfileAsksSquaresWithARaisedExponent)
{
    for (int i = 0; i < 20; i++) {
        AskInteger(701, true);
        const std::vector<JournalEntry> black = Main("text", "CLR_BLACK");
        ASSERT_EQ(black.size(), 3u);
        const long a = std::stol(black[0].text);
        EXPECT_GE(a, 1);
        EXPECT_LE(a, 12);
        EXPECT_EQ(StartX(black[0]), cx - 4 * cw);
        EXPECT_EQ(BaseY(black[0]), cy);
        EXPECT_EQ(black[1].text, "2");
        EXPECT_EQ(StartX(black[1]), EndX(black[0]));
        // Half a line step above the baseline, while the equals sign returns to cy.
        EXPECT_EQ(BaseY(black[1]), cy + ch / 2);
        EXPECT_EQ(black[2].text, "=");
        EXPECT_EQ(StartX(black[2]), EndX(black[1]));
        EXPECT_EQ(BaseY(black[2]), cy);
        const std::vector<JournalEntry> red = Main("text", "CLR_RED");
        ASSERT_EQ(red.size(), 1u);
        EXPECT_EQ(red[0].text, std::to_string(a * a));
        EXPECT_EQ(StartX(red[0]), EndX(black[2]));
        EXPECT_EQ(BaseY(red[0]), cy);
        EXPECT_EQ(TeacherText(journal), std::to_string(a * a));
        EXPECT_EQ(AnswerValue.whole, a * a);
    }
}

TEST_F(PowerTest, ExponentZeroGivesOne)
{
    SetPowers(7, 7, 0, 0);
    AskInteger(701, true);
    // The exponent 0 is still written out; only the result shrinks to 1.
    EXPECT_EQ(TextsOf(Main("text", "CLR_BLACK")), (std::vector<std::string>{"7", "0", "="}));
    EXPECT_EQ(TextsOf(Main("text", "CLR_RED")), (std::vector<std::string>{"1"}));
    EXPECT_EQ(TeacherText(journal), "1");
}

TEST_F(PowerTest, PowersAtTheNotebookLimitsAreShownExactly)
{
    // 1000 to the 10th is a 1 followed by thirty zeros, more than 64 bits hold, so only the texts
    // are compared and AnswerValue is left out.
    SetPowers(1000, 1000, 10, 10);
    AskInteger(701, true);
    EXPECT_EQ(TextsOf(Main("text", "CLR_RED")),
              (std::vector<std::string>{"1000000000000000000000000000000"}));
    EXPECT_EQ(TeacherText(journal), "1000000000000000000000000000000");
}

TEST_F(PowerTest, RangesBeyondTheNotebookLimitsAreHeldToThem)
{
    // Both ranges lie wholly above the limits, so the operands can only be the limits themselves,
    // 1000 and 10.
    SetPowers(5000, INT_MAX, 50, INT_MAX);
    AskInteger(701, true);
    EXPECT_EQ(TextsOf(Main("text", "CLR_BLACK")), (std::vector<std::string>{"1000", "10", "="}));
    // Ranges wholly below zero are raised to 0, which asks for 0 to the power 0; the answer
    // expected is 1.
    SetPowers(INT_MIN, -5, INT_MIN, -1);
    AskInteger(701, true);
    EXPECT_EQ(TextsOf(Main("text", "CLR_BLACK")), (std::vector<std::string>{"0", "0", "="}));
    EXPECT_EQ(TextsOf(Main("text", "CLR_RED")), (std::vector<std::string>{"1"}));
}

TEST_F(PowerTest, SquareRootsShowNoIndex)
{
    // An index below 2 is asked as a square root: "√" alone means one.
    for (LONG index : {0, 1, 2}) {
        SetRoots(7, 7, index, index);
        AskInteger(702, true);
        const std::vector<JournalEntry> black = Main("text", "CLR_BLACK");
        ASSERT_EQ(black.size(), 1u) << index;
        // The radicand stays 49 for the three indexes, so an index of 0 or 1 changes the sum
        // itself to a square root and not just its look.
        EXPECT_EQ(black[0].text, Root + "49=") << index;
        EXPECT_EQ(StartX(black[0]), cx - 4 * cw);
        EXPECT_EQ(BaseY(black[0]), cy);
        const std::vector<JournalEntry> red = Main("text", "CLR_RED");
        ASSERT_EQ(red.size(), 1u);
        EXPECT_EQ(red[0].text, "7");
        EXPECT_EQ(StartX(red[0]), EndX(black[0]));
        EXPECT_EQ(TeacherText(journal), "7");
    }
}

TEST_F(PowerTest, HigherRootsShowTheIndexRaised)
{
    SetRoots(7, 7, 3, 3);
    AskInteger(702, true);
    const std::vector<JournalEntry> black = Main("text", "CLR_BLACK");
    // The index is a text of its own in front of the sign, so there are two black entries where a
    // square root has one.
    ASSERT_EQ(black.size(), 2u);
    EXPECT_EQ(black[0].text, "3");
    EXPECT_EQ(StartX(black[0]), cx - 4 * cw);
    EXPECT_EQ(BaseY(black[0]), cy + ch / 2);
    EXPECT_EQ(black[1].text, Root + "343=");
    EXPECT_EQ(StartX(black[1]), EndX(black[0]));
    EXPECT_EQ(BaseY(black[1]), cy);
    EXPECT_EQ(TextsOf(Main("text", "CLR_RED")), (std::vector<std::string>{"7"}));
    EXPECT_EQ(AnswerValue.whole, 7);
}

TEST_F(PowerTest, LargeRadicandsAreShownExactly)
{
    SetRoots(1000, 1000, 10, 10);
    AskInteger(702, true);
    const std::vector<JournalEntry> black = Main("text", "CLR_BLACK");
    ASSERT_EQ(black.size(), 2u);
    EXPECT_EQ(black[0].text, "10");
    // The radicand has 31 digits while the root is only 1000, so the exact arithmetic shows in the
    // question here and not in the answer.
    EXPECT_EQ(black[1].text, Root + "1000000000000000000000000000000=");
    EXPECT_EQ(TextsOf(Main("text", "CLR_RED")), (std::vector<std::string>{"1000"}));
}

TEST_F(PowerTest, RootsWithoutAnswerShowOnlyTheQuestion)
{
    AskInteger(702, false);
    // A single black text means that the default profile asks a square root, since a higher index
    // would add a second one.
    EXPECT_EQ(Main("text", "CLR_BLACK").size(), 1u);
    EXPECT_TRUE(Main("text", "CLR_RED").empty());
    EXPECT_EQ(TeacherText(journal), std::to_string(AnswerValue.whole));
}
