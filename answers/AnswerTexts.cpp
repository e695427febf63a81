/*
 * Holds the one set of texts that the answer checks and the formatter speak with, in English until
 * a caller supplies others. SetAnswerTexts fills the shared record field by field, falling back to
 * English for each text left out, and AnswerTexts hands out a reference to that same record.
 * Nothing here locks the record, so a change of texts must not run while another thread checks or
 * formats an answer.
 */
#include "answers/answers.h"

namespace {

// Initialised by position, so the entries must stand in the order in which AnswerTextsRecord
// declares its fields. Texts with %s or %lld serve as printf formats elsewhere: a translation must
// keep the same conversions in the same order, the quotient before the remainder in "%lld R%lld".
constexpr AnswerTextsRecord EnglishTexts = {
    "Right!",
    "Not yet. Try again.",
    "That is not a number I can read.",
    "That is not one of the choices.",
    "Type your answer first.",
    "There is no question to answer yet.",
    "This question has no answer: it divides by zero.",
    "Right value: now write it as a fraction.",
    "A fraction cannot have 0 below the line.",
    "Right value: now write it in lowest terms.",
    "Right value: now write it as a mixed number.",
    "Right! As a whole number that is %s.",
    "Right! As a mixed number that is %s.",
    "That is not a list of numbers I can read.",
    "Right number: this answer has no unit.",
    "Right number: now check the unit (%s).",
    "Right quotient: now give the remainder too.",
    "Right value: the remainder must be less than %lld.",
    "%lld R%lld",
    "and",
    "remainder|rem|r",
    "sq|sq.|square",
    "squared",
    ", ",
    '.',
};

AnswerTextsRecord CurrentTexts = EnglishTexts;

// A missing text keeps the English one, so no message is ever empty.
const char* OrEnglish(const char* text, const char* english)
{
    return text && text[0] != '\0' ? text : english;
}

}  // namespace

void SetAnswerTexts(const AnswerTextsRecord& texts)
{
    AnswerTextsRecord& c = CurrentTexts;
    const AnswerTextsRecord& e = EnglishTexts;
    // Only pointers are stored, so the caller's strings must outlive every later use of the texts.
    c.Right = OrEnglish(texts.Right, e.Right);
    c.NotYet = OrEnglish(texts.NotYet, e.NotYet);
    c.UnreadableNumber = OrEnglish(texts.UnreadableNumber, e.UnreadableNumber);
    c.NotAChoice = OrEnglish(texts.NotAChoice, e.NotAChoice);
    c.TypeFirst = OrEnglish(texts.TypeFirst, e.TypeFirst);
    c.NoQuestion = OrEnglish(texts.NoQuestion, e.NoQuestion);
    c.DividesByZero = OrEnglish(texts.DividesByZero, e.DividesByZero);
    c.WriteAsFraction = OrEnglish(texts.WriteAsFraction, e.WriteAsFraction);
    c.ZeroBelowTheLine = OrEnglish(texts.ZeroBelowTheLine, e.ZeroBelowTheLine);
    c.LowestTerms = OrEnglish(texts.LowestTerms, e.LowestTerms);
    c.MixedNumber = OrEnglish(texts.MixedNumber, e.MixedNumber);
    c.RightAsWholeNumber = OrEnglish(texts.RightAsWholeNumber, e.RightAsWholeNumber);
    c.RightAsMixedNumber = OrEnglish(texts.RightAsMixedNumber, e.RightAsMixedNumber);
    c.NotAList = OrEnglish(texts.NotAList, e.NotAList);
    c.NoUnit = OrEnglish(texts.NoUnit, e.NoUnit);
    c.CheckTheUnit = OrEnglish(texts.CheckTheUnit, e.CheckTheUnit);
    c.GiveTheRemainder = OrEnglish(texts.GiveTheRemainder, e.GiveTheRemainder);
    c.RemainderBelow = OrEnglish(texts.RemainderBelow, e.RemainderBelow);
    c.QuotientAndRemainder = OrEnglish(texts.QuotientAndRemainder, e.QuotientAndRemainder);
    c.AndWords = OrEnglish(texts.AndWords, e.AndWords);
    c.RemainderWords = OrEnglish(texts.RemainderWords, e.RemainderWords);
    c.SquareWords = OrEnglish(texts.SquareWords, e.SquareWords);
    c.SquaredWords = OrEnglish(texts.SquaredWords, e.SquaredWords);
    c.ListSeparator = OrEnglish(texts.ListSeparator, e.ListSeparator);
    // There is no English fallback to ask for here: a comma is kept, and anything else, 0
    // included, becomes a full stop.
    c.Decimal = texts.Decimal == ',' ? ',' : '.';
}

const AnswerTextsRecord& AnswerTexts()
{
    return CurrentTexts;
}
