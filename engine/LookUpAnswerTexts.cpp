#include "engine/engine.h"

// Looked up on every question drawn, so the checker speaks the language the
// question is drawn in; the lookups return at once for English.
void LookUpAnswerTexts()
{
    AnswerTextsRecord texts = {};
    texts.Right = WinNlsText("Answers", "Right!");
    texts.NotYet = WinNlsText("Answers", "Not yet. Try again.");
    texts.UnreadableNumber = WinNlsText("Answers", "That is not a number I can read.");
    texts.NotAChoice = WinNlsText("Answers", "That is not one of the choices.");
    texts.TypeFirst = WinNlsText("Answers", "Type your answer first.");
    texts.NoQuestion = WinNlsText("Answers", "There is no question to answer yet.");
    texts.DividesByZero = WinNlsText("Answers", "This question has no answer: it divides by zero.");
    texts.WriteAsFraction = WinNlsText("Answers", "Right value: now write it as a fraction.");
    texts.ZeroBelowTheLine = WinNlsText("Answers", "A fraction cannot have 0 below the line.");
    texts.LowestTerms = WinNlsText("Answers", "Right value: now write it in lowest terms.");
    texts.MixedNumber = WinNlsText("Answers", "Right value: now write it as a mixed number.");
    texts.RightAsWholeNumber = WinNlsText("Answers", "Right! As a whole number that is %s.");
    texts.RightAsMixedNumber = WinNlsText("Answers", "Right! As a mixed number that is %s.");
    texts.NotAList = WinNlsText("Answers", "That is not a list of numbers I can read.");
    texts.NoUnit = WinNlsText("Answers", "Right number: this answer has no unit.");
    //: %s is the unit as the answer shows it: "km²", "months".
    texts.CheckTheUnit = WinNlsText("Answers", "Right number: now check the unit (%s).");
    texts.GiveTheRemainder = WinNlsText("Answers", "Right quotient: now give the remainder too.");
    texts.RemainderBelow = WinNlsText("Answers", "Right value: the remainder must be less than %lld.");
    //: A quotient and its remainder as the answer box shows and reads them: "12 R5".
    texts.QuotientAndRemainder = WinNlsText("Answers", "%lld R%lld");
    //: The words a child may type between the numbers of a list, or between a
    //: whole number and its fraction ("2 and 3/4"), parted by "|"; lower case.
    texts.AndWords = WinNlsText("Answers", "and");
    //: The words a child may type between a quotient and its remainder
    //: ("12 R 5", "12 remainder 5"), parted by "|"; lower case.
    texts.RemainderWords = WinNlsText("Answers", "remainder|rem|r");
    //: The words that may stand before a unit to make it square ("square km"),
    //: parted by "|"; lower case. A language that joins them ("Quadratmeter")
    //: gives the joining part here.
    texts.SquareWords = WinNlsText("Answers", "sq|sq.|square");
    //: The words that may stand after a unit to make it square ("km squared",
    //: "kilomètres carrés"), parted by "|"; lower case.
    texts.SquaredWords = WinNlsText("Answers", "squared");
    //: Between the numbers of a list of factors, as in "1, 5, 25". Where the decimal sign is a comma, a semicolon
    //: keeps the list from reading as decimals; keep the space after it.
    texts.ListSeparator = WinNlsText("Factors", ", ");
    COUNTRYINFO country = {};
    ULONG got = 0;
    DosQueryCtryInfo(sizeof(country), &country, &got);
    texts.Decimal = country.szDecimal[0] == ',' ? ',' : '.';
    SetAnswerTexts(texts);
}
