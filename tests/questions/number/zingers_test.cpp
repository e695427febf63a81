/*
 * Paints the puzzles of kind 1201 and compares the journal of drawn texts with the expected
 * wording, layout and answer letter. Some tests write ZingersState themselves and then paint,
 * which fixes the puzzle and its number; others go through Ask and let the program choose. The
 * state carries an index, a value and a flag saying that the value is still to be drawn. It has to
 * survive repaints, because the question, the red answer line and the teacher window's letter must
 * keep agreeing with each other.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "questions/number/number.h"
#include "support/ProgramFixture.h"

namespace {

// One puzzle and what its paint must show. question holds one or two lines, which the layout
// checks rely on, and choices is the line drawn below them.
struct ZingerCase {
    const char* name;
    LONG index;
    LONG value;  // ignored by the puzzles without a number
    std::vector<std::string> question;
    std::string choices;
    char letter;
};

// Puzzles with a number have rows at both ends of its range, to show that the letter holds
// whatever is drawn. For the remainder, 30 + 200 + 20 + 2 = 252 and 100 + 900 + 90 + 2 = 1092 both
// leave 2 when divided by 5, so B. The four differences add up to four times the number minus 4,
// so the missing term is 4. Puzzle 12 has a row for each of its four days, as there the letter
// does change: January and February of a leap year have 60 days, so day 69 is March 9th.
const ZingerCase ZingerCases[] = {
    {"SameFourSmallest", 0, 1111, {"(1111 + 1111) x (1111 - 1111)="}, "A) 0     B) 1    C) 1111    D) 2222", 'A'},
    {"SameFourLargest", 0, 9999, {"(9999 + 9999) x (9999 - 9999)="}, "A) 0     B) 1    C) 9999    D) 19998", 'A'},
    {"RemainderSmallest", 1, 2, {"When (30 + 200 + 20 + 2) is divided by 5, the remainder is"},
     "A) 1     B) 2    C) 3   D) 4", 'B'},
    {"RemainderLargest", 1, 9, {"When (100 + 900 + 90 + 2) is divided by 5, the remainder is"},
     "A) 1     B) 2    C) 3   D) 4", 'B'},
    {"DifferencesSmallest", 2, 200, {"(200 - 1) + (201 - 2) + (202 - 3) + (203 - 4) = 800 - ?"},
     "A) 0     B) 3    C) 4   D) 10", 'C'},
    {"DifferencesLargest", 2, 900, {"(900 - 1) + (901 - 2) + (902 - 3) + (903 - 4) = 3600 - ?"},
     "A) 0     B) 3    C) 4   D) 10", 'C'},
    {"EvenTimesFive", 3, 0, {"If an even number is multiplied by 5,", "the ones' digit of the product is"},
     "A) 0     B) 1    C) 2   D) 5", 'A'},
    {"DaysTimesMonths", 4, 0, {"What is the product of the number of days in a week", "and the number of months in a year?"},
     "A) 5     B) 19    C) 60   D)84", 'D'},
    {"MissingNumber", 5, 0, {"Find the missing number: 400 - 100 = ? - 50"}, "A) 350     B) 300    C) 200   D) 150", 'A'},
    {"NickelsAndQuarters", 6, 0, {"The sum of 5 nickels and 5 quarters", "has the same value as?"},
     "A) 3 dimes     B) 8 dimes    C) 10 dimes   D) 15 dimes", 'D'},
    {"Difference", 7, 0, {"7766 - 6677 ="}, "A) 1089     B) 1099    C) 1189   D) 1199", 'A'},
    {"MostDivisors", 8, 0, {"Of the following, which has the MOST", "whole number divisors?"},
     "A) 16     B) 34    C) 85   D) 121", 'A'},
    {"Age", 9, 0,
     {"I multiplied my age by 4, added 20, divided by 2, and then",
      "subtracted twice my age. What number did I finally get?"},
     "A) 0     B) 5    C) 10   D) 20", 'C'},
    {"LineAndCircle", 10, 0,
     {"Of the following, which CANNOT be the number of points in",
      "which a line can intersect(cross or touch) a circle?"},
     "A) 3     B) 2    C) 1   D) 0", 'A'},
    {"AverageOfEights", 11, 0, {"The average of eight 8's is"}, "A) 1     B) 8    C) 64   D) 88", 'B'},
    {"LeapDay69", 12, 69, {"In a leap year, the 69th day of the year will be March the ?"},
     "A) 9th     B) 10th    C) 11th   D) 12th", 'A'},
    {"LeapDay70", 12, 70, {"In a leap year, the 70th day of the year will be March the ?"},
     "A) 9th     B) 10th    C) 11th   D) 12th", 'B'},
    {"LeapDay71IsFirst", 12, 71, {"In a leap year, the 71st day of the year will be March the ?"},
     "A) 9th     B) 10th    C) 11th   D) 12th", 'C'},
    {"LeapDay72IsSecond", 12, 72, {"In a leap year, the 72nd day of the year will be March the ?"},
     "A) 9th     B) 10th    C) 11th   D) 12th", 'D'},
    {"TenMillion", 13, 0, {"Ten-million divided by ten-thousand equals"}, "A) 10     B) 100    C) 1000   D) 10000", 'C'},
    {"Minutes", 14, 0, {"The time 475 minutes after 1:00pm is "}, "A) 7:55pm     B) 8:45pm    C) 8:55pm   D) 9:55pm", 'C'},
    {"Shots", 15, 0,
     {"Ann makes 5 out of every 6 shots she tries when she plays",
      "basketball.  Out of 30 shots Ann tries, she will make ? shots."},
     "A) 20   B) 24    C) 25   D) 29", 'C'},
    {"Mother", 16, 0,
     {"Mark is twice his sisters's age, and she is now 6.  If their",
      "mother's age is twice the sum of their ages, how old is their mother?"},
     "A) 18   B) 24    C) 32   D) 36", 'D'},
    {"Million", 17, 0, {"Which of the following products is equal to 1 million?"},
     "A) 10x10   B) 100x100    C) 1000x100   D) 1000x1000", 'D'},
    {"FactorSmallest", 18, 1, {"Which of the following is not a factor of 1111?"}, "A) 1   B) 11    C) 111   D) 1111", 'C'},
    {"FactorLargest", 18, 9, {"Which of the following is not a factor of 9999?"}, "A) 9   B) 99    C) 999   D) 9999", 'C'},
    {"PercentSignsShowOnce", 19, 0, {"If 10% of 10% of a certain number is 2, this certain number is?"},
     "A) 20   B) 100    C) 120   D) 200", 'D'},
    {"Shuttle", 20, 0,
     {"If the space shuttle circles the earth once every half-hour,",
      "then in 24 hours the shuttle will circle the earth __ times?"},
     "A) 48   B) 36    C) 24   D) 12", 'A'},
    {"Quotient", 21, 0, {"When 57999 is divided by 58, the quotient is __ and the", "remainder is 57?"},
     "A) 1   B) 9    C) 99   D) 999", 'D'},
    {"Primes", 22, 0, {"The sum of two prime numbers between 20 and 30 is?"}, "A) 44   B) 50    C) 52   D) 54", 'C'},
    {"DigitSum", 23, 0,
     {"A whole number greater than 20 and less than 2000. What",
      "is the smallest possible value of the sum of all its digits?"},
     "A) 0   B) 1    C) 2   D) 3", 'B'},
    {"Product", 24, 0, {"If two different whole numbers are both less than 10, their", "product could equal?"},
     "A) 0   B) 1    C) 100   D) 101", 'A'},
    {"Consecutive", 25, 0,
     {"Which of the following numbers cannot be expressed as the", "product of two consecutive whole numbers?"},
     "A) 0   B) 2    C) 56   D) 63", 'D'},
    {"Squares", 26, 0,
     {"What is the fewest number of squares, each with a perimeter",
      "of 4, that would completely cover a square with sides of 4?"},
     "A) 1   B) 4    C) 8   D) 16", 'D'},
    {"FiveIntegers", 27, 0,
     {"The sum of five different positive integers is 500. The largest", "possible value for one of the integers is?"},
     "A) 102   B) 490    C) 494   D) 499", 'B'},
    {"Average", 28, 0,
     {"The average of 6 numbers is 12. Subtract 6 from one of these",
      "numbers. The six numbers would then have an average of?"},
     "A) 6   B) 10    C) 11   D) 12", 'C'},
    {"Hexagon", 29, 0,
     {"The length of each side of a hexagon is a whole number. The", "perimeter of the hexagon cannot equal?"},
     "A) 5   B) 1991    C) 1992   D) 1993", 'A'},
    {"OddTimesFive", 30, 0, {"If an odd number is multiplied by 5,", "the ones' digit of the product is"},
     "A) 0     B) 1    C) 2   D) 5", 'D'},
};

class ZingersTest : public ProgramTest {
protected:
    // Paints the kept puzzle; nothing is drawn at random.
    void PaintPuzzle(LONG index, LONG value, bool answer)
    {
        CurrentKind = 1201;
        // With NewQuestion at 0 the paint keeps the puzzle set below instead of choosing another.
        NewQuestion = 0;
        ShowAnswer = answer ? 1 : 0;
        // The last field is ZingerNeedsValue; at 0 the given value is painted as it stands, even
        // one outside the puzzle's own range.
        ZingersState = {index, value, 0};
        Paint();
    }

    // Baseline of the first question line, half way up the paint rectangle. Lines further down
    // have smaller y values, so the tests subtract CharHeight to go down.
    LONG Top() const { return PaintRect.yTop / 2; }
};

class ZingerPuzzleTest : public ZingersTest, public testing::WithParamInterface<ZingerCase> {};

TEST_P(ZingerPuzzleTest, ShowsQuestionChoicesAndItsLetter)
{
    const ZingerCase& c = GetParam();
    PaintPuzzle(c.index, c.value, false);
    const LONG y0 = Top();
    const LONG ch = CharHeight;
    std::vector<std::string> lines = c.question;
    lines.push_back(c.choices);
    const std::vector<JournalEntry> texts = Main("text");
    // Stops the test on a wrong number of lines, since the loop below uses the same index for
    // texts and baselines.
    ASSERT_EQ(TextsOf(texts), lines);
    std::vector<LONG> baselines = {y0};
    // The choices sit two lines below the last question line. A one-line question gives y0 and y0
    // - 2 ch; a two-line one gives y0, y0 - ch and y0 - 3 ch.
    if (c.question.size() == 2)
        baselines.push_back(y0 - ch);
    baselines.push_back(baselines.back() - 2 * ch);
    const std::vector<JournalEntry> teacher = Teacher("text");
    // The teacher window gets the letter although the answer is not yet shown in the main window.
    // The loop reads teacher[0], so the test must stop here if there is no such text.
    ASSERT_EQ(TextsOf(teacher), std::vector<std::string>{std::string(1, c.letter)});
    for (size_t i = 0; i < texts.size(); ++i) {
        // The teacher window writes in the default font, as the puzzles do.
        EXPECT_EQ(texts[i].font, teacher[0].font) << i;
        EXPECT_EQ(texts[i].fontSize, teacher[0].fontSize) << i;
        EXPECT_EQ(texts[i].points[0].x, 100) << i;
        EXPECT_EQ(texts[i].points[0].y, baselines[i]) << i;
        EXPECT_EQ(texts[i].color, "CLR_BLACK") << i;
    }
}

TEST_P(ZingerPuzzleTest, AnswerNamesTheLetterInRedBelowTheChoices)
{
    const ZingerCase& c = GetParam();
    PaintPuzzle(c.index, c.value, true);
    const std::vector<JournalEntry> red = Main("text", "CLR_RED");
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].text, std::string(1, c.letter) + " is the correct answer.");
    EXPECT_EQ(red[0].points[0].x, 100);
    // Same baseline as in the layout test, in one formula: Top() - 2 CharHeight after one question
    // line, Top() - 3 CharHeight after two. The red line comes directly below it.
    const LONG choices = Top() - static_cast<LONG>(c.question.size() + 1) * CharHeight;
    EXPECT_EQ(red[0].points[0].y, choices - CharHeight);
    EXPECT_EQ(TextsOf(Teacher("text")), std::vector<std::string>{std::string(1, c.letter)});
    // Showing the answer must not draw a new number, or the question on screen would change under
    // it.
    EXPECT_EQ(ZingersState.ZingerValue, c.value);
}

INSTANTIATE_TEST_SUITE_P(Puzzles, ZingerPuzzleTest, testing::ValuesIn(ZingerCases),
                         [](const testing::TestParamInfo<ZingerCase>& info) { return std::string(info.param.name); });

TEST_F(ZingersTest, PuzzleZeroExplainsInBlueWhyTheProductIsZero)
{
    PaintPuzzle(0, 1111, true);
    // Puzzle 0 has a one-line question, so its choices are two lines below the top.
    const LONG choices = Top() - 2 * CharHeight;
    const std::vector<JournalEntry> blue = Main("text", "CLR_BLUE");
    ASSERT_EQ(TextsOf(blue), (std::vector<std::string>{"1111 - 1111 is zero.", "Anything times zero is zero.",
                                                        "Therefore it is not necessary to calculate 1111 + 1111."}));
    for (size_t i = 0; i < blue.size(); ++i) {
        EXPECT_EQ(blue[i].points[0].x, 100);
        // The red answer takes the first line below the choices, so the blue lines start at the
        // second: i = 0, 1, 2 gives 2, 3 and 4 lines down.
        EXPECT_EQ(blue[i].points[0].y, choices - static_cast<LONG>(i + 2) * CharHeight);
    }
}

TEST_F(ZingersTest, OnlyPuzzleZeroHasBlueLines)
{
    for (LONG index = 1; index < ZingerCount; ++index) {
        // 70 is a valid day for puzzle 12. As the value is not pending, the other puzzles simply
        // keep it, and it has no effect on whether blue lines appear.
        PaintPuzzle(index, 70, true);
        EXPECT_TRUE(Main("text", "CLR_BLUE").empty()) << index;
    }
}

// The numbers a puzzle may draw: from lo to hi, both included, in multiples of step.
struct ValueRange {
    LONG index;
    LONG lo;
    LONG hi;
    LONG step;
};

// A puzzle whose number is still to be drawn draws it from its range on the
// first paint, whether or not this paint chose the puzzle.
TEST_F(ZingersTest, ThePendingNumberIsDrawnFromThePuzzlesRange)
{
    // Only the puzzles with a number are listed. The third draws whole hundreds, 200 to 900, hence
    // its step of 100.
    const ValueRange ranges[] = {{0, 1111, 9999, 1}, {1, 2, 9, 1}, {2, 200, 900, 100}, {12, 69, 72, 1}, {18, 1, 9, 1}};
    for (const ValueRange& range : ranges) {
        std::set<LONG> seen;
        for (int i = 0; i < 200; ++i) {
            CurrentKind = 1201;
            NewQuestion = 0;
            ShowAnswer = 0;
            // -1 lies outside every range above, so a paint that left the value undrawn would fail
            // the lower bound.
            ZingersState = {range.index, -1, 1};
            Paint();
            const LONG v = ZingersState.ZingerValue;
            ASSERT_GE(v, range.lo) << range.index;
            ASSERT_LE(v, range.hi) << range.index;
            ASSERT_EQ(v % range.step, 0) << range.index;
            // The flag has to be cleared by the draw; left set, the next paint would draw again
            // and change the question.
            EXPECT_EQ(ZingersState.ZingerNeedsValue, 0u);
            seen.insert(v);
        }
        // Ranges of up to nine values must come up completely within the 200 paints: 2 to 9 gives
        // 8 values, 200 to 900 by hundreds also 8, 69 to 72 gives 4. The range 1111 to 9999 has
        // far too many values for that and is checked for its bounds only.
        if (range.hi - range.lo <= 8 * range.step) {
            EXPECT_EQ(seen.size(), static_cast<size_t>((range.hi - range.lo) / range.step + 1)) << range.index;
        }
    }
}

// Puzzle 7 has a fixed text, so its paint touches neither the flag nor the stale 1234. Code that
// reads the flag cannot take a set one to mean that the puzzle has a number.
TEST_F(ZingersTest, APuzzleWithoutANumberLeavesItsFlagSet)
{
    CurrentKind = 1201;
    NewQuestion = 0;
    ZingersState = {7, 1234, 1};
    Paint();
    EXPECT_EQ(ZingersState.ZingerNeedsValue, 1u);
    EXPECT_EQ(ZingersState.ZingerValue, 1234);
}

TEST_F(ZingersTest, RepaintsKeepThePuzzleAndItsNumber)
{
    for (int i = 0; i < 40; ++i) {
        Ask(1201, false);
        // A copy taken before the answer is shown, to compare with the state after the repaints.
        const ZingersRecord kept = ZingersState;
        const std::vector<std::string> question = TextsOf(Main("text"));
        const std::vector<std::string> teacher = TextsOf(Teacher("text"));
        Command(26);
        Paint();
        Paint();
        EXPECT_EQ(ZingersState.ZingerIndex, kept.ZingerIndex);
        EXPECT_EQ(ZingersState.ZingerValue, kept.ZingerValue);
        // The answer adds red and, for puzzle 0, blue lines, so only the black ones can equal the
        // texts noted before.
        const std::vector<std::string> black = TextsOf(Main("text", "CLR_BLACK"));
        EXPECT_EQ(black, question);
        EXPECT_EQ(TextsOf(Teacher("text")), teacher);
        // Two paints have run since the command, yet one red line is expected: the journal must
        // hold the last paint and not add them up. The check also guards the index below.
        ASSERT_EQ(Main("text", "CLR_RED").size(), 1u);
        EXPECT_EQ(Main("text", "CLR_RED")[0].text, teacher.at(0) + " is the correct answer.");
    }
}

TEST_F(ZingersTest, NextQuestionComesUpWithEveryPuzzle)
{
    std::set<LONG> seen;
    // The loop ends as soon as all puzzles have been seen; 600 is the limit that keeps it from
    // running on if one never comes up.
    for (int i = 0; i < 600 && seen.size() < static_cast<size_t>(ZingerCount); ++i) {
        Ask(1201, false);
        const LONG index = ZingersState.ZingerIndex;
        ASSERT_GE(index, 0);
        ASSERT_LT(index, ZingerCount);
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(ZingerCount));
}

TEST_F(ZingersTest, AnIndexOutsideThePuzzlesDrawsNothing)
{
    // The nearest indices on either side of the valid 0 to ZingerCount - 1. The answer is asked
    // for as well, so neither a question nor an answer line may appear.
    for (LONG index : {-1, ZingerCount}) {
        PaintPuzzle(index, 0, true);
        EXPECT_TRUE(Main("text").empty()) << index;
        EXPECT_TRUE(Teacher("text").empty()) << index;
    }
}

}  // namespace
