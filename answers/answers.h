#pragma once
// What a question expects the child to give, and the one checker that reads
// what she typed. A leaf: no window, no drawing, nothing of the engine.
//
// Texts in records and messages are UTF-8, as every program text and what
// the child typed.

#include <cstdint>

enum AnswerForm : uint8_t {
    AnswerNone,       // no question yet: nothing can be checked
    AnswerWhole,      // a whole number of any length, with or without its unit
    AnswerRemainder,  // a quotient and its remainder: "12 R5"
    AnswerFraction,   // a fraction or mixed number in lowest terms
    AnswerDecimal,    // a decimal as shown, with or without its unit
    AnswerList,       // whole numbers in any order
    AnswerChoice,     // one of a short list of texts
};

// A unit the child may write after the number or leave out, in the
// language of the question. Other spellings and squares are the checker's.
struct AnswerUnit {
    char Abbreviation[8];  // "km", "%"; empty where there is none
    char Name[24];         // "kilometer", "percent", "month"; empty where there is none
    int8_t Power;          // 2 for square units, else 1; 0 for no unit
    char Plural[24];       // "months"; empty where the plural is the name with an "s"
};

constexpr AnswerUnit NoUnit = {"", "", 0, ""};
constexpr int AnswerDigitsSize = 72;
constexpr int AnswerMaxItems = 128;
constexpr int AnswerMaxChoices = 16;
constexpr int AnswerChoiceSize = 48;

struct ExpectedAnswerRecord {
    AnswerForm Form;
    // Whole and decimal: the value as shown, sign, digits and the digits
    // after the point (trailing zeros kept, so that "29.40" prints again).
    bool Negative;
    char Digits[AnswerDigitsSize];
    int8_t Scale;
    // The shown decimal is rounded: a typed value that rounds to it is right.
    bool Rounded;
    AnswerUnit Unit;
    // Remainder: Whole is the quotient. Fraction: Whole + Numerator /
    // Denominator, reduced, with Denominator > 0 and the sign on the value;
    // Denominator 0 for an undefined answer, with Whole and Numerator as given.
    int64_t Whole;
    int64_t Numerator;
    int64_t Denominator;
    int64_t Divisor;  // Remainder: what the remainder must stay below
    bool FractionNegative;
    // List: the numbers; Distinct lists compare as sets, others count repeats.
    int64_t Items[AnswerMaxItems];
    int16_t ItemCount;
    bool Distinct;
    // Choice: the texts in the order offered, and the right one.
    char Choices[AnswerMaxChoices][AnswerChoiceSize];
    int8_t ChoiceCount;
    int8_t Correct;
};

// The builders, one per form, for the drawers. Each gives a record of that
// form even from values it cannot take (a text that is no number becomes
// the digits it has), so that every question can be checked.
ExpectedAnswerRecord WholeAnswer(const char* shown, AnswerUnit unit);
ExpectedAnswerRecord WholeAnswer(int64_t value, AnswerUnit unit);
ExpectedAnswerRecord RemainderAnswer(int64_t quotient, int64_t remainder, int64_t divisor);
ExpectedAnswerRecord FractionAnswer(int64_t whole, int64_t numerator, int64_t denominator);
// shown is the decimal as the answer shows it ("0.3421", "29.40", "28").
ExpectedAnswerRecord DecimalAnswer(const char* shown, AnswerUnit unit, bool rounded);
ExpectedAnswerRecord ListAnswer(const int64_t* items, int count, bool distinct);
// The choices in the order given; correct indexes them.
ExpectedAnswerRecord ChoiceAnswer(const char* const* choices, int count, int correct);
// The same, offered in an order that the seed decides; the same seed gives
// the same order, and no other random stream is touched.
ExpectedAnswerRecord ShuffledChoiceAnswer(const char* const* choices, int count, int correct, uint64_t seed);

enum AnswerVerdict : uint8_t {
    VerdictRight,       // right; the message may add the usual form
    VerdictWrong,       // a number or choice, but not the answer
    VerdictForm,        // the right value in a form the question does not take: try again
    VerdictUnreadable,  // nothing that reads as an answer of this form
};

constexpr int AnswerMessageSize = 160;

struct AnswerCheck {
    AnswerVerdict Verdict;
    char Message[AnswerMessageSize];  // what the child reads
};

// typed is UTF-8 of any length; a null pointer reads as empty.
AnswerCheck CheckAnswer(const ExpectedAnswerRecord& expected, const char* typed);
// A choice button pressed: the index of the choice.
AnswerCheck CheckChoice(const ExpectedAnswerRecord& expected, int choice);
// The answer as a child would type it, UTF-8, always terminated.
void FormatExpectedAnswer(const ExpectedAnswerRecord& expected, char* buffer, int size);

// What the checker says and how it writes and reads decimals, in the
// language of the questions: the engine sets them, English until it does.
// The texts stay valid until they are set again; a text with a conversion
// takes the conversions its English one takes.
struct AnswerTextsRecord {
    const char* Right;                 // "Right!"
    const char* NotYet;                // "Not yet. Try again."
    const char* UnreadableNumber;      // "That is not a number I can read."
    const char* NotAChoice;            // "That is not one of the choices."
    const char* TypeFirst;             // "Type your answer first."
    const char* NoQuestion;            // "There is no question to answer yet."
    const char* DividesByZero;         // "This question has no answer: it divides by zero."
    const char* WriteAsFraction;       // "Right value: now write it as a fraction."
    const char* ZeroBelowTheLine;      // "A fraction cannot have 0 below the line."
    const char* LowestTerms;           // "Right value: now write it in lowest terms."
    const char* MixedNumber;           // "Right value: now write it as a mixed number."
    const char* RightAsWholeNumber;    // "Right! As a whole number that is %s."
    const char* RightAsMixedNumber;    // "Right! As a mixed number that is %s."
    const char* NotAList;              // "That is not a list of numbers I can read."
    const char* NoUnit;                // "Right number: this answer has no unit."
    const char* CheckTheUnit;          // "Right number: now check the unit (%s)."
    const char* GiveTheRemainder;      // "Right quotient: now give the remainder too."
    const char* RemainderBelow;        // "Right value: the remainder must be less than %lld."
    const char* QuotientAndRemainder;  // "%lld R%lld"
    // Words the checker reads, each list parted by "|", in any case:
    const char* AndWords;              // "and": between the numbers of a list, a whole and its fraction
    const char* RemainderWords;        // "remainder|rem|r": between a quotient and its remainder
    const char* SquareWords;           // "sq|sq.|square": before a unit, "square km"
    const char* SquaredWords;          // "squared": after a unit, "km squared"
    const char* ListSeparator;         // ", ": between the numbers of a list the answer shows
    // The decimal sign: with ',' a comma is always the decimal sign and a
    // point reads as one too; with '.' a comma may group thousands.
    char Decimal;
};
void SetAnswerTexts(const AnswerTextsRecord& texts);
const AnswerTextsRecord& AnswerTexts();
