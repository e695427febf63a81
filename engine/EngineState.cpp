#include "engine/engine.h"

SHORT CurrentKind = 0;
ULONG NewQuestion = 0;
USHORT ShowAnswer = 0;
Fraction AnswerValue = {0, 0, 0};
double AnswerReal = 0.0;
ExpectedAnswerRecord ExpectedAnswer = {};
