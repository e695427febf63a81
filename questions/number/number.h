#pragma once
// The number questions: their drawers and the state records tests may set.

#include "platform/pmtypes.h"
#include "questions/number/Fraction.h"

LONG DrawFractionQuestion(HPS hps);
LONG DrawIntegerQuestion(HPS hps);

// The kept question of the fraction drawer (kinds 501, 503, 505, 507, 509,
// 510 and 512), overwritten only while a new question is generated.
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

// The operands of the current integer question (kinds 701 to 706) and its
// texts. Answers are worked out in 64 bits (powers digit by digit), so that
// every number shown is exact for any profile; the 32-bit AnswerValue keeps
// the answer modulo 2^32.
struct IntegerQuestionRecord {
    LONG IntegerOperandA;
    LONG IntegerOperandB;
    CHAR AnswerText[48];    // the answer as shown: sum, difference, product, quotient, power, root
    CHAR RadicandText[48];  // the radicand of a root question, exact
    CHAR TeacherText[64];
};

extern IntegerQuestionRecord IntegerQuestionState;

// The zingers (kind 1201): one of 31 multiple-choice puzzles, five of them
// with a random number. The number is drawn on the first paint of a new
// puzzle that has one; the flag stays set on a puzzle without.
LONG DrawZingers(HPS hps);

constexpr LONG ZingerCount = 31;

struct ZingersRecord {
    LONG ZingerIndex;       // the puzzle shown, 0 ... ZingerCount - 1
    LONG ZingerValue;       // the random number of puzzles 0, 1, 2, 12 and 18
    ULONG ZingerNeedsValue; // 1 from the choice of a puzzle until its number is drawn
};

extern ZingersRecord ZingersState;
