// The words the answer box reads between numbers and around units come from
// the language of the questions; English reads as it always has.

#include <gtest/gtest.h>

#include <string>

#include "answers/answers.h"

namespace {

// The checker is not told the language; the value only picks which word record SetUp installs
// before the answer is read.
enum class Language { English, German, French };

struct WordsCase {
    const char* name;
    Language language;
    const char* typed;
    AnswerVerdict verdict;
};

// 12 R 5 (77 by 6); the list 2, 3, 5; 4480 square kilometres.
const WordsCase WordsCases[] = {
    {"EnglishRemainder", Language::English, "12 remainder 5", VerdictRight},
    {"EnglishRem", Language::English, "12 rem 5", VerdictRight},
    {"EnglishR", Language::English, "12 R5", VerdictRight},
    {"GermanRest", Language::German, "12 Rest 5", VerdictRight},
    {"GermanRStillReads", Language::German, "12 R 5", VerdictRight},
    {"GermanRemIsNoGermanWord", Language::German, "12 rem 5", VerdictUnreadable},
    {"EnglishAndInAList", Language::English, "2, 3 and 5", VerdictRight},
    {"GermanUndInAList", Language::German, "2, 3 und 5", VerdictRight},
    {"EnglishSquareBefore", Language::English, "4480 square km", VerdictRight},
    {"EnglishSquaredAfter", Language::English, "4480 kilometers squared", VerdictRight},
    {"GermanJoinedSquare", Language::German, "4480 Quadratkilometer", VerdictRight},
    {"FrenchSquaredAfterThePlural", Language::French, "4480 kilomètres carrés", VerdictRight},
    {"FrenchSquareKmAbbreviated", Language::French, "4480 km²", VerdictRight},
};

class ReadingWordsTest : public testing::TestWithParam<WordsCase> {
protected:
    // CheckAnswer takes no word list as an argument, so the language reaches it through
    // SetAnswerTexts, which has to run before the test body. A bar separates alternatives: with
    // Rest|R both "12 Rest 5" and "12 R 5" are read.
    void SetUp() override
    {
        AnswerTextsRecord texts = {};
        switch (GetParam().language) {
        // English installs the record with nothing filled in, and its cases still expect
        // remainder, rem, R, and, square and squared to be read.
        case Language::English:
            break;
        case Language::German:
            texts.AndWords = "und";
            texts.RemainderWords = "Rest|R";
            texts.SquareWords = "Quadrat|q";
            texts.SquaredWords = "Quadrat";
            texts.Decimal = ',';
            break;
        case Language::French:
            texts.AndWords = "et";
            texts.RemainderWords = "reste|r";
            texts.SquareWords = "carré";
            texts.SquaredWords = "carré|carrés";
            texts.Decimal = ',';
            break;
        }
        SetAnswerTexts(texts);
    }
    void TearDown() override
    {
        // The installed texts outlast a test, so an empty record goes back in; otherwise German or
        // French words would carry over into whichever test runs next.
        SetAnswerTexts(AnswerTextsRecord{});
    }
};

// The right answer is chosen by how the typed text begins: 12 gives the remainder answer (12 x 6 +
// 5 = 77), 4480 the area, and anything else the list. A new case with other numbers is checked
// against the list unless a branch is added here.
ExpectedAnswerRecord Expected(const char* typed)
{
    const std::string text = typed;
    if (text.find("12") == 0)
        return RemainderAnswer(12, 5, 6);
    if (text.find("4480") == 0) {
        // "4480 km²" is a French case without the word kilomètres, so it is checked against the
        // English unit; that works because all three units share the abbreviation km.
        const bool french = text.find("kilomètres") != std::string::npos;
        const AnswerUnit squareKm = {"km", "kilometer", 2, ""};
        const AnswerUnit squareKmFrench = {"km", "kilomètre", 2, "kilomètres"};
        const AnswerUnit squareKmGerman = {"km", "Kilometer", 2, "Kilometer"};
        const bool german = text.find("Quadrat") != std::string::npos;
        return WholeAnswer(4480, french ? squareKmFrench : german ? squareKmGerman : squareKm);
    }
    const int64_t items[] = {2, 3, 5};
    return ListAnswer(items, 3, true);
}

TEST_P(ReadingWordsTest, ReadsTheTypedAnswer)
{
    const WordsCase& c = GetParam();
    const AnswerCheck check = CheckAnswer(Expected(c.typed), c.typed);
    EXPECT_EQ(check.Verdict, c.verdict) << c.typed << ": " << check.Message;
}

INSTANTIATE_TEST_SUITE_P(Words, ReadingWordsTest, testing::ValuesIn(WordsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A keyboard without accents still gives the right answer: the letters are
// read without them, in what is typed and in what is expected alike.
TEST(AccentsTest, ALetterWithoutItsAccentReadsAsWithIt)
{
    const char* const months[] = {"mars", "février", "avril"};
    // The last argument counts from 0: 1 is février, which makes avril a wrong choice, not an
    // unreadable one.
    const ExpectedAnswerRecord month = ChoiceAnswer(months, 3, 1);
    for (const char* typed : {"février", "fevrier", "FÉVRIER", "Fevrier"})
        EXPECT_EQ(CheckAnswer(month, typed).Verdict, VerdictRight) << typed;
    EXPECT_EQ(CheckAnswer(month, "avril").Verdict, VerdictWrong);

    const char* const shapes[] = {"Würfel", "Kugel"};
    EXPECT_EQ(CheckAnswer(ChoiceAnswer(shapes, 2, 0), "Wurfel").Verdict, VerdictRight);

    AnswerTextsRecord french = {};
    french.SquaredWords = "carré|carrés";
    french.Decimal = ',';
    // No fixture installs or clears the texts for this test, so it does both itself. The checks
    // are EXPECT, not ASSERT, so a failed one still reaches the reset at the end.
    SetAnswerTexts(french);
    const AnswerUnit squareKm = {"km", "kilomètre", 2, "kilomètres"};
    EXPECT_EQ(CheckAnswer(WholeAnswer(4480, squareKm), "4480 kilometres carres").Verdict, VerdictRight);
    SetAnswerTexts(AnswerTextsRecord{});
}

}  // namespace
