/*
 * Checks the percent questions of kinds 1001 to 1005, which convert between decimals, fractions
 * and percents or take a percent of a number. The table tests put two numbers into
 * PercentQuestionState, paint them without and with the answer, and compare the black, red and
 * teacher texts, in English and then in French. Further tests check where the texts start and
 * which spellings CheckAnswer accepts. The last one lets Ask draw the numbers and calculates the
 * answers again from the record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "questions/number/fraction_print.h"
#include "questions/number/number.h"
#include "questions/number/number_topic_fixture.h"

namespace {

struct PercentCase {
    const char* name;
    SHORT kind;
    // What a and b mean depends on the kind: 1001 shows a hundredths, 1002 the fraction a/b, 1003
    // a percent of b, and 1004 and 1005 a percent. In the rows b is 0 for 1001 and 1004, and 100
    // for 1005.
    LONG a;
    LONG b;
    Texts asked;     // black, without the answer
    Texts answered;  // black, with the answer
    Texts red;
    // One string even where red has two: a fraction is drawn as numerator and denominator apart,
    // but the teacher reads " 1/4".
    const char* teacher;
};

// The rows for 1/8, 1/40 and 5/8 hit exact halves (12.5, 2.5 and 62.5) above even numbers.
// Rounding halves to even would give 12, 2 and 62, so 13, 3 and 63 show that halves go up.
const PercentCase PercentCases[] = {
    {"SevenHundredthsIsSevenPercent", 1001, 7, 0, {"0.07 = ?%"}, {"0.07 = "}, {"7%"}, "7%"},
    {"ZeroShowsTwoDecimals", 1001, 0, 0, {"0.00 = ?%"}, {"0.00 = "}, {"0%"}, "0%"},
    {"NinetyNineHundredths", 1001, 99, 0, {"0.99 = ?%"}, {"0.99 = "}, {"99%"}, "99%"},
    {"WholeIsAHundredPercent", 1002, 7, 7, {"7", "7", " = what whole %?"}, {"7", "7", " = "}, {"100%"}, "100%"},
    {"OneThirdRoundsDown", 1002, 1, 3, {"1", "3", " = what whole %?"}, {"1", "3", " = "}, {"33%"}, "33%"},
    {"TwoThirdsRoundsUp", 1002, 2, 3, {"2", "3", " = what whole %?"}, {"2", "3", " = "}, {"67%"}, "67%"},
    {"OneEighthRoundsItsHalfUp", 1002, 1, 8, {"1", "8", " = what whole %?"}, {"1", "8", " = "}, {"13%"}, "13%"},
    {"OneFortiethRoundsItsHalfUp", 1002, 1, 40, {" 1", "40", " = what whole %?"}, {" 1", "40", " = "}, {"3%"}, "3%"},
    {"FiveEighthsRoundsItsHalfUp", 1002, 5, 8, {"5", "8", " = what whole %?"}, {"5", "8", " = "}, {"63%"}, "63%"},
    {"FractionIsShownAsDrawn", 1002, 2, 4, {"2", "4", " = what whole %?"}, {"2", "4", " = "}, {"50%"}, "50%"},
    {"QuarterOfFifty", 1003, 25, 50, {"25% of 50 = ?"}, {"25% of 50 = "}, {"12.50"}, "12.50"},
    {"ZeroPercentOfANumber", 1003, 0, 37, {"0% of 37 = ?"}, {"0% of 37 = "}, {"0.00"}, "0.00"},
    {"PercentOfZero", 1003, 37, 0, {"37% of 0 = ?"}, {"37% of 0 = "}, {"0.00"}, "0.00"},
    {"LargestPercentOfTheLargestNumber", 1003, 99, 99, {"99% of 99 = ?"}, {"99% of 99 = "}, {"98.01"}, "98.01"},
    {"FivePercentIsFiveHundredths", 1004, 5, 0, {"5% = what decimal?"}, {"5% = "}, {"0.05"}, "0.05"},
    {"ZeroPercentIsZero", 1004, 0, 0, {"0% = what decimal?"}, {"0% = "}, {"0.00"}, "0.00"},
    {"HundredPercentIsOneOverOne", 1005, 100, 100, {" 100% = what fraction?"}, {" 100% = "}, {"1", "1"}, " 1/1"},
    {"QuarterInLowestTerms", 1005, 25, 100, {" 25% = what fraction?"}, {" 25% = "}, {"1", "4"}, " 1/4"},
    {"PrimePercentStaysOverAHundred", 1005, 37, 100, {" 37% = what fraction?"}, {" 37% = "}, {" 37", "100"}, " 37/100"},
};

class PercentTest : public NumberTopicTest, public testing::WithParamInterface<PercentCase> {};

TEST_P(PercentTest, ReplacesTheQuestionMarkByTheRedAnswer)
{
    const PercentCase& c = GetParam();
    PercentQuestionState = {c.a, c.b};
    PaintKept(c.kind, false);
    EXPECT_EQ(TextsIn("CLR_BLACK"), c.asked);
    EXPECT_TRUE(TextsIn("CLR_RED").empty());
    EXPECT_EQ(TeacherTexts(), Texts{c.teacher});

    PaintKept(c.kind, true);
    EXPECT_EQ(TextsIn("CLR_BLACK"), c.answered);
    EXPECT_EQ(TextsIn("CLR_RED"), c.red);
    EXPECT_EQ(TeacherTexts(), Texts{c.teacher});
}

INSTANTIATE_TEST_SUITE_P(Cases, PercentTest, testing::ValuesIn(PercentCases),
                         [](const testing::TestParamInfo<PercentCase>& info) { return std::string(info.param.name); });

// French sets the percent sign apart by a no-break space, in the question,
// the red answer and the teacher's line; the child may type it either way.
#define NBSP "\u00a0"
// French also writes decimals with a comma, so 25% of 50 is "12,50", and the worded questions put
// a no-break space before their question mark.
const PercentCase FrenchPercentCases[] = {
    {"DecimalToPercent", 1001, 7, 0, {"0,07 = ?" NBSP "%"}, {"0,07 = "}, {"7" NBSP "%"}, "7" NBSP "%"},
    {"FractionToPercent", 1002, 1, 8, {"1", "8", " = quel pourcentage entier" NBSP "?"}, {"1", "8", " = "},
     {"13" NBSP "%"}, "13" NBSP "%"},
    {"PercentOfANumber", 1003, 25, 50, {"25" NBSP "% de 50 = ?"}, {"25" NBSP "% de 50 = "}, {"12,50"}, "12,50"},
    {"PercentToDecimal", 1004, 5, 0, {"5" NBSP "% = quel nombre décimal" NBSP "?"}, {"5" NBSP "% = "}, {"0,05"},
     "0,05"},
    {"PercentToFraction", 1005, 25, 100, {" 25" NBSP "% = quelle fraction" NBSP "?"}, {" 25" NBSP "% = "}, {"1", "4"},
     " 1/4"},
};

// Runs its rows with the language set to French. The base SetUp goes first and the base TearDown
// last, so the language changes only while the program fixture is up, and English is put back
// after each test.
class FrenchPercentTest : public PercentTest {
protected:
    void SetUp() override
    {
        PercentTest::SetUp();
        ASSERT_TRUE(WinNlsSetLanguage("fr"));
    }
    void TearDown() override
    {
        WinNlsSetLanguage("en");
        PercentTest::TearDown();
    }
};

TEST_P(FrenchPercentTest, ReplacesTheQuestionMarkByTheRedAnswer)
{
    const PercentCase& c = GetParam();
    PercentQuestionState = {c.a, c.b};
    PaintKept(c.kind, false);
    EXPECT_EQ(TextsIn("CLR_BLACK"), c.asked);
    EXPECT_EQ(TeacherTexts(), Texts{c.teacher});
    PaintKept(c.kind, true);
    EXPECT_EQ(TextsIn("CLR_BLACK"), c.answered);
    EXPECT_EQ(TextsIn("CLR_RED"), c.red);
    // The teacher's line typed back must count as right, so the checker has to read the decimal
    // comma and the no-break space.
    EXPECT_EQ(CheckAnswer(ExpectedAnswer, c.teacher).Verdict, VerdictRight) << c.teacher;
}

INSTANTIATE_TEST_SUITE_P(French, FrenchPercentTest, testing::ValuesIn(FrenchPercentCases),
                         [](const testing::TestParamInfo<PercentCase>& info) { return std::string(info.param.name); });

class PercentQuestionTest : public NumberTopicTest {};

TEST_F(PercentQuestionTest, AFrenchChildMayTypeThePercentEitherWay)
{
    ASSERT_TRUE(WinNlsSetLanguage("fr"));
    PercentQuestionState = {13, 0};
    PaintKept(1001, false);
    for (const char* typed : {"13%", "13 %", "13" NBSP "%", "13 pour cent"})
        EXPECT_EQ(CheckAnswer(ExpectedAnswer, typed).Verdict, VerdictRight) << typed;
    // A failed EXPECT does not leave the test, so English is restored even when a spelling is
    // refused.
    WinNlsSetLanguage("en");
}

TEST_F(PercentQuestionTest, OneLineQuestionsStartAtTheCentreLineAndTheAnswerFollowsOn)
{
    for (SHORT kind : {1001, 1003, 1004}) {
        PercentQuestionState = {25, 50};
        PaintKept(kind, true);
        const LONG cy = FigureCentre().y;
        const std::vector<JournalEntry> question = Main("text", "CLR_BLACK");
        const std::vector<JournalEntry> answer = Main("text", "CLR_RED");
        ASSERT_EQ(question.size(), 1u);
        ASSERT_EQ(answer.size(), 1u);
        EXPECT_EQ(question[0].points[0].x, 100) << kind;
        EXPECT_EQ(question[0].points[0].y, cy) << kind;
        // A text's points[0] is its start and points[1] its end, so the red answer begins exactly
        // where the black text stops.
        EXPECT_EQ(answer[0].points[0].x, question[0].points[1].x) << kind;
        EXPECT_EQ(answer[0].points[0].y, cy) << kind;
    }
}

TEST_F(PercentQuestionTest, FractionToPercentPutsItsTextHalfALineUpBesideTheFraction)
{
    PercentQuestionState = {3, 4};
    PaintKept(1002, true);
    const Metrics m = LargeMetrics();
    const LONG cy = FigureCentre().y;
    const std::vector<JournalEntry> black = Main("text", "CLR_BLACK");
    const std::vector<JournalEntry> red = Main("text", "CLR_RED");
    ASSERT_EQ(black.size(), 3u);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_TRUE(StartsAt(black[0], 100, cy + m.ch));
    EXPECT_TRUE(StartsAt(black[1], 100, cy));
    // The numerator sits one line above the denominator, and the text halfway between: with a line
    // step of 20 they are at cy + 20, cy and cy + 10. Half an em separates it from the fraction.
    EXPECT_TRUE(StartsAt(black[2], black[1].points[1].x + m.cw / 2, cy + m.ch / 2));
    EXPECT_TRUE(StartsAt(red[0], black[2].points[1].x, black[2].points[1].y));
    EXPECT_EQ(Main("stroke", "CLR_BLACK").size(), 1u);
}

TEST_F(PercentQuestionTest, PercentToFractionDrawsTheRedFractionHalfALineDown)
{
    PercentQuestionState = {25, 100};
    PaintKept(1005, true);
    const Metrics m = LargeMetrics();
    const LONG cy = FigureCentre().y;
    const std::vector<JournalEntry> black = Main("text", "CLR_BLACK");
    const std::vector<JournalEntry> red = Main("text", "CLR_RED");
    ASSERT_EQ(black.size(), 1u);
    ASSERT_EQ(red.size(), 2u);
    EXPECT_TRUE(StartsAt(black[0], 100, cy));
    // This is the denominator's line; the numerator is a full step higher. With a step of 20 they
    // lie at cy - 10 and cy + 10, evenly around the question's line.
    const LONG baseline = cy - m.ch / 2;
    EXPECT_TRUE(StartsAt(red[0], black[0].points[1].x, baseline + m.ch));
    EXPECT_TRUE(StartsAt(red[1], black[0].points[1].x, baseline));
    EXPECT_EQ(Main("stroke", "CLR_RED").size(), 1u);
}

std::string Format(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

TEST_F(PercentQuestionTest, GeneratedQuestionsAnswerWhatTheyShow)
{
    QuizzleSeed(5);
    for (int i = 0; i < 100; ++i) {
        Ask(1002, true);
        const LONG n = PercentQuestionState.PercentNumberA;
        const LONG d = PercentQuestionState.PercentNumberB;
        // The bounds are asserted before d is used as a divisor, so a zero denominator ends the
        // test here.
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 99);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, d);
        // AnswerReal keeps the unrounded percent; only the text is rounded, so 1/8 gives 12.5 here
        // and "13%" in red.
        EXPECT_DOUBLE_EQ(AnswerReal, n * 100.0 / d);
        // Halves up: the nearest whole percent, 0.5 going to the larger.
        const long long expected = (200LL * n + d) / (2LL * d);
        // Worked in whole numbers, 1/8 gives (200 + 8) / 16 = 13 and 1/3 gives (200 + 3) / 6 = 33.
        EXPECT_EQ(TextsIn("CLR_RED"), Texts{std::to_string(expected) + "%"}) << n << "/" << d;

        // Every kind shares PercentQuestionState, so the numbers of one question must be read
        // before the next Ask replaces them.
        Ask(1003, true);
        const LONG p = PercentQuestionState.PercentNumberA;
        const LONG of = PercentQuestionState.PercentNumberB;
        ASSERT_GE(p, 0);
        ASSERT_LE(p, 99);
        ASSERT_GE(of, 0);
        ASSERT_LE(of, 99);
        EXPECT_EQ(TextsIn("CLR_RED"), Texts{Format("%.2f", p * of / 100.0)});

        Ask(1005, false);
        const LONG q = PercentQuestionState.PercentNumberA;
        ASSERT_GE(q, 1);
        ASSERT_LE(q, 100);
        EXPECT_EQ(PercentQuestionState.PercentNumberB, 100);
        const int g = std::gcd(q, 100);
        // 25 has g = 25 and gives 1/4, 37 has g = 1 and stays 37/100, and 100 gives 1/1 with the
        // whole part still 0. The outer parentheses keep the commas in the braces from splitting
        // the macro's arguments.
        EXPECT_EQ(AnswerValue, (Fraction{0, q / g, 100 / g}));

        Ask(1001, false);
        EXPECT_DOUBLE_EQ(AnswerReal, PercentQuestionState.PercentNumberA / 100.0);
    }
}

}  // namespace
