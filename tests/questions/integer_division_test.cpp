/*
 * Checks kind 704, long division: the divisor and dividend in black with a bracket, the quotient
 * in red above the roof, and the working in blue below the dividend. A test sets the ranges with
 * SetDivision, asks the question with AskInteger, and compares the journal's texts and strokes
 * with positions built from cx, cy, ch and cw. ExpectQuestion holds the checks on operands and
 * bracket that several tests share. The teacher's text joins quotient and remainder, as in "252
 * R1", and is present whether or not the answer is drawn.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "integer_fixture.h"

namespace {

// Equal bounds fix an operand before the question's own rules apply: a zero still becomes one, and
// a dividend smaller than the divisor still changes places with it.
void SetDivision(LONG minA, LONG maxA, LONG minB, LONG maxB)
{
    StudentProfile.IntDivMinA = minA;
    StudentProfile.IntDivMaxA = maxA;
    StudentProfile.IntDivMinB = minB;
    StudentProfile.IntDivMaxB = maxB;
}

// One line of the working as the test expects it: the text and where it ends.
struct WorkingText {
    std::string text;
    LONG endX;
    LONG y;
};

}  // namespace

class DivisionTest : public IntegerTest {
protected:
    // Reads the last paint, so it belongs after AskInteger. A failed ASSERT leaves only this
    // helper, and the calling test carries on with its own checks.
    void ExpectQuestion(const char* dividend, const char* divisor)
    {
        const std::vector<JournalEntry> black = Main("text", "CLR_BLACK");
        ASSERT_EQ(black.size(), 2u);
        EXPECT_EQ(black[0].text, dividend);
        EXPECT_EQ(EndX(black[0]), cx);
        EXPECT_EQ(BaseY(black[0]), cy);
        // The dividend ends at cx, so its start moves left with its length, and the divisor and
        // bracket are placed from that start.
        const LONG x0 = StartX(black[0]);
        EXPECT_EQ(black[1].text, std::string(divisor) + " ");
        EXPECT_EQ(EndX(black[1]), x0);
        EXPECT_EQ(BaseY(black[1]), cy);

        const std::vector<JournalEntry> bracket = Main("stroke", "CLR_BLACK");
        ASSERT_EQ(bracket.size(), 1u);
        ASSERT_EQ(bracket[0].points.size(), 3u);
        // The bracket is one line of three points: the foot on the baseline, the top of the
        // upright, and the end of the roof over the dividend's last digit. The upright stands in
        // the gap made by the space after the divisor.
        EXPECT_EQ(bracket[0].points[0].x, x0 - cw / 3);
        EXPECT_EQ(bracket[0].points[0].y, cy);
        EXPECT_EQ(bracket[0].points[1].x, x0 - cw / 3);
        EXPECT_EQ(bracket[0].points[2].x, cx);
        EXPECT_EQ(bracket[0].points[2].y, bracket[0].points[1].y);
        EXPECT_EQ(bracket[0].lineWidth, 4);
        // The roof clears the dividend's tallest letter and the quotient's
        // baseline above it.
        UseLargeFont(MainPS);
        // The metrics describe the font currently selected, so the large font has to be chosen
        // before they are queried.
        FONTMETRICS metrics = {};
        GpiQueryFontMetrics(MainPS, sizeof(metrics), &metrics);
        // The 2 is half the line width of 4, so the edges of the roof are tested and not just its
        // middle.
        EXPECT_GT(bracket[0].points[1].y - 2, cy + metrics.lMaxAscender);
        EXPECT_LT(bracket[0].points[1].y + 2, cy + ch);
    }
};

TEST_F(DivisionTest, WorkedExampleShowsTheFullWorking)
{
    SetDivision(756, 756, 3, 3);
    AskInteger(704, true);
    ExpectQuestion("756", "3");

    const std::vector<JournalEntry> red = Main("text", "CLR_RED");
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].text, "252");
    EXPECT_EQ(EndX(red[0]), cx);
    EXPECT_EQ(BaseY(red[0]), cy + ch);

    // Products one line down and what remains, with the next digit, one
    // line under each product; each rule in the middle of the room between
    // a product and the tallest letter of the line under it.
    UseLargeFont(MainPS);
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(MainPS, sizeof(metrics), &metrics);
    // Half of the room left over by the tallest letter: with ch = 40 and an ascender of 30 the
    // rule lies 5 under the product's baseline.
    const LONG drop = (ch - metrics.lMaxAscender) / 2;
    const LONG p1 = cy - ch;
    const LONG r1 = p1 - drop;
    const LONG t1 = p1 - ch;
    const LONG p2 = t1 - ch;
    const LONG r2 = p2 - drop;
    const LONG t2 = p2 - ch;
    const LONG p3 = t2 - ch;
    const LONG r3 = p3 - drop;
    const LONG t3 = p3 - ch;
    // 7 - 6 leaves 1, and with the 5 brought down makes 15; 15 - 15 leaves 0, and with the 6 makes
    // 06; 6 - 6 leaves 0. A text ends under the last dividend digit it has used, so the first
    // product ends two digit widths left of cx.
    const WorkingText expected[] = {
        {"6", cx - 2 * cw, p1}, {"15", cx - cw, t1}, {"15", cx - cw, p2},
        {"06", cx, t2},         {"6", cx, p3},       {"0", cx, t3},
    };
    const std::vector<JournalEntry> blue = Main("text", "CLR_BLUE");
    ASSERT_EQ(blue.size(), std::size(expected));
    for (size_t i = 0; i < blue.size(); i++) {
        EXPECT_EQ(blue[i].text, expected[i].text) << i;
        EXPECT_EQ(EndX(blue[i]), expected[i].endX) << i;
        EXPECT_EQ(BaseY(blue[i]), expected[i].y) << i;
    }
    const std::vector<JournalEntry> rules = Main("stroke", "CLR_BLUE");
    ASSERT_EQ(rules.size(), 3u);
    const LONG ruleY[] = {r1, r2, r3};
    // Places of the products 6, 15 and 6 among the blue texts. A rule is as wide as the product
    // above it, not as the remainder below.
    const size_t products[] = {0, 2, 4};
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(rules[i].points.at(0).x, StartX(blue[products[i]])) << i;
        EXPECT_EQ(rules[i].points.at(0).y, ruleY[i]) << i;
        EXPECT_EQ(rules[i].points.at(1).x, expected[products[i]].endX) << i;
        EXPECT_EQ(rules[i].points.at(1).y, ruleY[i]) << i;
    }
    EXPECT_EQ(TeacherText(journal), "252 R0");
    EXPECT_EQ(AnswerValue.whole, 252);
    // The remainder is kept as the numerator over the divisor, next to the whole quotient.
    EXPECT_EQ(AnswerValue.numerator, 0);
    EXPECT_EQ(AnswerValue.denominator, 3);
}

TEST_F(DivisionTest, SwappedOperandsDivideTheLargerByTheSmaller)
{
    // 3 divided by 756 would give 0, so the operands change places and the question is 756 by 3.
    SetDivision(3, 3, 756, 756);
    AskInteger(704, true);
    ExpectQuestion("756", "3");
    EXPECT_EQ(TeacherText(journal), "252 R0");
}

// The divisor's range lies wholly above the dividend: its bound by the
// dividend is empty, so the divisor is its minimum, and the two swap.
TEST_F(DivisionTest, ADivisorRangeAboveTheDividendSwapsTheOperands)
{
    SetDivision(20, 20, 21, 30);
    AskInteger(704, true);
    ExpectQuestion("21", "20");
    EXPECT_EQ(TextsOf(Main("text", "CLR_RED")), (std::vector<std::string>{"1", "R1"}));
    EXPECT_EQ(TeacherText(journal), "1 R1");
}

TEST_F(DivisionTest, AZeroQuotientDigitBringsDownTheNextDigitOnTheSameLine)
{
    SetDivision(306, 306, 3, 3);
    AskInteger(704, true);
    const std::vector<JournalEntry> blue = Main("text", "CLR_BLUE");
    // 3 - 3 leaves 0 and the 0 comes down as "00". As 3 does not go into that, no product is
    // written and the 6 joins the same line, so two products give two rules.
    ASSERT_EQ(TextsOf(blue), (std::vector<std::string>{"3", "00", "6", "6", "0"}));
    EXPECT_EQ(EndX(blue[1]), cx - cw);
    EXPECT_EQ(StartX(blue[2]), EndX(blue[1]));
    EXPECT_EQ(BaseY(blue[2]), BaseY(blue[1]));
    EXPECT_EQ(EndX(blue[3]), cx);
    EXPECT_EQ(BaseY(blue[3]), BaseY(blue[1]) - ch);
    EXPECT_EQ(Main("stroke", "CLR_BLUE").size(), 2u);
    EXPECT_EQ(TeacherText(journal), "102 R0");
}

TEST_F(DivisionTest, AZeroLastDigitBringsNothingDown)
{
    SetDivision(150, 150, 3, 3);
    AskInteger(704, true);
    // After 15 - 15 the last 0 comes down as "00". Its quotient digit is 0, so the working stops
    // without a second product.
    EXPECT_EQ(TextsOf(Main("text", "CLR_BLUE")), (std::vector<std::string>{"15", "00"}));
    EXPECT_EQ(TeacherText(journal), "50 R0");
}

TEST_F(DivisionTest, ARemainderIsShownAfterTheQuotient)
{
    SetDivision(757, 757, 3, 3);
    AskInteger(704, true);
    const std::vector<JournalEntry> red = Main("text", "CLR_RED");
    ASSERT_EQ(TextsOf(red), (std::vector<std::string>{"252", "R1"}));
    // The remainder starts at cx, to the right of the quotient, so the quotient's digits keep
    // their places above the dividend's.
    EXPECT_EQ(StartX(red[1]), cx);
    EXPECT_EQ(BaseY(red[1]), cy + ch);
    EXPECT_EQ(Main("text", "CLR_BLUE").back().text, "1");
    EXPECT_EQ(TeacherText(journal), "252 R1");
    EXPECT_EQ(AnswerValue.numerator, 1);
}

TEST_F(DivisionTest, AShortFirstPartialDividendTakesOneMoreDigit)
{
    SetDivision(156, 156, 3, 3);
    AskInteger(704, true);
    const std::vector<JournalEntry> blue = Main("text", "CLR_BLUE");
    // 3 does not go into 1, so the first step takes 15 and its product ends under the second
    // digit.
    ASSERT_EQ(TextsOf(blue), (std::vector<std::string>{"15", "06", "6", "0"}));
    EXPECT_EQ(EndX(blue[0]), cx - cw);
}

TEST_F(DivisionTest, WithoutAnswerOnlyTheBracketIsDrawn)
{
    SetDivision(756, 756, 3, 3);
    AskInteger(704, false);
    ExpectQuestion("756", "3");
    EXPECT_TRUE(Main("text", "CLR_RED").empty());
    EXPECT_TRUE(Main("text", "CLR_BLUE").empty());
    EXPECT_EQ(TeacherText(journal), "252 R0");
}

TEST_F(DivisionTest, ZeroOperandsBecomeOne)
{
    SetDivision(0, 0, 0, 0);
    for (int i = 0; i < 5; i++) {
        AskInteger(704, true);
        ExpectQuestion("1", "1");
        EXPECT_EQ(TeacherText(journal), "1 R0");
    }
}

TEST_F(DivisionTest, RangesThroughZeroNeverGiveAZeroOperand)
{
    SetDivision(-2, 2, -2, 2);
    // Only five values lie between -2 and 2, so in sixty questions a zero that got through would
    // almost surely turn up.
    for (int i = 0; i < 60; i++) {
        AskInteger(704, false);
        const std::vector<JournalEntry> black = Main("text", "CLR_BLACK");
        ASSERT_EQ(black.size(), 2u);
        EXPECT_NE(black[0].text, "0");
        EXPECT_NE(black[1].text, "0 ");
    }
}

TEST_F(DivisionTest, ANegativeDivisorShowsTheAnswerWithoutWorking)
{
    SetDivision(7, 7, -2, -2);
    AskInteger(704, true);
    ExpectQuestion("7", "-2");
    // Division truncates towards zero and the remainder takes the dividend's sign: -3 times -2 is
    // 6, which leaves 1.
    EXPECT_EQ(TextsOf(Main("text", "CLR_RED")), (std::vector<std::string>{"-3", "R1"}));
    EXPECT_TRUE(Main("text", "CLR_BLUE").empty());
    EXPECT_EQ(TeacherText(journal), "-3 R1");
}

TEST_F(DivisionTest, ANegativeDividendShowsTheAnswerWithoutWorking)
{
    // -7 is the larger of the two, so nothing is swapped; the quotient is 0 and the whole dividend
    // remains.
    SetDivision(-7, -7, -20, -20);
    AskInteger(704, true);
    ExpectQuestion("-7", "-20");
    EXPECT_EQ(TextsOf(Main("text", "CLR_RED")), (std::vector<std::string>{"0", "R-7"}));
    EXPECT_TRUE(Main("text", "CLR_BLUE").empty());
    EXPECT_EQ(TeacherText(journal), "0 R-7");
}

TEST_F(DivisionTest, TheSmallestDividendDividesWithoutFault)
{
    SetDivision(INT_MIN, INT_MIN, -1, -1);
    AskInteger(704, true);
    // INT_MIN by -1 would be 2147483648, one more than 32 bits hold. As -1 is the larger, the
    // operands swap, and -1 by INT_MIN gives 0 with -1 left over.
    EXPECT_EQ(TeacherText(journal), "0 R-1");
    SetDivision(INT_MIN, INT_MIN, INT_MIN, INT_MIN);
    AskInteger(704, true);
    EXPECT_EQ(TeacherText(journal), "1 R0");
}

TEST_F(DivisionTest, RepaintWithTheAnswerShownDrawsTheSamePicture)
{
    // 9876 by 7 is 1410 with 6 left, so the compared picture has several steps, a zero quotient
    // digit and a remainder.
    SetDivision(9876, 9876, 7, 7);
    AskInteger(704, true);
    const std::string first = journal.ToJsonLines();
    Paint();
    EXPECT_EQ(journal.ToJsonLines(), first);
}
