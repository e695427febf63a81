/*
 * Turns a typed or picked answer into a verdict with its message. CheckAnswer passes the typed
 * text through PlainTyped, then sends it to the check for the form of the expected answer. Picks
 * by index go to CheckChoice, where CheckChoiceText also ends once it has found the choice.
 */
#include <cstdio>
#include <string>

#include "answers/Reading.h"

AnswerCheck Verdict(AnswerVerdict verdict, const char* message)
{
    AnswerCheck check = {};
    check.Verdict = verdict;
    // Printed through "%s" so that a percent sign in the message stands for itself; text longer
    // than the field is cut.
    std::snprintf(check.Message, sizeof(check.Message), "%s", message);
    return check;
}

AnswerCheck CheckAnswer(const ExpectedAnswerRecord& expected, const char* typed)
{
    std::string plain;
    if (!PlainTyped(typed, &plain))
        return Verdict(VerdictUnreadable,
                       expected.Form == AnswerChoice ? AnswerTexts().NotAChoice : AnswerTexts().UnreadableNumber);
    // The checks rely on this: ReadFraction, for one, looks at the first character without testing
    // the length.
    if (plain.empty())
        return Verdict(VerdictUnreadable, AnswerTexts().TypeFirst);
    switch (expected.Form) {
    case AnswerWhole:
    case AnswerDecimal:
        return CheckNumber(expected, plain);
    case AnswerRemainder:
        return CheckRemainder(expected, plain);
    case AnswerFraction:
        return CheckFraction(expected, plain);
    case AnswerList:
        return CheckList(expected, plain);
    case AnswerChoice:
        return CheckChoiceText(expected, plain);
    case AnswerNone:
        break;
    }
    return Verdict(VerdictUnreadable, AnswerTexts().NoQuestion);
}

AnswerCheck CheckChoice(const ExpectedAnswerRecord& expected, int choice)
{
    if (expected.Form != AnswerChoice || choice < 0 || choice >= expected.ChoiceCount)
        return Verdict(VerdictUnreadable, AnswerTexts().NotAChoice);
    return choice == expected.Correct ? Verdict(VerdictRight, AnswerTexts().Right)
                                      : Verdict(VerdictWrong, AnswerTexts().NotYet);
}
