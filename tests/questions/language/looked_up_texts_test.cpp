// Every kind drawn in a language of the tests shows, speaks and offers only
// looked-up texts, and writes its decimals with the language's sign.

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "questions/measurement/measurement.h"
#include "questions/number/number.h"
#include "support/ProgramFixture.h"
#include "support/PseudoLanguage.h"

namespace {

// The ASCII words of a text that no lookup gave. Point labels (A to E), the
// answer letters of the puzzles and the multiplication sign "x" are the
// same in every language.
std::vector<std::string> UnlookedWords(const std::string& text)
{
    static const std::regex word("[A-Za-z]+");
    static const std::regex allowed("[A-E]|x");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it) {
        if (!std::regex_match(it->str(), allowed))
            found.push_back(it->str());
    }
    return found;
}

class LanguageTest : public ProgramTest {
protected:
    void TearDown() override
    {
        pseudo::UseLanguage(false);
        pseudo::UseDecimalComma(false);
        ProgramTest::TearDown();
    }

    // The question with its answer, in the language of the tests: every
    // text drawn in either window, and every word given to screen readers.
    std::vector<std::string> AskedTexts(SHORT kind, uint32_t seed)
    {
        QuizzleSeed(seed);
        pseudo::ClearSpokenWords();
        Ask(kind, true);
        std::vector<std::string> texts;
        for (const JournalEntry& entry : journal.entries) {
            if (entry.op == "text")
                texts.push_back(entry.text);
        }
        for (const std::string& words : pseudo::SpokenWords())
            texts.push_back(words);
        return texts;
    }
};

class EveryKindInALanguage : public LanguageTest, public ::testing::WithParamInterface<SHORT> {};

TEST_P(EveryKindInALanguage, DrawsSpeaksAndOffersOnlyLookedUpTexts)
{
    pseudo::UseLanguage(true);
    for (uint32_t seed : {1u, 2u, 3u}) {
        for (const std::string& text : AskedTexts(GetParam(), seed)) {
            const std::vector<std::string> words = UnlookedWords(text);
            EXPECT_TRUE(words.empty()) << "seed " << seed << ": '" << text << "' has '" << words.front() << "'";
        }
        for (int i = 0; i < ExpectedAnswer.ChoiceCount; i++) {
            const std::vector<std::string> words = UnlookedWords(ExpectedAnswer.Choices[i]);
            EXPECT_TRUE(words.empty()) << "seed " << seed << ": choice '" << ExpectedAnswer.Choices[i] << "'";
        }
        const std::vector<std::string> unit = UnlookedWords(ExpectedAnswer.Unit.Name);
        EXPECT_TRUE(unit.empty()) << "seed " << seed << ": unit '" << ExpectedAnswer.Unit.Name << "'";
    }
}

TEST_P(EveryKindInALanguage, WritesNoDecimalPointWhereTheDecimalSignIsAComma)
{
    pseudo::UseDecimalComma(true);
    static const std::regex point("[0-9]\\.[0-9]");
    for (uint32_t seed : {1u, 2u, 3u}) {
        for (const std::string& text : AskedTexts(GetParam(), seed))
            EXPECT_FALSE(std::regex_search(text, point)) << "seed " << seed << ": '" << text << "'";
    }
}

// The month fact names its month and offers the months in the language; the
// answer box takes the translated month and no longer the English one.
TEST_F(LanguageTest, TheMonthFactNamesAndOffersTheMonthsInTheLanguage)
{
    pseudo::UseLanguage(true);
    Ask(301, false);
    DateTimeLevel1State.Level1Question = 4;
    Command(26);
    Paint();
    const std::vector<std::string> red = TextsOf(Select(journal, "main", "text", "CLR_RED"));
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0], pseudo::Translated("February"));
    EXPECT_EQ(TextsOf(Select(journal, "teacher", "text")), std::vector<std::string>{pseudo::Translated("February")});
    const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    ASSERT_EQ(ExpectedAnswer.ChoiceCount, 12);
    for (int i = 0; i < 12; i++)
        EXPECT_EQ(ExpectedAnswer.Choices[i], pseudo::Translated(months[i])) << months[i];
    EXPECT_EQ(CheckAnswer(ExpectedAnswer, pseudo::Translated("February").c_str()).Verdict, VerdictRight);
    EXPECT_NE(CheckAnswer(ExpectedAnswer, "February").Verdict, VerdictRight);
}

// A number fact's unit is the language's: its plural is accepted after the number.
TEST_F(LanguageTest, ANumberFactTakesTheUnitInTheLanguage)
{
    pseudo::UseLanguage(true);
    Ask(301, false);
    DateTimeLevel1State.Level1Question = 6;
    Paint();
    EXPECT_EQ(ExpectedAnswer.Unit.Name, pseudo::Translated("month"));
    EXPECT_EQ(CheckAnswer(ExpectedAnswer, ("12 " + pseudo::Translated("months")).c_str()).Verdict, VerdictRight);
    EXPECT_EQ(CheckAnswer(ExpectedAnswer, "12").Verdict, VerdictRight);
}

// The checker's messages come from the lookup once a question is drawn.
TEST_F(LanguageTest, TheAnswerBoxSpeaksTheLanguage)
{
    pseudo::UseLanguage(true);
    Ask(703, false);
    EXPECT_STREQ(CheckAnswer(ExpectedAnswer, "x").Message,
                 pseudo::Translated("That is not a number I can read.").c_str());
}

// The area of a circle with a decimal comma: "3,14" in the data line, the
// answer and its long form with the comma, and the answer box reads it.
TEST_F(LanguageTest, TheCircleAreaWritesAndReadsTheDecimalComma)
{
    pseudo::UseDecimalComma(true);
    Ask(201, false);
    CircleAreaState = {1, 10, 0};
    Command(26);
    Paint();
    const std::vector<std::string> red = TextsOf(Select(journal, "main", "text", "CLR_RED"));
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0], "314,00hm² or 314,00 square hectometers");
    EXPECT_EQ(TextsOf(Select(journal, "teacher", "text")), std::vector<std::string>{"314,00hm²"});
    bool pi = false;
    for (const std::string& text : TextsOf(Select(journal, "main", "text")))
        pi = pi || text.find("use π = 3,14") != std::string::npos;
    EXPECT_TRUE(pi);
    EXPECT_EQ(CheckAnswer(ExpectedAnswer, "314,00 hm²").Verdict, VerdictRight);
    EXPECT_EQ(CheckAnswer(ExpectedAnswer, "314.00").Verdict, VerdictRight);
    char typed[64];
    FormatExpectedAnswer(ExpectedAnswer, typed, sizeof(typed));
    EXPECT_STREQ(typed, "314,00 hm²");
}

std::vector<SHORT> AllKinds()
{
    std::vector<SHORT> kinds;
    for (const QuestionKind& entry : QuestionKinds)
        kinds.push_back(entry.kind);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Table, EveryKindInALanguage, ::testing::ValuesIn(AllKinds()),
                         [](const auto& info) { return "Kind" + std::to_string(info.param); });

}  // namespace
