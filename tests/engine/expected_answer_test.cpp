// Every kind of the table states the answer it expects, in the form the
// table names, and the checker takes that answer as the child would type it
// and refuses a near miss.

#include <cstring>
#include <string>

#include "support/ProgramFixture.h"

namespace {

// The typed answer with its last digit moved by one (9 goes down, since a
// denominator of 0 would be no number at all).
std::string NearMiss(std::string typed)
{
    const size_t last = typed.find_last_of("0123456789");
    if (last != std::string::npos)
        typed[last] = typed[last] == '9' ? '8' : static_cast<char>(typed[last] + 1);
    return typed;
}

std::string Typed(const ExpectedAnswerRecord& expected)
{
    char text[512];
    FormatExpectedAnswer(expected, text, sizeof(text));
    return text;
}

class ExpectedAnswerOfEveryKind : public ProgramTest, public ::testing::WithParamInterface<SHORT> {};

TEST_P(ExpectedAnswerOfEveryKind, IsRightAsTypedAndANearMissIsNot)
{
    const QuestionKind* entry = FindQuestionKind(GetParam());
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->answer, AnswerNone);
    for (uint32_t seed : {1u, 2u, 3u, 5u, 8u, 13u}) {
        QuizzleSeed(seed);
        Ask(entry->kind, false);
        const ExpectedAnswerRecord expected = ExpectedAnswer;
        ASSERT_TRUE(expected.Form == entry->answer ||
                    (entry->alsoAnswer != AnswerNone && expected.Form == entry->alsoAnswer))
            << "seed " << seed << ": form " << int(expected.Form);
        const std::string typed = Typed(expected);
        const AnswerCheck right = CheckAnswer(expected, typed.c_str());
        EXPECT_EQ(right.Verdict, VerdictRight) << "seed " << seed << " typed '" << typed << "': " << right.Message;
        if (expected.Form == AnswerChoice) {
            ASSERT_GE(expected.ChoiceCount, 2) << "seed " << seed;
            EXPECT_EQ(CheckChoice(expected, expected.Correct).Verdict, VerdictRight);
            const int other = (expected.Correct + 1) % expected.ChoiceCount;
            EXPECT_EQ(CheckChoice(expected, other).Verdict, VerdictWrong) << "seed " << seed;
            EXPECT_EQ(CheckAnswer(expected, Typed([&] {
                          ExpectedAnswerRecord shifted = expected;
                          shifted.Correct = static_cast<int8_t>(other);
                          return shifted;
                      }()).c_str()).Verdict,
                      VerdictWrong)
                << "seed " << seed << ": the other choice typed";
        } else {
            const std::string miss = NearMiss(typed);
            EXPECT_EQ(CheckAnswer(expected, miss.c_str()).Verdict, VerdictWrong)
                << "seed " << seed << " typed '" << miss << "'";
        }
        // Answer shows the same question: the expected answer stays.
        Command(26);
        Paint();
        EXPECT_EQ(Typed(ExpectedAnswer), typed) << "seed " << seed;
    }
}

std::vector<SHORT> AllKinds()
{
    std::vector<SHORT> kinds;
    for (const QuestionKind& entry : QuestionKinds)
        kinds.push_back(entry.kind);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Table, ExpectedAnswerOfEveryKind, ::testing::ValuesIn(AllKinds()),
                         [](const auto& info) { return "Kind" + std::to_string(info.param); });

TEST_F(ProgramTest, NextQuestionClearsTheExpectedAnswerBeforeTheDrawerFillsIt)
{
    Ask(703, false);
    ASSERT_EQ(ExpectedAnswer.Form, AnswerWhole);
    DisableAllKinds();
    Command(1);
    EXPECT_EQ(ExpectedAnswer.Form, AnswerNone);
}

}  // namespace
