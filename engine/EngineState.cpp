#include "engine/engine.h"

SHORT CurrentKind = 0;
ULONG NewQuestion = 0;
USHORT ShowAnswer = 0;
Fraction AnswerValue = {0, 0, 0};
double AnswerReal = 0.0;
ExpectedAnswerRecord ExpectedAnswer = {};
// Kept with the state the drawers use, since the formula drawer seeds its
// order of choices from it.
QuestionOrigin CurrentQuestionOrigin = {};
