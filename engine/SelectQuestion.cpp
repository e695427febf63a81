/*
 * Gathers the ids of the kinds switched on in the profile, draws one into CurrentKind and clears
 * the former question's answer.
 */
#include "engine/QuestionKinds.h"
#include "engine/engine.h"

BOOL AnyKindSwitchedOn()
{
    for (const QuestionKind& entry : QuestionKinds) {
        if (StudentProfile.*entry.flag != 0)
            return TRUE;
    }
    return FALSE;
}

void SelectQuestion()
{
    // Sized for every kind switched on at once, so count cannot run past it.
    SHORT KindList[QuestionKindCount];
    LONG count = 0;
    for (const QuestionKind& entry : QuestionKinds) {
        if (StudentProfile.*entry.flag != 0)
            KindList[count++] = entry.kind;
    }

    if (count == 0)
        CurrentKind = 0;
    else if (count == 1)
        CurrentKind = KindList[0];
    else
        CurrentKind = KindList[RandomInRange(0, count - 1)];

    AnswerReal = 0.0;
    AnswerValue = {0, 0, 0};
    ExpectedAnswer = {};
    NewQuestion = 1;
    ShowAnswer = 0;
}
