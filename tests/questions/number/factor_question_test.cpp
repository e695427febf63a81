/*
 * Checks the questions about listing factors (401), the GCF (402), the LCM (403) and prime factors
 * (404). Tests either write two numbers into FactorQuestionState and paint with PaintKept, or seed
 * the generator and let Ask pick the numbers. The painted texts are then compared by colour,
 * window and position, and generated GCF and LCM answers by value. Further tables cover numbers at
 * the limits of int and smaller windows where long text may wrap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <string>
#include <vector>

#include "questions/number/number.h"
#include "questions/number/number_topic_fixture.h"

namespace {

// Kinds 401 and 404 use just a, so their rows hold 0 in b. Red lists are drawn piece by piece,
// with the comma at the front of each later piece, while the teacher text is the complete list.
struct FactorCase {
    const char* name;
    SHORT kind;
    LONG a;
    LONG b;
    Texts question;
    Texts red;
    Texts teacher;
};

const FactorCase FactorCases[] = {
    {"ThirtySixHasNineFactors", 401, 36, 0, {"List all the factors of 36"},
     {"1", ", 2", ", 3", ", 4", ", 6", ", 9", ", 12", ", 18", ", 36"}, {"1, 2, 3, 4, 6, 9, 12, 18, 36"}},
    {"TwoHasOneAndItself", 401, 2, 0, {"List all the factors of 2"}, {"1", ", 2"}, {"1, 2"}},
    {"CoprimeNumbersHaveFactorOne", 402, 8, 15, {"What is the GCF of 8 and 15"}, {"The GCF is 1"}, {"1"}},
    {"TwelveAndEighteenShareSix", 402, 12, 18, {"What is the GCF of 12 and 18"}, {"The GCF is 6"}, {"6"}},
    {"FourAndSixMeetAtTwelve", 403, 4, 6, {"What is the LCM of 4 and 6"}, {"The LCM is 12"}, {"12"}},
    {"AMultipleIsItsOwnLcm", 403, 7, 14, {"What is the LCM of 7 and 14"}, {"The LCM is 14"}, {"14"}},
    {"ThirtyTwoIsFiveTwos", 404, 32, 0, {"List the prime factors of 32"}, {"2", ", 2", ", 2", ", 2", ", 2"},
     {"2, 2, 2, 2, 2"}},
    {"ThirtyFiveIsFiveTimesSeven", 404, 35, 0, {"List the prime factors of 35"}, {"5", ", 7"}, {"5, 7"}},
    {"TwelveRepeatsTheTwo", 404, 12, 0, {"List the prime factors of 12"}, {"2", ", 2", ", 3"}, {"2, 2, 3"}},
};

// The teacher window's wrapped lines of kind 401 read as one text.
std::string Joined(const Texts& lines)
{
    // The space goes in front of every line but the first, so lines that end in a comma rejoin as
    // a normal list.
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : " ") + line;
    return text;
}

class FactorTest : public NumberTopicTest, public testing::WithParamInterface<FactorCase> {
protected:
    void Keep(const FactorCase& c) { FactorQuestionState = {c.a, c.b}; }
    Texts Teacher401Aware(SHORT kind) const
    {
        // Other kinds are compared unjoined, so a teacher text broken over two lines would fail
        // for them.
        return kind == 401 ? Texts{Joined(TeacherTexts())} : TeacherTexts();
    }
};

TEST_P(FactorTest, AsksInBlackAndAnswersInRedOnTheNextLine)
{
    const FactorCase& c = GetParam();
    Keep(c);
    PaintKept(c.kind, false);
    EXPECT_EQ(TextsIn("CLR_BLACK"), c.question);
    EXPECT_TRUE(TextsIn("CLR_RED").empty());
    EXPECT_EQ(Teacher401Aware(c.kind), c.teacher);

    PaintKept(c.kind, true);
    EXPECT_EQ(TextsIn("CLR_BLACK"), c.question);
    EXPECT_EQ(TextsIn("CLR_RED"), c.red);
    EXPECT_EQ(Teacher401Aware(c.kind), c.teacher);

    const Metrics m = LargeMetrics();
    const LONG cy = FigureCentre().y;
    const std::vector<JournalEntry> question = Main("text", "CLR_BLACK");
    const std::vector<JournalEntry> red = Main("text", "CLR_RED");
    ASSERT_FALSE(red.empty());
    EXPECT_EQ(question[0].points[0].x, 10);
    EXPECT_EQ(question[0].points[0].y, cy);
    // Lists are indented by m.cw; the GCF and LCM sentences start at the same x as the question.
    const bool listed = c.kind == 401 || c.kind == 404;
    EXPECT_EQ(red[0].points[0].x, listed ? 10 + m.cw : 10);
    for (const JournalEntry& piece : red)
        EXPECT_EQ(piece.points[0].y, cy - m.ch) << piece.text;
    // The second point is the end of a text, so a gap or an overlap between neighbouring pieces
    // shows up here.
    for (size_t i = 1; i < red.size(); ++i)
        EXPECT_EQ(red[i].points[0].x, red[i - 1].points[1].x) << "piece " << i << " starts where the last ended";
}

INSTANTIATE_TEST_SUITE_P(Cases, FactorTest, testing::ValuesIn(FactorCases),
                         [](const testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.name); });

class FactorQuestionTest : public NumberTopicTest {};

bool IsPrime(LONG n)
{
    // Trial division up to the square root, since a divisor above it would have a partner below
    // it. For 35 the loop stops at 5. The numbers tested here are at most 40, so d * d cannot
    // overflow.
    if (n < 2)
        return false;
    for (LONG d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return false;
    }
    return true;
}

// The prime factors are the teacher's one centred line, as every answer is.
TEST_F(FactorQuestionTest, PrimeFactorsAreOneCentredTeacherLine)
{
    FactorQuestionState = {24, 0};
    PaintKept(404, false);
    const std::vector<JournalEntry> lines = Teacher("text");
    ASSERT_EQ(TextsOf(lines), (Texts{"2, 2, 2, 3"}));
    // The tolerance of 1 leaves room for a start rounded to a whole pixel when the spare width is
    // odd.
    EXPECT_NEAR((lines[0].points[0].x + lines[0].points[1].x) / 2.0, (TeacherRect.xLeft + TeacherRect.xRight) / 2.0, 1.0);
}

// Where the comma is the decimal sign, the numbers of a list are parted by
// semicolons, in the answer, the teacher's line and the answer the box
// shows; the child may still type commas.
TEST_F(FactorQuestionTest, AListInALanguageWithTheDecimalCommaTakesSemicolons)
{
    // The language outlasts this statement and is set back at the end. The checks between are
    // EXPECTs, since a failing ASSERT would return and skip that reset.
    ASSERT_TRUE(WinNlsSetLanguage("de"));
    FactorQuestionState = {24, 0};
    PaintKept(404, true);
    EXPECT_EQ(TextsOf(Teacher("text")), (Texts{"2; 2; 2; 3"}));
    EXPECT_EQ(TextsIn("CLR_RED"), (Texts{"2", "; 2", "; 2", "; 3"}));
    for (const char* typed : {"2; 2; 2; 3", "2, 2, 2, 3", "2 x 2 x 2 x 3"})
        EXPECT_EQ(CheckAnswer(ExpectedAnswer, typed).Verdict, VerdictRight) << typed;
    CHAR shown[64];
    FormatExpectedAnswer(ExpectedAnswer, shown, sizeof(shown));
    EXPECT_STREQ(shown, "2; 2; 2; 3");
    WinNlsSetLanguage("en");
}

TEST_F(FactorQuestionTest, GeneratedNumbersKeepTheirRangesAndNeverRepeat)
{
    QuizzleSeed(11);
    for (int i = 0; i < 150; ++i) {
        Ask(402, false);
        // The test's NeverRepeat means that the two numbers of a pair differ, not that one
        // question differs from the last. The answer is compared at once, before the next Ask
        // replaces the state.
        const FactorQuestionRecord q = FactorQuestionState;
        ASSERT_NE(q.FactorNumberA, q.FactorNumberB);
        ASSERT_GE(std::min(q.FactorNumberA, q.FactorNumberB), 2);
        ASSERT_LE(std::max(q.FactorNumberA, q.FactorNumberB), 30);
        ASSERT_EQ(AnswerValue.numerator, std::gcd(q.FactorNumberA, q.FactorNumberB));

        Ask(403, false);
        const FactorQuestionRecord r = FactorQuestionState;
        ASSERT_NE(r.FactorNumberA, r.FactorNumberB);
        ASSERT_GE(std::min(r.FactorNumberA, r.FactorNumberB), 2);
        ASSERT_LE(std::max(r.FactorNumberA, r.FactorNumberB), 20);
        ASSERT_EQ(AnswerValue.numerator, std::lcm(r.FactorNumberA, r.FactorNumberB));

        Ask(404, false);
        const LONG n = FactorQuestionState.FactorNumberA;
        // 4 is the smallest composite number. A prime would have itself as its one prime factor,
        // so none may be asked.
        ASSERT_GE(n, 4);
        ASSERT_LE(n, 40);
        ASSERT_FALSE(IsPrime(n)) << n;

        Ask(401, false);
        ASSERT_GE(FactorQuestionState.FactorNumberA, 2);
        ASSERT_LE(FactorQuestionState.FactorNumberA, 40);
    }
}

// The rows fix the rules at the edges. INT_MAX and INT_MAX - 1 are neighbours and share no factor,
// so their LCM is the full product, far beyond 32 bits. The GCF of INT_MIN with itself is
// 2147483648, one more than INT_MAX. Zero gives a GCF of 1, an LCM of 0 and empty lists, and -12
// is factored by its magnitude as 2, 2, 3.
struct ExtremeCase {
    const char* name;
    SHORT kind;
    LONG a;
    LONG b;
    Texts red;
};

// Numbers no generation gives, kept by a test: the answers are worked out in
// 64 bits and the lists end.
const ExtremeCase ExtremeCases[] = {
    {"LcmOfTheTwoLargestNumbersDoesNotWrap", 403, INT_MAX, INT_MAX - 1, {"The LCM is 4611686011984936962"}},
    {"GcfOfTheMostNegativeNumberWithItself", 402, INT_MIN, INT_MIN, {"The GCF is 2147483648"}},
    {"GcfWithZeroIsOne", 402, 0, 9, {"The GCF is 1"}},
    {"LcmWithZeroIsZero", 403, 0, 9, {"The LCM is 0"}},
    {"LargestPrimeHasTwoFactors", 401, INT_MAX, 0, {"1", ", 2147483647"}},
    {"ZeroHasNoFactorList", 401, 0, 0, {}},
    {"ZeroHasNoPrimeFactorList", 404, 0, 0, {}},
    {"NegativeNumberListsItsSmallPrimes", 404, -12, 0, {"2", ", 2", ", 3"}},
};

class ExtremeFactorTest : public NumberTopicTest, public testing::WithParamInterface<ExtremeCase> {};

TEST_P(ExtremeFactorTest, AnswersExactlyAndEnds)
{
    const ExtremeCase& c = GetParam();
    FactorQuestionState = {c.a, c.b};
    PaintKept(c.kind, true);
    EXPECT_EQ(TextsIn("CLR_RED"), c.red);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtremeFactorTest, testing::ValuesIn(ExtremeCases),
                         [](const testing::TestParamInfo<ExtremeCase>& info) { return std::string(info.param.name); });

struct NarrowCase {
    const char* name;
    LONG width;
    LONG height;
};

const NarrowCase NarrowCases[] = {
    {"ProgramWindow", 800, 580},
    {"SmallWindow", 640, 480},
};

class NarrowFactorTest : public NumberTopicTest, public testing::WithParamInterface<NarrowCase> {};

// The longest questions and lists break onto further lines, words and
// pieces whole, and every text stays inside the window.
TEST_P(NarrowFactorTest, LongQuestionsAndListsStayInTheWindow)
{
    // The size is set before painting because the line breaks depend on the width.
    SizeClient(GetParam().width, GetParam().height);
    const struct {
        SHORT kind;
        LONG a;
        LONG b;
        const char* question;
        const char* answer;
    } longest[] = {
        {401, 36, 0, "List all the factors of 36", "1, 2, 3, 4, 6, 9, 12, 18, 36"},
        {402, 28, 30, "What is the GCF of 28 and 30", "The GCF is 2"},
        {403, 19, 20, "What is the LCM of 19 and 20", "The LCM is 380"},
        {404, 32, 0, "List the prime factors of 32", "2, 2, 2, 2, 2"},
    };
    for (const auto& q : longest) {
        FactorQuestionState = {q.a, q.b};
        PaintKept(q.kind, true);
        std::string question;
        // Wrapped question lines rejoin with one space, so a word split in the middle would not
        // match.
        for (const std::string& line : TextsIn("CLR_BLACK"))
            question += (question.empty() ? "" : " ") + line;
        EXPECT_EQ(question, q.question);
        std::string answer;
        for (const std::string& piece : TextsIn("CLR_RED")) {
            // A piece that begins a new line has left its ", " behind.
            if (!answer.empty() && answer.back() == ',' && piece[0] != ',')
                answer += ' ';
            // A piece on the same line brings its own comma and space, so it is appended as it is.
            answer += piece;
        }
        EXPECT_EQ(answer, q.answer);
        // Holds the lowest black line met so far, with heights growing upwards; INT_MAX lets the
        // first line replace it. The answer check relies on the question being painted first, as
        // it compares with black lines already seen.
        LONG lowestQuestion = INT_MAX;
        for (const JournalEntry& text : Main("text")) {
            EXPECT_GE(text.points[0].x, 0) << text.text;
            EXPECT_LE(text.points[1].x, PaintRect.xRight) << text.text;
            if (text.color == "CLR_BLACK")
                lowestQuestion = std::min(lowestQuestion, text.points[0].y);
            else
                EXPECT_LT(text.points[0].y, lowestQuestion) << text.text << " lies below the question";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, NarrowFactorTest, testing::ValuesIn(NarrowCases),
                         [](const testing::TestParamInfo<NarrowCase>& info) { return std::string(info.param.name); });

}  // namespace
