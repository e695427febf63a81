// The answer box in a language whose decimal sign is a comma reads both
// signs as the decimal sign and never groups thousands; English reads as
// it always has.

#include <gtest/gtest.h>

#include <string>

#include "answers/answers.h"

namespace {

struct SignCase {
    const char* name;
    char decimal;
    const char* shown;  // the expected decimal as the drawer gives it
    AnswerForm form;
    const char* typed;
    AnswerVerdict verdict;
};

const SignCase SignCases[] = {
    {"CommaReadsAsTheDecimalSign", ',', "3.5", AnswerDecimal, "3,5", VerdictRight},
    {"PointStillReadsAsTheDecimalSign", ',', "3.5", AnswerDecimal, "3.5", VerdictRight},
    {"CommaBeforeThreeDigitsIsNoThousandsGroup", ',', "1000", AnswerWhole, "1,000", VerdictWrong},
    {"CommaBeforeThreeDigitsOfADecimal", ',', "32.767", AnswerDecimal, "32,767", VerdictRight},
    {"CommaDecimalIsNoGroupedThousand", ',', "32767", AnswerDecimal, "32,767", VerdictWrong},
    {"EnglishGroupsThousandsOfAWholeNumber", '.', "1000", AnswerWhole, "1,000", VerdictRight},
    {"EnglishReadsAGroupedDecimal", '.', "32767", AnswerDecimal, "32,767", VerdictRight},
    {"EnglishReadsThePoint", '.', "3.5", AnswerDecimal, "3.5", VerdictRight},
    {"SpaceGroupsThousands", ',', "1440", AnswerWhole, "1 440", VerdictRight},
    {"NoBreakSpaceGroupsThousands", ',', "1440", AnswerWhole, "1\u00a0440", VerdictRight},
    {"NarrowNoBreakSpaceGroupsThousands", ',', "57999", AnswerWhole, "57\u202f999", VerdictRight},
    {"SpacesGroupMillions", ',', "1000000", AnswerWhole, "1 000 000", VerdictRight},
    {"SpaceGroupsTheWholePartOfADecimal", ',', "12345.5", AnswerDecimal, "12 345,5", VerdictRight},
    {"EnglishGroupsWithASpaceToo", '.', "57999", AnswerWhole, "57 999", VerdictRight},
    {"TwoDigitsAfterASpaceAreNoGroup", ',', "1440", AnswerWhole, "14 40", VerdictWrong},
    {"FourDigitsBeforeASpaceAreNoGroup", ',', "1440000", AnswerWhole, "1440 000", VerdictWrong},
    {"AGroupedNumberIsStillCompared", ',', "1440", AnswerWhole, "1 441", VerdictWrong},
};

class DecimalSignTest : public testing::TestWithParam<SignCase> {
protected:
    void SetUp() override
    {
        AnswerTextsRecord texts = {};
        texts.Decimal = GetParam().decimal;
        SetAnswerTexts(texts);
    }
    void TearDown() override
    {
        SetAnswerTexts(AnswerTextsRecord{});
    }
};

TEST_P(DecimalSignTest, ReadsTheTypedNumber)
{
    const SignCase& c = GetParam();
    const ExpectedAnswerRecord expected =
        c.form == AnswerWhole ? WholeAnswer(c.shown, NoUnit) : DecimalAnswer(c.shown, NoUnit, false);
    const AnswerCheck check = CheckAnswer(expected, c.typed);
    EXPECT_EQ(check.Verdict, c.verdict) << c.typed << ": " << check.Message;
}

INSTANTIATE_TEST_SUITE_P(Signs, DecimalSignTest, testing::ValuesIn(SignCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A space before three digits and a fraction bar parts a mixed number's
// whole from its fraction, as it always did.
TEST(ThousandsSpaceTest, AMixedNumberKeepsItsWhole)
{
    EXPECT_EQ(CheckAnswer(FractionAnswer(1, 125, 999), "1 125/999").Verdict, VerdictRight);
    EXPECT_NE(CheckAnswer(FractionAnswer(0, 1125, 999), "1 125/999").Verdict, VerdictRight);
}

struct ShownCase {
    const char* name;
    char decimal;
    ExpectedAnswerRecord expected;
    const char* typed;
};

constexpr AnswerUnit Days = {"", "Tag", 1, "Tage"};

const ShownCase ShownCases[] = {
    {"DecimalWithComma", ',', DecimalAnswer("29.40", NoUnit, false), "29,40"},
    {"DecimalWithPointInEnglish", '.', DecimalAnswer("29.40", NoUnit, false), "29.40"},
    {"UnitInItsOwnPlural", ',', WholeAnswer(365, Days), "365 Tage"},
    {"UnitInItsSingular", ',', WholeAnswer(1, Days), "1 Tag"},
};

class ShownAnswerTest : public testing::TestWithParam<ShownCase> {
protected:
    void SetUp() override
    {
        AnswerTextsRecord texts = {};
        texts.Decimal = GetParam().decimal;
        SetAnswerTexts(texts);
    }
    void TearDown() override
    {
        SetAnswerTexts(AnswerTextsRecord{});
    }
};

// The answer shown after a second try is written as the language writes it,
// and the checker takes it back as right.
TEST_P(ShownAnswerTest, IsWrittenInTheLanguageAndReadsAsRight)
{
    const ShownCase& c = GetParam();
    char typed[64];
    FormatExpectedAnswer(c.expected, typed, sizeof(typed));
    EXPECT_STREQ(typed, c.typed);
    EXPECT_EQ(CheckAnswer(c.expected, typed).Verdict, VerdictRight);
}

INSTANTIATE_TEST_SUITE_P(Shown, ShownAnswerTest, testing::ValuesIn(ShownCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A message left empty keeps its English text; a given one is used.
TEST(AnswerTextsTest, AMissingMessageKeepsItsEnglishText)
{
    AnswerTextsRecord texts = {};
    texts.NotYet = "Noch nicht. Versuch es noch einmal.";
    SetAnswerTexts(texts);
    const ExpectedAnswerRecord expected = WholeAnswer(12, NoUnit);
    EXPECT_STREQ(CheckAnswer(expected, "13").Message, "Noch nicht. Versuch es noch einmal.");
    EXPECT_STREQ(CheckAnswer(expected, "12").Message, "Right!");
    SetAnswerTexts(AnswerTextsRecord{});
    EXPECT_STREQ(CheckAnswer(expected, "13").Message, "Not yet. Try again.");
}

}  // namespace
