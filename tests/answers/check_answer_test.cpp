// The checker over the notations a child may type, form by form: one row a
// typed text and the verdict it must get.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers/answers.h"

namespace {

// A row may leave the message out; it is then null, and the verdict alone is compared.
struct Row {
    const char* name;
    const char* typed;
    AnswerVerdict verdict;
    const char* message = nullptr;  // checked where given
};

// Uses EXPECT rather than ASSERT, so one failing row does not hide those after it, and each
// failure prints the row's name.
void CheckRows(const ExpectedAnswerRecord& expected, const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        const AnswerCheck check = CheckAnswer(expected, row.typed);
        EXPECT_EQ(check.Verdict, row.verdict) << row.name << ": '" << row.typed << "' gave " << check.Message;
        if (row.message) {
            EXPECT_STREQ(check.Message, row.message) << row.name;
        }
    }
}

// The third value is the power of the unit: with 2, "km²" fits, while plain "km" counts as the
// wrong unit.
constexpr AnswerUnit SquareKilometres = {"km", "kilometer", 2, ""};
constexpr AnswerUnit Decametres = {"dam", "decameter", 1, ""};
constexpr AnswerUnit Percent = {"%", "percent", 1, ""};

// VerdictForm means that the value is right but the writing is not what was asked. 14/8 equals 1
// 3/4 and earns a hint, while 1 3/5 is another value and is wrong. 7/4 passes as right, with the
// mixed number told in the message.
TEST(CheckFraction, MixedNumberInLowestTerms)
{
    // The hyphen in "1-3/4" joins the parts; as a subtraction it would give 1/4. The division
    // sign's literal is split before the 4 because a hex escape takes in every hex digit that
    // follows it.
    CheckRows(FractionAnswer(1, 3, 4), {
        {"mixed", "1 3/4", VerdictRight, "Right!"},
        {"spaces around the bar", " 1  3 / 4 ", VerdictRight},
        {"hyphen", "1-3/4", VerdictRight},
        {"and", "1 and 3/4", VerdictRight},
        {"plus", "1+3/4", VerdictRight},
        {"division sign", "1 3\xC3\xB7" "4", VerdictRight},
        {"leading plus", "+1 3/4", VerdictRight},
        {"improper", "7/4", VerdictRight, "Right! As a mixed number that is 1 3/4."},
        {"unreduced", "1 6/8", VerdictForm, "Right value: now write it in lowest terms."},
        {"unreduced improper", "14/8", VerdictForm, "Right value: now write it in lowest terms."},
        {"improper fraction part", "0 7/4", VerdictForm, "Right value: now write it as a mixed number."},
        {"decimal", "1.75", VerdictForm, "Right value: now write it as a fraction."},
        {"decimal comma", "1,75", VerdictForm},
        {"other value", "1 3/5", VerdictWrong, "Not yet. Try again."},
        {"negative", "-1 3/4", VerdictWrong},
        {"whole part only", "1", VerdictWrong},
        {"other decimal", "1.7", VerdictWrong},
        {"zero denominator", "1/0", VerdictUnreadable, "A fraction cannot have 0 below the line."},
        {"bar without denominator", "3/", VerdictUnreadable},
        {"letters", "one and three quarters", VerdictUnreadable, "That is not a number I can read."},
        {"twenty digits", "12345678901234567890/4", VerdictUnreadable},
    });
}

// Covers fractions whose whole part or numerator is 0, and the sign.
TEST(CheckFraction, ProperFractionWholeNumberAndNegative)
{
    // 10/12 has the value of 5/6 and gets the hint to reduce; 5/12 differs in value, so it is
    // wrong however well it is written.
    CheckRows(FractionAnswer(0, 5, 6), {
        {"proper", "5/6", VerdictRight},
        {"half of it", "5/12", VerdictWrong},
        {"unreduced", "10/12", VerdictForm},
    });
    // The whole number 2 is held as 2 and 0/1. "2/1" is accepted, but "4/2" still has to be
    // reduced, and "2.0" is a decimal where a fraction answer is expected.
    CheckRows(FractionAnswer(2, 0, 1), {
        {"whole", "2", VerdictRight},
        {"over one", "2/1", VerdictRight, "Right! As a whole number that is 2."},
        {"unreduced", "4/2", VerdictForm},
        {"point zero", "2.0", VerdictForm},
    });
    // Zero has no sign here, and "0/7" is accepted without the hint to reduce that "4/2" gets
    // above.
    CheckRows(FractionAnswer(0, 0, 1), {
        {"zero", "0", VerdictRight},
        {"minus zero", "-0", VerdictRight},
        {"zero over", "0/7", VerdictRight},
    });
    // With a whole part of 0 the numerator carries the sign.
    CheckRows(FractionAnswer(0, -3, 4), {
        {"negative", "-3/4", VerdictRight},
        {"positive", "3/4", VerdictWrong},
    });
    // The unicode halves and the denominator of a built record stay reduced.
    CheckRows(FractionAnswer(0, 6, 12), {
        {"half sign", "\xC2\xBD", VerdictRight},
        {"one and a half sign", "1\xC2\xBD", VerdictWrong},
    });
}

// A missing unit is forgiven, but a wrong one gives VerdictForm when the number is right. The
// number is judged as well: "4481" is wrong, not a matter of form.
TEST(CheckNumber, WholeNumbersWithAndWithoutUnits)
{
    // "4,480" reads as grouped thousands, whereas "44 80" and "4,48" do not have three digits
    // after the separator and must not be joined up to 4480.
    CheckRows(WholeAnswer(4480, SquareKilometres), {
        {"bare", "4480", VerdictRight},
        {"abbreviation and square", "4480 km\xC2\xB2", VerdictRight},
        {"abbreviation and 2", "4480km2", VerdictRight},
        {"caret", "4480 km^2", VerdictRight},
        {"square word", "4480 square kilometers", VerdictRight},
        {"british spelling", "4480 square kilometres", VerdictRight},
        {"sq", "4480 sq km", VerdictRight},
        {"thousands comma", "4,480", VerdictRight},
        {"point zero", "4480.0", VerdictRight},
        {"length unit", "4480 km", VerdictForm, "Right number: now check the unit (km²)."},
        {"other unit", "4480 m\xC2\xB2", VerdictForm},
        {"one more", "4481", VerdictWrong},
        {"digits apart", "44 80", VerdictWrong},
        {"decimal comma", "4,48", VerdictWrong},
        {"only blanks", "   ", VerdictUnreadable, "Type your answer first."},
        {"empty", "", VerdictUnreadable},
        {"letters", "abc", VerdictUnreadable},
    });
    // This unit has a name and no abbreviation, so the typed word is matched against "month" and
    // its plural.
    const ExpectedAnswerRecord months = WholeAnswer(12, {"", "month", 1, ""});
    CheckRows(months, {
        {"plural", "12 months", VerdictRight},
        {"bare", "12", VerdictRight},
        {"other unit", "12 weeks", VerdictForm},
    });
    // A unit typed where none belongs gets a hint instead of being ignored. "-9" differs in value,
    // so the minus sign makes it wrong.
    CheckRows(WholeAnswer(9, NoUnit), {
        {"unit where there is none", "9 cm", VerdictForm, "Right number: this answer has no unit."},
        {"minus", "-9", VerdictWrong},
        {"minus zero", "-0", VerdictWrong},
    });
}

// Guards against comparing long answers through a machine number, which would drop digits.
TEST(CheckNumber, LongPowersCompareAllTheirDigits)
{
    // 2^80 has 25 digits and does not fit 64 bits, so it is passed as text. A double could not
    // tell it from the next number up, and 18446744073709551617 is 2^64 + 1, which would wrap
    // round to 1 in 64 bits.
    const char* power = "1208925819614629174706176";  // 2^80
    const ExpectedAnswerRecord expected = WholeAnswer(power, NoUnit);
    CheckRows(expected, {
        {"all digits", power, VerdictRight},
        {"last digit off", "1208925819614629174706177", VerdictWrong},
        {"past 64 bits", "18446744073709551617", VerdictWrong},
    });
    // Ten thousand digits are turned away as unreadable rather than compared and called wrong,
    // unlike the 25 digits above.
    const std::string many(10000, '7');
    EXPECT_EQ(CheckAnswer(expected, many.c_str()).Verdict, VerdictUnreadable);
}

// The third argument of DecimalAnswer tells whether the expected value was rounded; false asks for
// the exact value.
TEST(CheckNumber, DecimalsWithPointOrComma)
{
    // Zeros that do not change the value are ignored, so "0.34210" and ".3421" both match 0.3421.
    // "dm" and "dam" are different units, and the right number with the wrong one gives
    // VerdictForm.
    CheckRows(DecimalAnswer("0.3421", Decametres, false), {
        {"as shown", "0.3421dam", VerdictRight},
        {"bare", "0.3421", VerdictRight},
        {"comma", "0,3421 dam", VerdictRight},
        {"no leading zero", ".3421", VerdictRight},
        {"trailing zero", "0.34210", VerdictRight},
        {"name", "0.3421 decameters", VerdictRight},
        {"other spelling", "0.3421 dekametres", VerdictRight},
        {"other unit", "0.3421 dm", VerdictForm},
        {"off by a digit", "0.3422", VerdictWrong},
        {"ten times", "3.421", VerdictWrong},
        {"two points", "0.34.21", VerdictWrong},
    });
    // A comma before three digits can group thousands or mark decimals. Here 32767 is expected, so
    // "32,767" is taken as grouped; the next rows expect 32.767 and take the same text as a
    // decimal.
    CheckRows(DecimalAnswer("32767", {"m", "meter", 1, ""}, false), {
                                                                        {"thousands comma", "32,767 m", VerdictRight},
                                                                        {"plain", "32767", VerdictRight},
                                                                        {"metres", "32767 metres", VerdictRight},
                                                                    });
    // Accepting both readings of the comma must not extend to leaving it out: "32767" is a
    // thousand times too large.
    CheckRows(DecimalAnswer("32.767", {"m", "meter", 1, ""}, false), {
                                                                         {"decimal comma", "32,767 m", VerdictRight},
                                                                         {"thousands", "32767", VerdictWrong},
                                                                     });
    // When both signs appear, the comma groups and the point marks the decimals. "9499" is what
    // 9498.50 would round to, but this answer is exact, so it is refused.
    CheckRows(DecimalAnswer("9498.50", {"hm", "hectometer", 2, ""}, false),
              {
                  {"shown", "9498.50 hm\xC2\xB2", VerdictRight},
                  {"short", "9498.5", VerdictRight},
                  {"thousands and point", "9,498.50", VerdictRight},
                  {"rounded", "9499", VerdictWrong},
              });
    CheckRows(DecimalAnswer("29.40", NoUnit, false), {
        {"shown", "29.40", VerdictRight},
        {"short", "29.4", VerdictRight},
    });
}

// For a rounded answer the typed number is right when it rounds to the expected one, with halves
// going up.
TEST(CheckNumber, RoundedPercentTakesWhatRoundsToIt)
{
    // For 28 that means from 27.5 up to, but not including, 28.5: "28.49" gives 28, while "28.5"
    // gives 29.
    CheckRows(DecimalAnswer("28", Percent, true), {
        {"shown", "28%", VerdictRight},
        {"word", "28 percent", VerdictRight},
        {"two words", "28 per cent", VerdictRight},
        {"more exact", "27.59 %", VerdictRight},
        {"rounds up", "27.5", VerdictRight},
        {"rounds down", "28.49", VerdictRight},
        {"rounds to the next", "28.5", VerdictWrong},
        {"truncated", "27", VerdictWrong},
    });
    // An exact percentage leaves no such room, so 60.4 is wrong although it rounds to 60. "0.60"
    // is also wrong, because the number must be given in percent.
    CheckRows(DecimalAnswer("60", Percent, false), {
        {"exact", "60%", VerdictRight},
        {"close", "60.4", VerdictWrong},
        {"as a decimal", "0.60", VerdictWrong},
    });
}

// The divisor is the third argument; it is needed to recognise a right value whose remainder is
// too large.
TEST(CheckRemainder, QuotientAndRemainderInEveryWriting)
{
    // 12 R5 with divisor 8 stands for 12 x 8 + 5 = 101. "11 R13" gives 88 + 13 = 101 as well, so
    // it gets a hint, while "12 R4" gives 100 and is wrong.
    CheckRows(RemainderAnswer(12, 5, 8), {
        {"R", "12 R5", VerdictRight},
        {"lower r", "12r5", VerdictRight},
        {"spaced", "12 R 5", VerdictRight},
        {"word", "12 remainder 5", VerdictRight},
        {"rem", "12 rem 5", VerdictRight},
        {"quotient alone", "12", VerdictForm, "Right quotient: now give the remainder too."},
        {"remainder too large", "11 R13", VerdictForm, "Right value: the remainder must be less than 8."},
        {"other remainder", "12 R4", VerdictWrong},
        {"other quotient", "13 R5", VerdictWrong},
        {"negative", "-12 R5", VerdictWrong},
        {"junk after", "12 R5 apples", VerdictUnreadable},
        {"R without number", "12 R", VerdictUnreadable},
    });
    // With a remainder of 0 the quotient alone is complete, so "3" is right here, where "12" alone
    // above was not.
    CheckRows(RemainderAnswer(3, 0, 7), {
        {"quotient alone", "3", VerdictRight},
        {"R0", "3 R0", VerdictRight},
        {"R1", "3 R1", VerdictWrong},
    });
}

// Order does not matter in either kind of list, but repeats do in one of them: the third argument
// of ListAnswer chooses.
TEST(CheckList, FactorsInAnyOrder)
{
    // With true, a factor typed twice still counts as one. A missing or an extra factor makes the
    // list wrong.
    const int64_t factors[] = {1, 2, 3, 4, 6, 12};
    CheckRows(ListAnswer(factors, 6, true), {
        {"in order", "1, 2, 3, 4, 6, 12", VerdictRight},
        {"reversed", "12 6 4 3 2 1", VerdictRight},
        {"semicolons and and", "1; 2; 3; 4; 6 and 12", VerdictRight},
        {"repeated", "1, 2, 2, 3, 4, 6, 12", VerdictRight},
        {"full stop", "1, 2, 3, 4, 6, 12.", VerdictRight},
        {"one missing", "1, 2, 3, 4, 6", VerdictWrong},
        {"one extra", "1, 2, 3, 4, 5, 6, 12", VerdictWrong},
        {"decimal", "1, 2, 3, 4, 6, 1.2", VerdictUnreadable},
        {"words", "one two", VerdictUnreadable, "That is not a list of numbers I can read."},
    });
    // With false, each number must appear as often as expected, so "2, 3" is wrong for 2, 2, 3. A
    // power stands for its repeated factor: "2^2 x 3" is read as 2, 2, 3.
    const int64_t primes[] = {2, 2, 3};
    CheckRows(ListAnswer(primes, 3, false), {
        {"listed", "2, 2, 3", VerdictRight},
        {"product", "2 x 2 x 3", VerdictRight},
        {"times sign", "3\xC3\x97" "2\xC3\x97" "2", VerdictRight},
        {"power", "2^2 x 3", VerdictRight},
        {"superscript", "2\xC2\xB2 x 3", VerdictRight},
        {"each once", "2, 3", VerdictWrong},
    });
    // Written out, "2^99999" would be 99999 factors; it is refused as unreadable instead.
    const int64_t twelve[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    CheckRows(ListAnswer(twelve, 12, false), {
        {"twelve shuffled", "37 31 29 23 19 17 13 11 7 5 3 2", VerdictRight},
        {"huge power", "2^99999", VerdictUnreadable},
    });
}

// The last argument of ChoiceAnswer is the index of the right choice, counted from 0. A text that
// names another choice is wrong; one that names none is unreadable.
TEST(CheckChoice, ButtonsAndTypedChoices)
{
    const char* names[] = {"acute", "right", "straight", "obtuse", "reflex"};
    const ExpectedAnswerRecord angles = ChoiceAnswer(names, 5, 4);
    CheckRows(angles, {
        {"name", "reflex", VerdictRight},
        {"capital", "Reflex", VerdictRight},
        {"sentence", "It is a reflex.", VerdictRight},
        {"with its noun", "a reflex angle", VerdictRight},
        {"other name", "acute", VerdictWrong},
        {"no choice", "round", VerdictUnreadable, "That is not one of the choices."},
    });
    // A pressed button arrives as an index. With five choices 0 to 4 are valid, and 5 and -1 test
    // the values just outside.
    EXPECT_EQ(CheckChoice(angles, 4).Verdict, VerdictRight);
    EXPECT_EQ(CheckChoice(angles, 0).Verdict, VerdictWrong);
    EXPECT_EQ(CheckChoice(angles, 5).Verdict, VerdictUnreadable);
    EXPECT_EQ(CheckChoice(angles, -1).Verdict, VerdictUnreadable);

    // The word "line" occurs in several names, so "a line" must go to the choice "line" and not to
    // "Intersecting lines". "intersecting" occurs in one name and is enough by itself.
    const char* lines[] = {"point", "line", "line segment", "ray", "Intersecting lines", "angle"};
    CheckRows(ChoiceAnswer(lines, 6, 4), {
        {"in full", "intersecting lines", VerdictRight},
        {"first word", "intersecting", VerdictRight},
        {"a line", "a line", VerdictWrong},
        {"a segment", "line segment", VerdictWrong},
    });
    // "the centre" has to match "center point" in spite of the spelling and the absent second
    // word; a failed match would give VerdictUnreadable instead of wrong.
    const char* parts[] = {"center point", "diameter", "radius", "area"};
    CheckRows(ChoiceAnswer(parts, 4, 2), {
        {"the red sentence", "It is a Radius of the Circle.", VerdictRight},
        {"centre", "the centre", VerdictWrong},
    });
    // The same choices with another right index show that "centre" is then accepted.
    CheckRows(ChoiceAnswer(parts, 4, 0), {
        {"centre", "centre", VerdictRight},
        {"center point", "the center point", VerdictRight},
    });
    // For Yes and No the first letter is enough, in either case.
    const char* yesNo[] = {"Yes", "No"};
    CheckRows(ChoiceAnswer(yesNo, 2, 1), {
        {"n", "n", VerdictRight},
        {"no", "NO", VerdictRight},
        {"y", "y", VerdictWrong},
    });
    // The choices are themselves letters, so a typed letter must match by name; the bracket after
    // it is ignored.
    const char* letters[] = {"A", "B", "C", "D"};
    CheckRows(ChoiceAnswer(letters, 4, 2), {
        {"letter", "c", VerdictRight},
        {"letter and bracket", "C)", VerdictRight},
        {"other", "d", VerdictWrong},
    });
    // Formulas are matched across notations: "pi r^2" equals "πr²". "L * W" is recognised as the
    // first choice, which makes it wrong here rather than unreadable.
    const char* formulas[] = {"l x w", "πr²", "(b x h) / 2", "b x h"};
    CheckRows(ChoiceAnswer(formulas, 4, 1), {
        {"pi r squared", "\xCF\x80r\xC2\xB2", VerdictRight},
        {"pi spelled", "pi r^2", VerdictRight},
        {"spaced times", "L * W", VerdictWrong},
    });
    // The multiplication sign may be a star, a times sign or left out altogether.
    CheckRows(ChoiceAnswer(formulas, 4, 0), {
        {"star", "l*w", VerdictRight},
        {"times sign", "L \xC3\x97 W", VerdictRight},
        {"letters together", "lw", VerdictRight},
    });
    // The reverse case: the choice has no multiplication signs and the typed text does.
    const char* circles[] = {"2πr", "πr²", "sum of sides"};
    CheckRows(ChoiceAnswer(circles, 3, 0), {
        {"the red form", "2 x \xCF\x80 x r", VerdictRight},
    });
}

TEST(CheckChoice, TheShuffleKeepsTheRightChoiceAndDependsOnlyOnTheSeed)
{
    const char* texts[] = {"l x w", "L x L", "πr²", "b x h"};
    // The same seed twice must give the same order. Correct moves with the shuffle, so the text it
    // points at is compared, not the index.
    const ExpectedAnswerRecord first = ShuffledChoiceAnswer(texts, 4, 2, 12345);
    const ExpectedAnswerRecord again = ShuffledChoiceAnswer(texts, 4, 2, 12345);
    EXPECT_STREQ(first.Choices[first.Correct], texts[2]);
    for (int i = 0; i < 4; i++)
        EXPECT_STREQ(first.Choices[i], again.Choices[i]);
    int positions[4] = {};
    // 400 seeds over four places average 100 each, so a count above 50 leaves room for chance. The
    // seeds are fixed, and the result is the same on each run.
    for (uint64_t seed = 0; seed < 400; seed++)
        positions[ShuffledChoiceAnswer(texts, 4, 2, seed).Correct]++;
    for (int count : positions)
        EXPECT_GT(count, 50) << "the right formula should stand anywhere";
}

TEST(CheckAnswer, NoQuestionAndHostileTexts)
{
    // A default record stands for no question, and a null text for nothing typed; both must give a
    // verdict without a crash.
    EXPECT_EQ(CheckAnswer(ExpectedAnswerRecord{}, "12").Verdict, VerdictUnreadable);
    EXPECT_EQ(CheckAnswer(WholeAnswer(12, NoUnit), nullptr).Verdict, VerdictUnreadable);
    // These texts hold bytes that are not valid UTF-8, such as a sequence cut short, and malformed
    // numbers. Wrong and unreadable are both acceptable here; what must not happen is a right
    // verdict.
    const std::string junk(10000, '%');
    for (const ExpectedAnswerRecord& expected :
         {WholeAnswer(12, NoUnit), FractionAnswer(0, 1, 2), RemainderAnswer(1, 1, 2), DecimalAnswer("1.5", NoUnit, false)}) {
        for (const char* typed : {" \xFE", "1/0/0", "--1", "\xE2\x88", junk.c_str()})
            EXPECT_NE(CheckAnswer(expected, typed).Verdict, VerdictRight) << typed;
    }
}

TEST(FormatExpectedAnswer, AsAChildWouldTypeIt)
{
    struct Case {
        const char* name;
        ExpectedAnswerRecord expected;
        const char* typed;
    };
    const int64_t factors[] = {1, 5, 25};
    const char* letters[] = {"A", "B"};
    // The fractions are given unreduced or improper on purpose: 0 and 7/4 must come out as "1
    // 3/4". For a negative mixed number both parts carry the sign, so -1 and -1/4 give "-1 1/4".
    const Case cases[] = {
        {"area", WholeAnswer(4480, SquareKilometres), "4480 km\xC2\xB2"},
        {"months", WholeAnswer(12, {"", "month", 1, ""}), "12 months"},
        {"one month", WholeAnswer(1, {"", "month", 1, ""}), "1 month"},
        {"percent", DecimalAnswer("28", Percent, true), "28%"},
        {"conversion", DecimalAnswer("0.3421", Decametres, false), "0.3421 dam"},
        {"trailing zeros kept", DecimalAnswer("29.40", NoUnit, false), "29.40"},
        {"remainder", RemainderAnswer(12, 5, 8), "12 R5"},
        {"no remainder", RemainderAnswer(3, 0, 7), "3"},
        {"mixed", FractionAnswer(0, 7, 4), "1 3/4"},
        {"reduced", FractionAnswer(0, 6, 12), "1/2"},
        {"negative", FractionAnswer(-1, -1, 4), "-1 1/4"},
        {"list", ListAnswer(factors, 3, true), "1, 5, 25"},
        {"choice", ChoiceAnswer(letters, 2, 1), "B"},
    };
    // Each text is also fed back to the checker, so the answer shown to a child is one that would
    // be accepted if typed.
    for (const Case& c : cases) {
        char text[128];
        FormatExpectedAnswer(c.expected, text, sizeof(text));
        EXPECT_STREQ(text, c.typed) << c.name;
        EXPECT_EQ(CheckAnswer(c.expected, text).Verdict, VerdictRight) << c.name;
    }
    char tiny[4];
    // Four bytes hold three digits and the terminator; the text is cut to fit and still ended
    // properly.
    FormatExpectedAnswer(WholeAnswer(123456, NoUnit), tiny, sizeof(tiny));
    EXPECT_STREQ(tiny, "123");
}

}  // namespace
