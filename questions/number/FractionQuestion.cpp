#include "questions/questions.h"

LONG DrawFractionQuestion(HPS) { return 0; }
