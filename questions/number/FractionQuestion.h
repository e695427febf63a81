#pragma once
// The kept question of the fraction drawer (kinds 501, 503, 505, 507, 509,
// 510 and 512), overwritten only while a new question is generated.

#include "platform/pmtypes.h"
#include "questions/number/Fraction.h"

struct FractionQuestionRecord {
    Fraction FirstFraction;   // a/b; for kind 505 the fraction to simplify, as drawn
    Fraction SecondFraction;  // c/d; for kind 509 the whole number c
    Fraction FractionAnswer;  // stays 0 0/1 for kind 512
    CHAR CompareSymbol[2];    // kind 512: ">", "<" or "="
};

extern FractionQuestionRecord FractionQuestionState;

// Every retry loop of the generation stops after this many draws and keeps the
// last one, so that ranges admitting no acceptable question still give one.
constexpr LONG FractionMaxDraws = 10000;
