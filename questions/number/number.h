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

// Factors and multiples (kinds 401 to 404), percent (1001 to 1005), date and
// time (301, 302) and logic (801, 802).
LONG DrawFactorQuestion(HPS hps);
LONG DrawPercentQuestion(HPS hps);
LONG DrawDateTimeLevel1(HPS hps);
LONG DrawDateTimeLevel2(HPS hps);
LONG DrawLogicQuestion(HPS hps);

// The numbers of the current factor question. The lists, the greatest common
// factor and the least common multiple (in 64 bits) are worked out from them
// at every paint.
struct FactorQuestionRecord {
    LONG FactorNumberA;  // 401 and 404: the number to factor; 402 and 403: the first number
    LONG FactorNumberB;  // 402 and 403: the second number
};

extern FactorQuestionRecord FactorQuestionState;

// The numbers of the current percent question; every answer shown is worked
// out from them at every paint.
struct PercentQuestionRecord {
    LONG PercentNumberA;  // the percentage p; 1002: the numerator n
    LONG PercentNumberB;  // 1002: the denominator d; 1003: the number n; 1005: 100
};

extern PercentQuestionRecord PercentQuestionState;

// Indexes into the tables of date and time facts: 0 to 10 for level 1, 0 to
// 3 for level 2.
struct DateTimeLevel1Record {
    LONG Level1Question;
};
struct DateTimeLevel2Record {
    LONG Level2Question;
};

extern DateTimeLevel1Record DateTimeLevel1State;
extern DateTimeLevel2Record DateTimeLevel2State;

// The current logic question, shared by kinds 801 and 802: three different
// people (0 to 11), one activity (0 to 11) and the two facts (0 or 1).
struct LogicQuestionRecord {
    LONG LogicPersonA;
    LONG LogicPersonB;
    LONG LogicPersonC;
    LONG LogicActivity;
    LONG LogicFactA;
    LONG LogicFactB;
};

extern LogicQuestionRecord LogicQuestionState;
