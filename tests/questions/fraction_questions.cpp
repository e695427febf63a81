/*
 * Asks fraction questions through the program fixture and checks both the drawing, read back from
 * a journal, and the operands and answer kept in FractionQuestionState. A test sets its ranges in
 * StudentProfile before it calls Ask, since the question is drawn from them there. Where minimum
 * and maximum are equal the question is certain and its texts are compared exactly; where they are
 * not, many questions are drawn and checked for rules that must hold for every draw. A question
 * asked without its answer is answered by Command(26) and a Paint. The last tests use ranges that
 * leave no good question and check that one still appears.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "support/ProgramFixture.h"
#include "questions/number/fraction_print.h"
#include "questions/number/Fraction.h"
#include "questions/number/number.h"

namespace {

// The large font's line step and em width, which the drawer lays out with.
struct LargeMetrics {
    LONG ch;
    LONG cw;
};

// CharHeight and CharWidth follow the font chosen last, so they must be copied after the large
// font is set and before the default one is put back.
LargeMetrics QueryLargeMetrics()
{
    UseLargeFont(MainPS);
    const LargeMetrics metrics = {CharHeight, CharWidth};
    UseDefaultFont(MainPS);
    return metrics;
}

// value(f) compared with value(g): negative, zero or positive.
int64_t CompareValues(const Fraction& f, const Fraction& g)
{
    // Each value becomes one numerator over its own denominator, and the two are then multiplied
    // crosswise, which avoids rounding. For 1/2 and 3/4 this gives 1 x 4 - 3 x 2 = -2, so the
    // first is smaller. The sign is right only while both denominators are positive. The whole
    // part is widened first so that the products are formed in 64 bits.
    const int64_t fp = int64_t{f.whole} * f.denominator + f.numerator;
    const int64_t gp = int64_t{g.whole} * g.denominator + g.numerator;
    return fp * g.denominator - gp * f.denominator;
}

// Gives the tests three views of the journal: all texts on the main window, the red ones among
// them, which are the answer, and the texts meant for the teacher.
class FractionQuestionTest : public ProgramTest {
protected:
    std::vector<std::string> MainTexts() const { return TextsOf(Main("text")); }
    std::vector<std::string> RedTexts() const { return TextsOf(Main("text", "CLR_RED")); }
    std::vector<std::string> TeacherTexts() const { return TextsOf(Teacher("text")); }

    // Asks `kind` until the kept first fraction is `wanted` (a value the
    // ranges give only now and then); false if it never came.
    bool AskUntilFirst(SHORT kind, Fraction wanted, bool answer)
    {
        // The limit of 200 questions turns a value that never comes into a failed test instead of
        // an endless loop.
        for (int i = 0; i < 200; ++i) {
            Ask(kind, false);
            if (FractionQuestionState.FirstFraction == wanted) {
                if (answer) {
                    // Only the wanted question is answered. The repaint is needed because the
                    // texts are read from what was last drawn.
                    Command(26);
                    Paint();
                }
                return true;
            }
        }
        return false;
    }

    const FractionQuestionRecord& State() const { return FractionQuestionState; }
};

// One pinned question. The texts are those of the answered question in drawing order, and red is
// their tail, the answer.
struct EquivalentCase {
    const char* name;
    USHORT improper;
    LONG a;  // FracEqvMinA and FracEqvMaxA
    LONG b;  // FracEqvMinB and FracEqvMaxB
    std::vector<std::string> texts;
    std::vector<std::string> red;
    const char* teacher;
};

// A fraction gives its numerator and then its denominator as two texts, and a mixed number puts
// the whole part before them: 9/4 = 2 1/4 is drawn as 2, 1, 4. An answer that is a whole number is
// a single text, as 5/5 = 1 shows.
const EquivalentCase EquivalentCases[] = {
    {"SixEighthsAnswersThreeQuarters", 1, 6, 8, {"6", "8", "=", "3", "4"}, {"3", "4"}, "3/4"},
    {"LowestTermsAnswerThemselves", 1, 3, 4, {"3", "4", "=", "3", "4"}, {"3", "4"}, "3/4"},
    {"ImproperNineQuartersIsMixed", 1, 9, 4, {"9", "4", "=", "2", "1", "4"}, {"2", "1", "4"}, "2 1/4"},
    {"EqualPartsAnswerOne", 0, 5, 5, {"5", "5", "=", "1"}, {"1"}, "1"},
};

// The fixture already derives from the test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring that base in a second time.
class EquivalentTest : public FractionQuestionTest, public testing::WithParamInterface<EquivalentCase> {};

TEST_P(EquivalentTest, ShowsTheFractionAsDrawnAndAnswersItInLowestTerms)
{
    const EquivalentCase& c = GetParam();
    StudentProfile.FracEqvImproper = c.improper;
    StudentProfile.FracEqvMinA = StudentProfile.FracEqvMaxA = c.a;
    StudentProfile.FracEqvMinB = StudentProfile.FracEqvMaxB = c.b;

    Ask(505, false);
    // The question is the full row without its red tail: for 6/8 the five texts less two leave 6,
    // 8 and the equals sign.
    std::vector<std::string> question(c.texts.begin(), c.texts.end() - static_cast<long>(c.red.size()));
    EXPECT_EQ(MainTexts(), question);
    EXPECT_TRUE(RedTexts().empty());
    // The teacher has the answer from the start, while the student's window shows no red text yet.
    EXPECT_EQ(TeacherTexts(), std::vector<std::string>{c.teacher});

    Command(26);
    Paint();
    EXPECT_EQ(MainTexts(), c.texts);
    EXPECT_EQ(RedTexts(), c.red);
    EXPECT_EQ(TeacherTexts(), std::vector<std::string>{c.teacher});
}

INSTANTIATE_TEST_SUITE_P(Cases, EquivalentTest, testing::ValuesIn(EquivalentCases),
                         [](const testing::TestParamInfo<EquivalentCase>& info) { return std::string(info.param.name); });

// With FracEqvImproper left alone the numerator may equal the denominator but not pass it. The
// first fraction is kept as drawn, so 5/5 stays 5/5 with a whole part of 0 and only the answer is
// reduced.
TEST_F(FractionQuestionTest, EquivalentWithoutImproperNeverExceedsOne)
{
    for (int i = 0; i < 100; ++i) {
        Ask(505, false);
        const Fraction& first = State().FirstFraction;
        ASSERT_EQ(first.whole, 0);
        EXPECT_LE(first.numerator, first.denominator) << first;
        // FractionNormalize changes its argument, so it works on a copy and the kept question
        // stays as it was.
        Fraction lowest = first;
        FractionNormalize(lowest);
        EXPECT_EQ(State().FractionAnswer, lowest);
    }
}

// Follows the row from left to right: each part starts half an em after the end of the one before,
// so the expected places are computed from the drawn texts and not from fixed numbers.
TEST_F(FractionQuestionTest, OperandsOperatorsAndAnswerAreLaidOutInARow)
{
    StudentProfile.FracEqvImproper = 1;
    StudentProfile.FracEqvMinA = StudentProfile.FracEqvMaxA = 6;
    StudentProfile.FracEqvMinB = StudentProfile.FracEqvMaxB = 8;
    Ask(505, true);
    const LargeMetrics m = QueryLargeMetrics();
    const std::vector<JournalEntry> texts = Main("text");
    ASSERT_EQ(texts.size(), 5u);
    const LONG cy = FigureCentre().y;
    const JournalEntry& numerator = texts[0];
    const JournalEntry& denominator = texts[1];
    const JournalEntry& equals = texts[2];
    const JournalEntry& answerNumerator = texts[3];
    const JournalEntry& answerDenominator = texts[4];

    EXPECT_EQ(numerator.points[0].x, PaintRect.xRight / 3);
    // The numerator stands one line step above the denominator, and the equals sign halfway
    // between them, level with the bar.
    EXPECT_EQ(numerator.points[0].y, cy + m.ch);
    EXPECT_EQ(denominator.points[0].x, PaintRect.xRight / 3);
    EXPECT_EQ(denominator.points[0].y, cy);
    // The second point of a text entry gives its right end, from which the gap is measured.
    EXPECT_EQ(equals.points[0].x, denominator.points[1].x + m.cw / 2);
    EXPECT_EQ(equals.points[0].y, cy + m.ch / 2);
    EXPECT_EQ(answerNumerator.points[0].x, equals.points[1].x + m.cw / 2);
    EXPECT_EQ(answerDenominator.points[0].y, cy);
    EXPECT_EQ(equals.color, "CLR_BLACK");

    // The only strokes are the two fraction bars, and each has the colour of its fraction.
    const std::vector<JournalEntry> bars = Main("stroke");
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].color, "CLR_BLACK");
    EXPECT_EQ(bars[1].color, "CLR_RED");
}

TEST_F(FractionQuestionTest, TeacherLineComesFirstAndRepaintsKeepTheQuestion)
{
    Ask(501, true);
    ASSERT_FALSE(journal.entries.empty());
    // The size of the journal serves as "not found yet". It lets the loop keep only the first hit
    // of each kind, and if no teacher text were drawn the comparison below would fail.
    size_t firstTeacher = journal.entries.size();
    size_t firstMainText = journal.entries.size();
    for (size_t i = 0; i < journal.entries.size(); ++i) {
        const JournalEntry& e = journal.entries[i];
        if (e.op == "text" && e.ps == "teacher" && firstTeacher == journal.entries.size())
            firstTeacher = i;
        if (e.op == "text" && e.ps == "main" && firstMainText == journal.entries.size())
            firstMainText = i;
    }
    EXPECT_LT(firstTeacher, firstMainText);

    const std::vector<std::string> before = MainTexts();
    // A copy, because State() returns a reference to the live record, which would follow any
    // change made by the repaint and compare equal to itself.
    const FractionQuestionRecord kept = State();
    Paint();
    EXPECT_EQ(MainTexts(), before);
    EXPECT_EQ(State().FirstFraction, kept.FirstFraction);
    EXPECT_EQ(State().SecondFraction, kept.SecondFraction);
    EXPECT_EQ(State().FractionAnswer, kept.FractionAnswer);
}

// Two quarters of six is 3. The fraction is reduced before it is kept, so the draw 2/4 is awaited
// as 1/2, and the number 6 is kept as a whole part with the denominator 1.
TEST_F(FractionQuestionTest, OfTwoQuartersOfSixShowsOneHalfAndAnswersThree)
{
    StudentProfile.FracOfMinA = 2;
    StudentProfile.FracOfMinB = StudentProfile.FracOfMaxB = 4;
    StudentProfile.FracOfMinC = StudentProfile.FracOfMaxC = 6;
    ASSERT_TRUE(AskUntilFirst(509, {0, 1, 2}, true));
    EXPECT_EQ(State().SecondFraction, (Fraction{6, 0, 1}));
    EXPECT_EQ(MainTexts(), (std::vector<std::string>{"1", "2", "of", "6", "=", "3"}));
    EXPECT_EQ(RedTexts(), std::vector<std::string>{"3"});
    EXPECT_EQ(TeacherTexts(), std::vector<std::string>{"3"});
}

// A numerator of 0 would make the first operand a whole number, leaving no fraction to take. The
// second operand must be whole each time.
TEST_F(FractionQuestionTest, OfNeverAsksAWholeNumberFraction)
{
    for (int i = 0; i < 100; ++i) {
        Ask(509, false);
        EXPECT_NE(State().FirstFraction.numerator, 0) << State().FirstFraction;
        EXPECT_EQ(State().SecondFraction.numerator, 0);
    }
}

// The parameter is the value of FracSubMixed, so the same rules are checked with and without mixed
// numbers.
class SubtractionTest : public FractionQuestionTest, public testing::WithParamInterface<USHORT> {};

TEST_P(SubtractionTest, SecondFractionNeverExceedsTheFirst)
{
    StudentProfile.FracSubMixed = GetParam();
    for (int i = 0; i < 200; ++i) {
        Ask(510, false);
        const FractionQuestionRecord& q = State();
        SCOPED_TRACE(testing::Message() << q.FirstFraction << " - " << q.SecondFraction << " = " << q.FractionAnswer);
        EXPECT_GE(CompareValues(q.FirstFraction, q.SecondFraction), 0);
        // Two operands with numerator 0 would be a subtraction of whole numbers, with no fraction
        // in the question.
        EXPECT_FALSE(q.FirstFraction.numerator == 0 && q.SecondFraction.numerator == 0);
        Fraction difference{};
        FractionSubtract(q.FirstFraction, q.SecondFraction, difference);
        EXPECT_EQ(q.FractionAnswer, difference);
        EXPECT_GE(CompareValues(q.FractionAnswer, {0, 0, 1}), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Mixed, SubtractionTest, testing::Values(USHORT{0}, USHORT{1}),
                         [](const testing::TestParamInfo<USHORT>& info) {
                             return std::string(info.param ? "WithMixed" : "WithoutMixed");
                         });

// With a = 1 and b = 9 the bound d x a / b is 0 unless d = 9, so every kept
// question has d = 9, however often the other values of d come up.
TEST_F(FractionQuestionTest, SubtractionDrawsAgainWhileTheBoundIsZero)
{
    StudentProfile.FracSubMixed = 1;
    StudentProfile.FracSubMinA = StudentProfile.FracSubMaxA = 1;
    StudentProfile.FracSubMinB = StudentProfile.FracSubMaxB = 9;
    StudentProfile.FracSubMinD = 1;
    StudentProfile.FracSubMaxD = 9;
    for (int i = 0; i < 20; ++i) {
        Ask(510, true);
        // For d = 9 the bound is 9 x 1 / 9 = 1, so 1 is the only numerator left. For d = 8 it
        // would be 8 / 9, cut to 0.
        EXPECT_EQ(State().SecondFraction, (Fraction{0, 1, 9}));
    }
    // The zero keeps the common denominator 9 in the record, yet is drawn as a plain 0 without a
    // bar.
    EXPECT_EQ(State().FractionAnswer, (Fraction{0, 0, 9}));
    EXPECT_EQ(MainTexts(), (std::vector<std::string>{"1", "9", "-", "1", "9", "=", "0"}));
    EXPECT_EQ(RedTexts(), std::vector<std::string>{"0"});
    EXPECT_EQ(TeacherTexts(), std::vector<std::string>{"0"});
}

// Ranges that admit no subtrahend within the bound d x a / b: the question
// still never has a negative difference.
struct NoSubtrahendCase {
    const char* name;
    USHORT mixed;
    LONG minA, maxA, minB, maxB, minC, maxC, minD, maxD;
};

// After the mixed flag come minimum and maximum for a, b, c and d in turn. With a = 1, b = 2 and d
// = 4 the bound is 4 x 1 / 2 = 2, below the smallest c of 5. The last two rows have c ranges that
// run backwards, 8 to 3 and 1 to -3.
const NoSubtrahendCase NoSubtrahendCases[] = {
    {"MinCFiveSmallDenominators", 0, 1, 9, 2, 6, 5, 9, 2, 6},
    {"MinCFiveMixed", 1, 1, 3, 2, 4, 5, 9, 2, 4},
    {"MinCAboveMaxC", 0, 1, 9, 2, 9, 8, 3, 2, 9},
    {"NegativeMaxC", 0, 1, 9, 2, 9, 1, -3, 2, 9},
};

class NoSubtrahendTest : public FractionQuestionTest, public testing::WithParamInterface<NoSubtrahendCase> {};

TEST_P(NoSubtrahendTest, DifferencesAreZeroOrMore)
{
    const NoSubtrahendCase& c = GetParam();
    StudentProfile.FracSubMixed = c.mixed;
    StudentProfile.FracSubMinA = c.minA;
    StudentProfile.FracSubMaxA = c.maxA;
    StudentProfile.FracSubMinB = c.minB;
    StudentProfile.FracSubMaxB = c.maxB;
    StudentProfile.FracSubMinC = c.minC;
    StudentProfile.FracSubMaxC = c.maxC;
    StudentProfile.FracSubMinD = c.minD;
    StudentProfile.FracSubMaxD = c.maxD;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // Seeding before each question makes it repeatable, and the trace names the seed, so a
        // failure can be drawn again alone.
        QuizzleSeed(seed);
        Ask(510, false);
        const FractionQuestionRecord& q = State();
        SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << q.FirstFraction << " - " << q.SecondFraction
                                        << " = " << q.FractionAnswer);
        EXPECT_GE(CompareValues(q.FirstFraction, q.SecondFraction), 0);
        EXPECT_GE(CompareValues(q.FractionAnswer, {0, 0, 1}), 0);
        // Checked on its own because a negative second fraction would pass both comparisons above.
        EXPECT_GE(q.SecondFraction.numerator, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, NoSubtrahendTest, testing::ValuesIn(NoSubtrahendCases),
                         [](const testing::TestParamInfo<NoSubtrahendCase>& info) {
                             return std::string(info.param.name);
                         });

// There is no maximum for the numerators: their range ends at the denominator less 1. A minimum of
// 3 with b = 4 therefore pins 3/4.
struct CompareCase {
    const char* name;
    LONG minA, b, minC, d;
    const char* symbol;
    std::vector<std::string> first, second;
};

const CompareCase CompareCases[] = {
    {"ThreeQuartersAboveOneHalf", 3, 4, 1, 2, ">", {"3", "4"}, {"1", "2"}},
    {"OneHalfBelowThreeQuarters", 1, 2, 3, 4, "<", {"1", "2"}, {"3", "4"}},
    {"EqualFractions", 2, 3, 2, 3, "=", {"2", "3"}, {"2", "3"}},
    // The numerator range 1 ... b - 1 = 0 collapses to its minimum.
    {"DenominatorOneGivesOneOverOne", 1, 1, 1, 2, ">", {"1", "1"}, {"1", "2"}},
};

class CompareTest : public FractionQuestionTest, public testing::WithParamInterface<CompareCase> {};

// Asked and answered rows differ only in the middle text, where the symbol takes the place of the
// question mark.
TEST_P(CompareTest, ShowsAQuestionMarkThenTheSymbolAndNoAnswer)
{
    const CompareCase& c = GetParam();
    StudentProfile.FracCmpMinA = c.minA;
    StudentProfile.FracCmpMinB = StudentProfile.FracCmpMaxB = c.b;
    StudentProfile.FracCmpMinC = c.minC;
    StudentProfile.FracCmpMinD = StudentProfile.FracCmpMaxD = c.d;

    std::vector<std::string> asked = c.first;
    asked.push_back("?");
    asked.insert(asked.end(), c.second.begin(), c.second.end());
    std::vector<std::string> answered = c.first;
    answered.push_back(c.symbol);
    answered.insert(answered.end(), c.second.begin(), c.second.end());

    Ask(512, false);
    EXPECT_EQ(MainTexts(), asked);
    EXPECT_EQ(TeacherTexts(), std::vector<std::string>{c.symbol});
    // The answer is a symbol and not a number, so the kept fraction stays at zero over one.
    EXPECT_EQ(State().FractionAnswer, (Fraction{0, 0, 1}));

    Command(26);
    Paint();
    EXPECT_EQ(MainTexts(), answered);
    // The symbol is not drawn in red, so an answered comparison has neither red text nor a red
    // bar.
    EXPECT_TRUE(RedTexts().empty());
    EXPECT_TRUE(Main("stroke", "CLR_RED").empty());
    EXPECT_EQ(TeacherTexts(), std::vector<std::string>{c.symbol});
}

INSTANTIATE_TEST_SUITE_P(Cases, CompareTest, testing::ValuesIn(CompareCases),
                         [](const testing::TestParamInfo<CompareCase>& info) { return std::string(info.param.name); });

// The first numerator may be 2 or 3 here, so the test asks until 2/4 comes up. It must be kept and
// drawn as 2/4, while the symbol still goes by value and finds it equal to 1/2.
TEST_F(FractionQuestionTest, CompareDoesNotReduceTheFractions)
{
    StudentProfile.FracCmpMinA = 2;
    StudentProfile.FracCmpMinB = StudentProfile.FracCmpMaxB = 4;
    StudentProfile.FracCmpMinC = 1;
    StudentProfile.FracCmpMinD = StudentProfile.FracCmpMaxD = 2;
    ASSERT_TRUE(AskUntilFirst(512, {0, 2, 4}, true));
    EXPECT_EQ(MainTexts(), (std::vector<std::string>{"2", "4", "=", "1", "2"}));
    EXPECT_EQ(TeacherTexts(), std::vector<std::string>{"="});
}

TEST_F(FractionQuestionTest, AdditionShowsAWholeFirstOperandAndStillAsks)
{
    StudentProfile.FracAddMinA = 5;
    StudentProfile.FracAddMinB = StudentProfile.FracAddMaxB = 5;
    StudentProfile.FracAddMinC = 3;
    StudentProfile.FracAddMinD = StudentProfile.FracAddMaxD = 4;
    for (int i = 0; i < 10; ++i) {
        Ask(501, true);
        // 5/5 + 4/4 would be two whole numbers, so only 3/4 is kept.
        ASSERT_EQ(State().SecondFraction, (Fraction{0, 3, 4}));
    }
    // 5/5 is normalized to a whole part of 1 and numerator 0, and the denominator 5 stays. It is
    // drawn as 1 alone.
    EXPECT_EQ(State().FirstFraction, (Fraction{1, 0, 5}));
    EXPECT_EQ(MainTexts(), (std::vector<std::string>{"1", "+", "3", "4", "=", "1", "3", "4"}));
    EXPECT_EQ(RedTexts(), (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_EQ(TeacherTexts(), std::vector<std::string>{"1 3/4"});
    const LargeMetrics m = QueryLargeMetrics();
    // A whole number has no bar, so it is set half a line step above the centre, on the line where
    // the equals sign stands.
    EXPECT_EQ(Main("text")[0].points[0].y, FigureCentre().y + m.ch / 2);
}

// One row per kind and flag. The pointer to a member lets the same test set a different flag for
// each kind, and the function gives the result the question must have kept.
struct OperationCase {
    const char* name;
    SHORT kind;
    USHORT StudentProfileRecord::*mixed;
    USHORT mixedValue;
    int32_t (*operation)(const Fraction&, const Fraction&, Fraction&);
    const char* op;
};

const OperationCase OperationCases[] = {
    {"Addition", 501, &StudentProfileRecord::FracAddMixed, 0, FractionAdd, "+"},
    {"AdditionMixed", 501, &StudentProfileRecord::FracAddMixed, 1, FractionAdd, "+"},
    {"Division", 503, &StudentProfileRecord::FracDivMixed, 0, FractionDivide, "\u00F7"},
    {"DivisionMixed", 503, &StudentProfileRecord::FracDivMixed, 1, FractionDivide, "\u00F7"},
    {"Multiplication", 507, &StudentProfileRecord::FracMulMixed, 0, FractionMultiply, "x"},
    {"MultiplicationMixed", 507, &StudentProfileRecord::FracMulMixed, 1, FractionMultiply, "x"},
};

class OperationTest : public FractionQuestionTest, public testing::WithParamInterface<OperationCase> {};

TEST_P(OperationTest, AsksNormalizedOperandsAndAnswersTheirResult)
{
    const OperationCase& c = GetParam();
    StudentProfile.*c.mixed = c.mixedValue;
    bool sawMixedOperand = false;
    for (int i = 0; i < 100; ++i) {
        Ask(c.kind, true);
        const FractionQuestionRecord& q = State();
        SCOPED_TRACE(testing::Message() << q.FirstFraction << " and " << q.SecondFraction);
        EXPECT_FALSE(q.FirstFraction.numerator == 0 && q.SecondFraction.numerator == 0);
        for (const Fraction& operand : {q.FirstFraction, q.SecondFraction}) {
            // Holds for a normalized operand: whatever reaches the denominator has moved into the
            // whole part.
            EXPECT_LT(operand.numerator, operand.denominator);
            if (c.mixedValue == 0) {
                // Without mixed numbers an operand is below one or exactly one, the latter from a
                // draw such as 4/4.
                EXPECT_TRUE(operand.whole == 0 || (operand.whole == 1 && operand.numerator == 0));
            }
            // Counts only a whole part together with a fraction, so a plain 1 is not taken for a
            // mixed number.
            sawMixedOperand |= operand.whole != 0 && operand.numerator != 0;
        }
        Fraction expected{};
        c.operation(q.FirstFraction, q.SecondFraction, expected);
        EXPECT_EQ(q.FractionAnswer, expected);
        const std::vector<std::string> texts = MainTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.op), texts.end());
        EXPECT_FALSE(RedTexts().empty());
    }
    // Works both ways: with the flag off no mixed operand may appear, and with it on 100 questions
    // must bring at least one, or the flag has no effect.
    EXPECT_EQ(sawMixedOperand, c.mixedValue != 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OperationTest, testing::ValuesIn(OperationCases),
                         [](const testing::TestParamInfo<OperationCase>& info) { return std::string(info.param.name); });

// Profiles under which no draw is acceptable, or whose values no notebook
// would allow: the generation still ends with a question and a teacher line.
struct DegenerateCase {
    const char* name;
    SHORT kind;
    // A lambda without captures converts to this plain function pointer. It runs inside the test
    // body, when the fixture is ready, not while the table is built.
    void (*setUp)();
    const char* teacher;  // nullptr: any
};

// Sets each listed field of the profile to one value. The array arrives as a pointer, so its
// length has to be passed along.
void SetAll(LONG StudentProfileRecord::*const* fields, int count, LONG value)
{
    for (int i = 0; i < count; ++i)
        StudentProfile.*fields[i] = value;
}

// Pastes the prefix onto the eight range names, so FracAdd gives FracAddMinA to FracAddMaxD. The
// calls of SetAll below pass 8 for this list.
#define RANGES(P)                                                                                             \
    &StudentProfileRecord::P##MinA, &StudentProfileRecord::P##MaxA, &StudentProfileRecord::P##MinB,         \
        &StudentProfileRecord::P##MaxB, &StudentProfileRecord::P##MinC, &StudentProfileRecord::P##MaxC,     \
        &StudentProfileRecord::P##MinD, &StudentProfileRecord::P##MaxD

LONG StudentProfileRecord::*const AddRanges[] = {RANGES(FracAdd)};
LONG StudentProfileRecord::*const DivRanges[] = {RANGES(FracDiv)};
LONG StudentProfileRecord::*const MulRanges[] = {RANGES(FracMul)};
LONG StudentProfileRecord::*const SubRanges[] = {RANGES(FracSub)};

// With ones only, each operand is 1/1, so 1 + 1 = 2, 1 / 1 = 1 and 1 - 1 = 0. These are the pairs
// of whole numbers that the tests above rule out, taken here because the ranges offer nothing
// else.
const DegenerateCase DegenerateCases[] = {
    {"AdditionOfOnesOnly", 501, [] { SetAll(AddRanges, 8, 1); }, "2"},
    {"DivisionOfOnesOnly", 503, [] { SetAll(DivRanges, 8, 1); }, "1"},
    {"MultiplicationOfOnesOnly", 507, [] { SetAll(MulRanges, 8, 1); }, "1"},
    {"SubtractionWithZeroNumerators", 510,
     [] {
         // The zeros must be set first, since the denominators are then raised to 3. Each draw is
         // 0/3 - 0/3, and the teacher reads 0.
         SetAll(SubRanges, 8, 0);
         StudentProfile.FracSubMinB = StudentProfile.FracSubMaxB = 3;
         StudentProfile.FracSubMinD = StudentProfile.FracSubMaxD = 3;
         StudentProfile.FracSubMixed = 1;
     },
     "0"},
    {"SubtractionOfOnesOnly", 510, [] { SetAll(SubRanges, 8, 1); }, "0"},
    {"OfWithDenominatorOne", 509,
     [] {
         // With a denominator of 1 no numerator from 1 up to the denominator less 1 exists.
         StudentProfile.FracOfMinB = StudentProfile.FracOfMaxB = 1;
     },
     nullptr},
    {"CompareWithZeroNumerators", 512,
     [] {
         // The numerators run from 0 to 1 - 1 = 0, so 0/1 is compared with 0/1 and the symbol is
         // the equals sign.
         StudentProfile.FracCmpMinA = StudentProfile.FracCmpMinC = 0;
         StudentProfile.FracCmpMinB = StudentProfile.FracCmpMaxB = 1;
         StudentProfile.FracCmpMinD = StudentProfile.FracCmpMaxD = 1;
     },
     "="},
    {"ZeroDenominators", 501,
     [] {
         StudentProfile.FracAddMinB = StudentProfile.FracAddMaxB = 0;
         StudentProfile.FracAddMinD = StudentProfile.FracAddMaxD = 0;
     },
     "0"},
    {"SubtractionWithZeroDenominators", 510,
     [] {
         StudentProfile.FracSubMinB = StudentProfile.FracSubMaxB = 0;
     },
     nullptr},
    {"EquivalentWithZeroDenominator", 505, [] { StudentProfile.FracEqvMinB = StudentProfile.FracEqvMaxB = 0; }, nullptr},
    {"NegativeDenominators", 501, [] {
         StudentProfile.FracAddMinB = -9;
         StudentProfile.FracAddMaxB = -1;
         StudentProfile.FracAddMinD = -9;
         StudentProfile.FracAddMaxD = -1;
     }, nullptr},
    {"ExtremeDivision", 503, [] {
         SetAll(DivRanges, 8, 0);
         // Each range spans the whole int, and its width, INT_MAX - INT_MIN, does not itself fit
         // in an int.
         StudentProfile.FracDivMinA = StudentProfile.FracDivMinB = StudentProfile.FracDivMinC = StudentProfile.FracDivMinD = INT_MIN;
         StudentProfile.FracDivMaxA = StudentProfile.FracDivMaxB = StudentProfile.FracDivMaxC = StudentProfile.FracDivMaxD = INT_MAX;
         StudentProfile.FracDivMixed = 1;
     }, nullptr},
    {"ExtremeMultiplication", 507, [] {
         // The denominators are pinned at INT_MAX and the numerators start at INT_MIN, so a
         // product of two denominators needs more than 32 bits.
         SetAll(MulRanges, 8, INT_MAX);
         StudentProfile.FracMulMinA = StudentProfile.FracMulMinC = INT_MIN;
     }, nullptr},
    {"ExtremeSubtraction", 510, [] {
         SetAll(SubRanges, 8, INT_MAX);
         // With d and b at INT_MAX and a anywhere down to INT_MIN, the product in the bound d x a
         // / b exceeds 32 bits before the division.
         StudentProfile.FracSubMinA = StudentProfile.FracSubMinC = INT_MIN;
         StudentProfile.FracSubMixed = 1;
     }, nullptr},
    {"ExtremeCompare", 512, [] {
         StudentProfile.FracCmpMinA = StudentProfile.FracCmpMinB = StudentProfile.FracCmpMinC = StudentProfile.FracCmpMinD = INT_MIN;
         StudentProfile.FracCmpMaxB = StudentProfile.FracCmpMaxD = INT_MAX;
     }, nullptr},
    {"ExtremeEquivalent", 505, [] {
         // Allows fractions above one, so the numerator may be drawn across its full range too.
         StudentProfile.FracEqvImproper = 1;
         StudentProfile.FracEqvMinA = StudentProfile.FracEqvMinB = INT_MIN;
         StudentProfile.FracEqvMaxA = StudentProfile.FracEqvMaxB = INT_MAX;
     }, nullptr},
};

class DegenerateTest : public FractionQuestionTest, public testing::WithParamInterface<DegenerateCase> {};

// Three questions in a row show that an odd profile does not only work once. The main check is
// that Ask returns at all; a draw that waited for an acceptable pair without limit would hang
// here.
TEST_P(DegenerateTest, GenerationEnds)
{
    const DegenerateCase& c = GetParam();
    c.setUp();
    for (int i = 0; i < 3; ++i) {
        Ask(c.kind, true);
        // Zero after Ask means that no request for a new question is still pending.
        EXPECT_EQ(NewQuestion, 0u);
        EXPECT_FALSE(MainTexts().empty());
        ASSERT_FALSE(TeacherTexts().empty());
        if (c.teacher) {
            // The pieces of the teacher's line are joined, so the answer is compared as one text.
            // Rows with nullptr only require that a line was drawn.
            EXPECT_EQ(exact::JoinedTeacherText(journal), c.teacher);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, DegenerateTest, testing::ValuesIn(DegenerateCases),
                         [](const testing::TestParamInfo<DegenerateCase>& info) { return std::string(info.param.name); });

}  // namespace
