#pragma once
// The table of question kinds: the enable flag, the font, the drawer and the
// form of the expected answer of every kind, in the order in which the selection tests them.

#include "answers/answers.h"
#include "platform/platform.h"
#include "profile/StudentProfile.h"

enum QuestionFont { LargeFont, DefaultFont };

struct QuestionKind {
    SHORT kind;                          // the id of the check box that enables it
    USHORT StudentProfileRecord::*flag;  // its enable flag; non-zero means enabled
    QuestionFont font;                   // selected before the drawer runs
    LONG (*drawer)(HPS hps);             // nullptr while the kind has no drawer
    AnswerForm answer;                   // the form of the answer the drawer expects
    AnswerForm alsoAnswer = AnswerNone;  // the form of the kind's other questions, if they differ
};

constexpr int QuestionKindCount = 68;
extern const QuestionKind QuestionKinds[QuestionKindCount];

// The table entry of a kind, or nullptr for a number that is no kind.
const QuestionKind* FindQuestionKind(SHORT kind);
