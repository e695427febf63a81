/*
 * Checks how drawn arithmetic is turned into sentences for reading aloud. SymbolsAsWords rewrites
 * the signs and units of one string; ReadDrawnTexts works on a whole picture, putting placed texts
 * in order and using rules, brackets and colours to recognise fractions, divisions and answers.
 * Both take their words from the language last set with WinNlsSetLanguage, which is shared state,
 * so a test that changes it has to set English again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gpi/SpokenText.h"
#include "platform/pmgpi.h"
#include "platform/pmnls.h"

namespace {

// The name ends up in the test's name, so it may hold no spaces or punctuation.
struct WordsCase {
    const char* name;
    const char* text;  // UTF-8
    const char* words;
};

// Several signs depend on their neighbours, and rows for both readings keep the rules apart. The x
// in "10x10" is a multiplication but a letter in "box"; a slash reads as "over" between numbers
// and stays in "Date/Time"; a question mark reads as "what" on its own and stays after a word.
const WordsCase WordsCases[] = {
    {"Equals", "2 + 2 = ?", "2 plus 2 equals what"},
    {"Times", "a x b =", "a times b equals"},
    {"TimesBetweenDigits", "10x10", "10 times 10"},
    {"Star", "l\u00B2 * 6", "l squared times 6"},
    {"DividedBy", "a \u00F7 b", "a divided by b"},
    {"SquareRoot", "\u221A16=", "the square root of 16 equals"},
    {"Pi", "2\u03C0r", "2 pi r"},
    {"Minus", "- 8", "minus 8"},
    {"NegativeNumber", "-5", "minus 5"},
    {"HyphenInAWord", "right-angled", "right-angled"},
    {"QuestionMarkAfterAWord", "What is it?", "What is it?"},
    {"InlineFraction", "13/14", "13 over 14"},
    {"MixedNumber", "1 4/7", "1 and 4 over 7"},
    {"SlashBetweenWords", "Date/Time", "Date/Time"},
    {"Remainder", "1 R0", "1 remainder 0"},
    {"Compare", "1/2 < 3/4", "1 over 2 is less than 3 over 4"},
    {"Percent", "25%", "25 percent"},
    {"Half", "\u00BD", "one half"},
    {"LetterXInAWord", "box", "box"},
    {"Caret", "πr^3", "pi r to the power 3"},
    {"MissingNumber", "400 - 100 = ? - 50", "400 minus 100 equals what minus 50"},
    {"ProductOfThreeVariables", "lwh, where", "l times w times h, where"},
    {"ProductAfterABracket", "(1/3)bhH", "(1 over 3)b times h times H"},
    {"WordsOfTwoLettersStay", "by the", "by the"},
    {"LengthUnit", "98hm", "98 hectometres"},
    {"DecimalVolumeUnit", "32.68dL equals", "32.68 decilitres equals"},
    {"SquareUnit", "8460km² or", "8460 square kilometres or"},
    {"OneUnit", "1m", "1 metre"},
    {"UnitLettersInAWord", "5 mangoes", "5 mangoes"},
};

class WordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(WordsTest, SymbolsReadAsWords)
{
    // Input and result both pass through UTF-8, so accented words and signs compare byte for byte.
    EXPECT_EQ(SymbolsAsWords(QString::fromUtf8(GetParam().text)).toStdString(), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Symbols, WordsTest, ::testing::ValuesIn(WordsCases),
                         [](const ::testing::TestParamInfo<WordsCase>& info) { return std::string(info.param.name); });

// A screen reader speaks the signs and units in the language in use, as
// the questions are drawn in it.
struct LanguageWordsCase {
    const char* name;
    const char* language;
    const char* text;  // UTF-8
    const char* words;
};

// Units follow the number and the grammar of the language: "1km²" gives "kilomètre carré", while
// 9498,50 gives "hectomètres carrés". The decimal comma stays as written, and a no-break space
// still ties a unit to its number.
const LanguageWordsCase LanguageWordsCases[] = {
    {"GermanSum", "de", "3/4 + 1/2 = ?", "3 durch 4 plus 1 durch 2 ist gleich wie viel"},
    {"GermanSquareUnit", "de", "12cm\u00B2", "12 Quadratzentimeter"},
    {"GermanDecimalUnit", "de", "0,5m", "0,5 Meter"},
    {"GermanMixedNumber", "de", "2 1/4", "2 Ganze und 1 durch 4"},
    {"FrenchSum", "fr", "3/4 + 1/2 = ?", "3 sur 4 plus 1 sur 2 égale combien"},
    {"FrenchOneUnit", "fr", "1m", "1 mètre"},
    {"FrenchManyUnits", "fr", "98hm", "98 hectomètres"},
    {"FrenchSquareUnit", "fr", "1km\u00B2", "1 kilomètre carré"},
    {"FrenchUnitAfterANoBreakSpace", "fr", "9498,50\u00A0hm\u00B2", "9498,50 hectomètres carrés"},
    {"SpanishSum", "es", "3/4 + 1/2 = ?", "3 sobre 4 más 1 sobre 2 es igual a cuánto"},
    {"SpanishVolume", "es", "32,68dL", "32,68 decilitros"},
    {"SpanishRemainder", "es", "1 R0", "1 resto 0"},
};

class LanguageWordsTest : public ::testing::TestWithParam<LanguageWordsCase> {
protected:
    // The language outlives the test. TearDown runs even after a failed assertion, so later tests
    // that expect English words are not upset.
    void TearDown() override { WinNlsSetLanguage("en"); }
};

TEST_P(LanguageWordsTest, SymbolsReadAsTheLanguagesWords)
{
    ASSERT_TRUE(WinNlsSetLanguage(GetParam().language));
    EXPECT_EQ(SymbolsAsWords(QString::fromUtf8(GetParam().text)).toStdString(), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWordsTest, ::testing::ValuesIn(LanguageWordsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageReadingTest, RootsAndLabelsAreTheLanguages)
{
    ASSERT_TRUE(WinNlsSetLanguage("de"));
    DrawnTexts drawn;
    // The 4 ends at x 124, where the root sign starts, and its baseline is 20 higher, which makes
    // it the index of the root. The red 2 is the answer.
    drawn.texts = {DrawnText{"4", 100, 124, 220, 30, 10, CLR_BLACK},
                   DrawnText{"\u221A16=", 124, 220, 200, 30, 10, CLR_BLACK},
                   DrawnText{"2", 300, 324, 200, 30, 10, CLR_RED}};
    EXPECT_EQ(ReadDrawnTexts(drawn).toStdString(), "die 4. Wurzel aus 16 ist gleich. Lösung: 2.");
    // The same picture is read again: the words are chosen when it is read, not when it is drawn.
    // This also leaves English set for the tests that follow.
    WinNlsSetLanguage("en");
    EXPECT_EQ(ReadDrawnTexts(drawn).toStdString(), "the 4th root of 16 equals. Answer: 2.");
}

// Texts of a 40-pixel font (ascender 30, descender 10), laid out as the
// drawers lay them out.
DrawnText Text(const char* text, LONG x, LONG y, LONG color = CLR_BLACK)
{
    // size() counts bytes, not characters: "10" is 48 wide, but the root sign alone takes three
    // bytes and so 72.
    const LONG width = 24 * LONG(std::string(text).size());
    return DrawnText{QString::fromUtf8(text), x, x + width, y, 30, 10, color};
}

struct ReadingCase {
    const char* name;
    std::vector<DrawnText> texts;
    // Horizontal lines as left x, right x and y. Larger y is higher up.
    std::vector<DrawnRule> rules;
    std::vector<DrawnBracket> brackets;
    // The full reading, with its closing stop; an empty picture gives an empty string.
    const char* reading;
};

// In the stacked fraction the 3 reaches down to 240 - 10 = 230 and the 4 up to 200 + 30 = 230, so
// the rule at 230 touches both. Other rows have a rule between texts that must not read as "over":
// a column sum, and a rule with two texts stacked above it. Long division names the 84 under the
// bracket first, although the 7 stands to its left. In the last row, coordinate differences exceed
// the range of 32 bits.
const ReadingCase ReadingCases[] = {
    {"StackedFraction", {Text("3", 100, 240), Text("4", 100, 200), Text("=", 140, 220)}, {{100, 124, 230}}, {},
     "3 over 4 equals."},
    {"MixedNumber", {Text("2", 100, 220), Text("1", 124, 240), Text("4", 124, 200)}, {{124, 148, 230}}, {},
     "2 and 1 over 4."},
    {"ColumnRuleIsNoFraction",
     {Text("8", 148, 240), Text("+ 8", 100, 200), Text("16", 124, 150, CLR_RED)},
     {{100, 172, 190}},
     {},
     "8 plus 8. Answer: 16."},
    {"RuleUnderATextWithAnotherAboveIsNoFraction",
     {Text("84", 100, 300), Text("7", 100, 252), Text("14", 100, 204)},
     {{100, 148, 242}},
     {},
     "84 7 14."},
    {"RaisedExponent", {Text("10", 100, 200), Text("3", 148, 220), Text("=", 172, 200)}, {}, {},
     "10 to the power 3 equals."},
    {"RootIndex", {Text("3", 100, 220), Text("\u221A27=", 124, 200)}, {}, {}, "the cube root of 27 equals."},
    {"FourthRoot", {Text("4", 100, 220), Text("\u221A16=", 124, 200)}, {}, {}, "the 4th root of 16 equals."},
    {"LongDivision", {Text("84", 160, 200), Text("7 ", 100, 200), Text("12", 160, 250, CLR_RED)}, {},
     {{150, 200, 236, 208}}, "84 divided by 7. Answer: 12."},
    {"TopToBottomThenLeftToRight", {Text("world", 300, 200), Text("Hello", 100, 200), Text("Top", 100, 260)}, {}, {},
     "Top Hello world."},
    {"AnswerAndExplanationAreSentences",
     {Text("2 + 2 =", 100, 300), Text("because", 100, 200, CLR_BLUE), Text("4", 300, 300, CLR_RED)},
     {},
     {},
     "2 plus 2 equals. Answer: 4. Explanation: because."},
    {"NothingDrawn", {}, {}, {}, ""},
    // Drawers given extreme profiles draw at the ends of the device range.
    {"TextsAtTheEndsOfTheRange",
     {DrawnText{"1", INT32_MAX, INT32_MAX, INT32_MAX, 30, 10, CLR_BLACK},
      DrawnText{"2", INT32_MIN, INT32_MIN, INT32_MIN, 30, 10, CLR_BLACK}},
     {{INT32_MIN, INT32_MAX, 0}},
     {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}},
     "1 2."},
};

class LayoutReadingTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(LayoutReadingTest, ReadsInReadingOrder)
{
    const ReadingCase& row = GetParam();
    DrawnTexts drawn;
    drawn.texts = row.texts;
    drawn.rules = row.rules;
    drawn.brackets = row.brackets;
    EXPECT_EQ(ReadDrawnTexts(drawn).toStdString(), row.reading);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutReadingTest, ::testing::ValuesIn(ReadingCases),
                         [](const ::testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.name); });

TEST(DrawnTextsTest, ADrawerWordingReplacesOnlyTheQuestion)
{
    DrawnTexts drawn;
    drawn.texts = {Text("A", 100, 300), Text("B", 200, 300), Text("3 cm", 100, 200, CLR_RED)};
    drawn.questionWords = "What is the length of the side?";
    // The given wording stands in for the black texts A and B and keeps its own question mark. The
    // red text is still read as the answer, with its unit spelled out.
    EXPECT_EQ(ReadDrawnTexts(drawn).toStdString(), "What is the length of the side? Answer: 3 centimetres.");
}

TEST(DrawnTextsTest, ShapesBecomeRulesAndBrackets)
{
    DrawnTexts drawn;
    drawn.NoteShape({{10, 5}, {40, 5}});
    drawn.NoteShape({{10, 5}, {10, 40}, {60, 40}});
    // A slanted line is neither a rule nor a bracket, so both lists must still hold one entry. The
    // shape before it, rising and then running right, is the bracket, with its top at y 40.
    drawn.NoteShape({{10, 5}, {40, 30}});
    ASSERT_EQ(drawn.rules.size(), 1u);
    EXPECT_EQ(drawn.rules[0].x1, 10);
    EXPECT_EQ(drawn.rules[0].x2, 40);
    ASSERT_EQ(drawn.brackets.size(), 1u);
    EXPECT_EQ(drawn.brackets[0].yTop, 40);
    EXPECT_TRUE(drawn.changed);
    drawn.Clear();
    EXPECT_TRUE(drawn.rules.empty());
    EXPECT_TRUE(drawn.brackets.empty());
}

}  // namespace
