// The answer the number drawers expect is the one their teacher line shows:
// the teacher line typed back is right, from the notebook's profiles and from
// damaged ones, and a few answers that are easy to get wrong are checked as
// a child would type them.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "questions/number/number.h"
#include "questions/number/number_topic_fixture.h"
#include "support/HostileProfiles.h"

namespace {

constexpr SHORT NumberKinds[] = {501, 503, 505, 507, 509, 510, 512, 701, 702, 703, 704, 705, 706, 401,
                                 402, 403, 404, 1001, 1002, 1003, 1004, 1005, 301, 302, 801, 802, 1201};

std::string Typed(const ExpectedAnswerRecord& expected)
{
    char text[512];
    FormatExpectedAnswer(expected, text, sizeof(text));
    return text;
}

class NumberAnswerTest : public NumberTopicTest {
protected:
    // The teacher window's texts as one line; list pieces carry their commas.
    std::string TeacherLine() const
    {
        std::string line;
        for (const std::string& text : TeacherTexts())
            line += text;
        return line;
    }

    // "Next Question" for the kind alone from the current ranges, then "Answer".
    void AskWithAnswer(SHORT kind, uint32_t seed)
    {
        QuizzleSeed(seed);
        Ask(kind, true);
    }
};

// Profiles the notebook can write: its defaults, every integer range at
// the page's limits (negative numbers included), and the fraction options on
// with the fraction ranges at theirs.
struct NotebookProfile {
    const char* name;
    std::function<void(StudentProfileRecord&)> change;
};

const NotebookProfile NotebookProfiles[] = {
    {"Defaults", [](StudentProfileRecord&) {}},
    {"WidestIntegers",
     [](StudentProfileRecord& p) {
         for (LONG* field : {&p.IntAddMinA, &p.IntAddMinB, &p.IntSubMinA, &p.IntSubMinB, &p.IntMulMinA, &p.IntMulMinB,
                             &p.IntDivMinA, &p.IntDivMinB})
             *field = -10000;
         for (LONG* field : {&p.IntAddMaxA, &p.IntAddMaxB, &p.IntSubMaxA, &p.IntSubMaxB, &p.IntMulMaxA, &p.IntMulMaxB,
                             &p.IntDivMaxA, &p.IntDivMaxB})
             *field = 10000;
         p.PowersMaxA = p.RootsMaxA = 1000;
         p.PowersMaxX = p.RootsMaxX = 10;
     }},
    {"MixedFractionsToTheLimits",
     [](StudentProfileRecord& p) {
         p.FracAddMixed = p.FracSubMixed = p.FracMulMixed = p.FracDivMixed = p.FracEqvImproper = 1;
         for (LONG* field : {&p.FracAddMaxA, &p.FracAddMaxB, &p.FracAddMaxC, &p.FracAddMaxD, &p.FracSubMaxA,
                             &p.FracSubMaxB, &p.FracSubMaxC, &p.FracSubMaxD, &p.FracMulMaxA, &p.FracMulMaxB,
                             &p.FracMulMaxC, &p.FracMulMaxD, &p.FracDivMaxA, &p.FracDivMaxB, &p.FracDivMaxC,
                             &p.FracDivMaxD, &p.FracEqvMaxA, &p.FracEqvMaxB, &p.FracOfMaxA, &p.FracOfMaxB,
                             &p.FracOfMaxC, &p.FracCmpMaxA, &p.FracCmpMaxB, &p.FracCmpMaxC, &p.FracCmpMaxD})
             *field = 99;
     }},
};

class TeacherLineTypedBack : public NumberAnswerTest, public testing::WithParamInterface<NotebookProfile> {};

TEST_P(TeacherLineTypedBack, IsTheExpectedAnswer)
{
    GetParam().change(StudentProfile);
    for (SHORT kind : NumberKinds) {
        for (uint32_t seed : {1u, 4u, 9u}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", seed " + std::to_string(seed));
            AskWithAnswer(kind, seed);
            const std::string teacher = TeacherLine();
            const AnswerCheck check = CheckAnswer(ExpectedAnswer, teacher.c_str());
            EXPECT_EQ(check.Verdict, VerdictRight) << "teacher '" << teacher << "', expected '" << Typed(ExpectedAnswer)
                                                   << "': " << check.Message;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, TeacherLineTypedBack, testing::ValuesIn(NotebookProfiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The value of the expected fraction is the value of the drawer's answer.
bool SameValue(const ExpectedAnswerRecord& expected, const Fraction& answer)
{
    if (answer.denominator == 0 || expected.Denominator == 0)
        return answer.denominator == expected.Denominator;
    const __int128 expectedTop = (__int128(expected.Whole) * expected.Denominator + expected.Numerator) *
                                 (expected.FractionNegative ? -1 : 1);
    const __int128 answerTop = __int128(answer.whole) * answer.denominator + answer.numerator;
    return expectedTop * answer.denominator == answerTop * expected.Denominator;
}

// From a damaged profile, put into the record as it stands, every number
// kind still states an answer of its form; an undefined fraction (a division
// by 0) states one that nothing typed matches. Such a profile can give a
// fraction whose parts carry signs of their own ("1 -5/661"): no child types
// that, so for fractions the value is compared instead of the teacher line.
class DamagedProfileAnswer : public NumberAnswerTest, public testing::WithParamInterface<HostileProfile> {};

TEST_P(DamagedProfileAnswer, HasTheKindsFormAndMatchesTheTeacherLine)
{
    const std::vector<unsigned char> image = HostileImage(GetParam());
    std::memcpy(&StudentProfile, image.data(), image.size());
    const StudentProfileRecord loaded = StudentProfile;
    for (SHORT kind : NumberKinds) {
        for (uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", seed " + std::to_string(seed));
            StudentProfile = loaded;
            AskWithAnswer(kind, seed);
            const bool word = ExpectedAnswer.Form == AnswerChoice && kind == 301;
            EXPECT_EQ(ExpectedAnswer.Form, word ? AnswerChoice : FindQuestionKind(kind)->answer);
            const bool undefined = ExpectedAnswer.Form == AnswerFraction && ExpectedAnswer.Denominator == 0;
            const AnswerVerdict wanted = undefined ? VerdictWrong : VerdictRight;
            const std::string typed = Typed(ExpectedAnswer);
            EXPECT_EQ(CheckAnswer(ExpectedAnswer, typed.c_str()).Verdict, wanted) << "typed '" << typed << "'";
            const std::string teacher = TeacherLine();
            SCOPED_TRACE("teacher '" + teacher + "'");
            if (kind >= 501 && kind <= 510)
                EXPECT_TRUE(SameValue(ExpectedAnswer, FractionQuestionState.FractionAnswer));
            else
                EXPECT_EQ(CheckAnswer(ExpectedAnswer, teacher.c_str()).Verdict, wanted);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedProfileAnswer, testing::ValuesIn(HostileProfiles),
                         [](const auto& info) { return std::string(info.param.name); });

// One question kept in its state record (or drawn from ranges of one value),
// and what a child might type for it.
struct TypedCase {
    const char* name;
    SHORT kind;
    std::function<void()> keep;
    const char* typed;
    AnswerVerdict verdict;
};

void KeepFact(LONG index)
{
    DateTimeLevel1State.Level1Question = index;
}

void KeepPercent(LONG a, LONG b)
{
    PercentQuestionState = {a, b};
}

void KeepFactor(LONG n)
{
    FactorQuestionState = {n, 0};
}

void KeepFractionAnswer(Fraction answer)
{
    FractionQuestionState.FirstFraction = {0, 3, 4};
    FractionQuestionState.SecondFraction = {0, 0, 5};
    FractionQuestionState.FractionAnswer = answer;
}

void DivideOnly(LONG a, LONG b)
{
    StudentProfile.IntDivMinA = StudentProfile.IntDivMaxA = a;
    StudentProfile.IntDivMinB = StudentProfile.IntDivMaxB = b;
}

const TypedCase TypedCases[] = {
    {"DaysWithTheirUnit", 301, [] { KeepFact(0); }, "365 days", VerdictRight},
    {"DaysWithoutTheirUnit", 301, [] { KeepFact(0); }, "365", VerdictRight},
    {"DaysInWeeks", 301, [] { KeepFact(0); }, "365 weeks", VerdictForm},
    {"LeapMonthByName", 301, [] { KeepFact(4); }, "February", VerdictRight},
    {"LeapMonthWrong", 301, [] { KeepFact(4); }, "March", VerdictWrong},
    {"TrickQuestionSeen", 301, [] { KeepFact(10); }, "trick question", VerdictRight},
    {"TrickQuestionAnsweredInDays", 301, [] { KeepFact(10); }, "30", VerdictWrong},
    {"RoundedPercentTypedExactly", 1002, [] { KeepPercent(1, 3); }, "33.3%", VerdictRight},
    {"RoundedPercentAsShown", 1002, [] { KeepPercent(1, 3); }, "33 percent", VerdictRight},
    {"RoundedPercentRoundedTheOtherWay", 1002, [] { KeepPercent(1, 3); }, "34%", VerdictWrong},
    {"ExactPercentIsNotRounded", 1002, [] { KeepPercent(1, 4); }, "25.4%", VerdictWrong},
    {"PercentAsAFractionInLowestTerms", 1005, [] { KeepPercent(50, 100); }, "1/2", VerdictRight},
    {"PercentAsAFractionNotReduced", 1005, [] { KeepPercent(50, 100); }, "50/100", VerdictForm},
    {"PrimeFactorsRepeated", 404, [] { KeepFactor(12); }, "2, 2, 3", VerdictRight},
    {"PrimeFactorsEachOnce", 404, [] { KeepFactor(12); }, "2, 3", VerdictWrong},
    {"PrimeFactorsAsAPower", 404, [] { KeepFactor(12); }, "2^2 x 3", VerdictRight},
    {"AllFactors", 401, [] { KeepFactor(12); }, "1 2 3 4 6 12", VerdictRight},
    {"AllFactorsButOne", 401, [] { KeepFactor(12); }, "1, 2, 3, 4, 12", VerdictWrong},
    {"NegativeMixedNumber", 510, [] { KeepFractionAnswer({-1, -3, 4}); }, "-1 3/4", VerdictRight},
    {"NegativeMixedNumberPositive", 510, [] { KeepFractionAnswer({-1, -3, 4}); }, "1 3/4", VerdictWrong},
    {"DivisionByZeroNumerator", 503, [] { KeepFractionAnswer({0, 15, 0}); }, "15", VerdictWrong},
    {"DivisionByZeroAsShown", 503, [] { KeepFractionAnswer({0, 15, 0}); }, "15/0", VerdictWrong},
    {"SmallerFraction", 512, [] { std::strcpy(FractionQuestionState.CompareSymbol, "<"); }, "<", VerdictRight},
    {"SmallerFractionTheOtherWay", 512, [] { std::strcpy(FractionQuestionState.CompareSymbol, "<"); }, ">",
     VerdictWrong},
    {"NegativeQuotient", 704, [] { DivideOnly(10, -3); }, "-3 R1", VerdictRight},
    {"NegativeQuotientWithoutItsSign", 704, [] { DivideOnly(10, -3); }, "3 R1", VerdictWrong},
    {"NegativeRemainder", 704, [] { DivideOnly(-7, -2); }, "0 R-2", VerdictRight},
    {"NegativeRemainderSpaced", 704, [] { DivideOnly(-7, -2); }, "0 remainder -2", VerdictRight},
    {"NegativeSum", 703, [] { StudentProfile.IntAddMinA = StudentProfile.IntAddMaxA = -50; }, "-50", VerdictRight},
    {"LogicYes", 802, [] { LogicQuestionState = {0, 1, 2, 0, 1, 0}; }, "yes", VerdictRight},
    {"LogicNo", 801, [] { LogicQuestionState = {0, 1, 2, 0, 1, 0}; }, "No", VerdictRight},
    {"LeapDayLetter", 1201, [] { ZingersState = {12, 71, 0}; }, "C", VerdictRight},
    {"LeapDayOtherLetter", 1201, [] { ZingersState = {12, 71, 0}; }, "A", VerdictWrong},
};

class TypedAnswer : public NumberAnswerTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(TypedAnswer, GetsItsVerdict)
{
    const TypedCase& c = GetParam();
    c.keep();
    // The integer drawer states its answer when it works it out, from ranges
    // that leave one question; the others state it at every paint.
    if (c.kind >= 701 && c.kind <= 706) {
        StudentProfile.IntAddMinB = StudentProfile.IntAddMaxB = 0;
        Ask(c.kind, true);
    } else {
        PaintKept(c.kind, true);
    }
    const AnswerCheck check = CheckAnswer(ExpectedAnswer, c.typed);
    EXPECT_EQ(check.Verdict, c.verdict) << "expected '" << Typed(ExpectedAnswer) << "': " << check.Message;
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedAnswer, testing::ValuesIn(TypedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
