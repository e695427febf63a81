#pragma once
// The question engine: state, selection, paint routine, layout values and
// the drawing helpers shared by the drawers.

#include <cstdint>

#include "answers/answers.h"
#include "platform/platform.h"
#include "profile/StudentProfile.h"
#include "questions/number/Fraction.h"

// Question engine state.
extern SHORT CurrentKind;
extern ULONG NewQuestion;
extern USHORT ShowAnswer;
extern Fraction AnswerValue;
extern double AnswerReal;
// What the child is asked to give: filled by the drawer with the question.
extern ExpectedAnswerRecord ExpectedAnswer;

void SelectQuestion();
// TRUE when the profile switches on at least one kind of question.
BOOL AnyKindSwitchedOn();
// Message table entry that says no kind is switched on; "Next Question"
// then draws it in the question area, and the worksheet command shows it.
#define MSG_NO_KINDS_SWITCHED_ON 61
void DrawNoKindsMessage(HPS hps);
// The checker's messages and decimal sign in the language in use.
void LookUpAnswerTexts();
// Uniform in lo ... hi; lo without a draw when hi <= lo, else exactly one draw.
LONG RandomInRange(LONG lo, LONG hi);
// The program's random stream: uniformly distributed 0 ... 32767. Start-up
// seeds it once from the clock; tests and tools seed it to repeat questions.
int QuizzleRand();
void QuizzleSeed(uint32_t seed);
// The whole state of the stream, to draw the same values again from a point.
uint64_t QuizzleStreamState();
void QuizzleRestoreStream(uint64_t state);

// Layout values.
extern LONG CharHeight;
extern LONG CharWidth;
extern RECTL PaintRect;
extern RECTL TeacherRect;
POINTL FigureCentre();
// Whether a paint lays the question out for reading: clear of the windows
// over the question area, centred in the room left, and made larger up to a
// reading size. Off, the question is drawn as its drawer places it and only
// made smaller when it would leave its window.
extern USHORT LayoutForReading;
// Options > Large Questions: off, a question laid out for reading is moved
// and made smaller where it must be, but never made larger.
extern USHORT LargeQuestions;

void PaintQuestion(HWND hwnd, HPS hps);
// The paint after its rectangles: raises the top of PaintRect by four of the
// CharHeight it finds, selects the fonts and runs the drawer of CurrentKind.
// Nothing is cleared; the teacher line goes to TeacherPS.
void DrawQuestion(HPS hps);

// What the newest question was generated from: a drawer given the same
// stream and profile draws the same question again.
struct QuestionOrigin {
    SHORT kind;
    uint64_t stream;
    StudentProfileRecord profile;
    RECTL area;     // PaintRect before the raise
    LONG lineStep;  // CharHeight before the raise
};
extern QuestionOrigin CurrentQuestionOrigin;
void UseLargeFont(HPS hps);
void UseDefaultFont(HPS hps);
void RotateAbout(HPS hps, LONG angle, POINTL point);
void DrawTextEndingAt(HPS hps, POINTL* point, LONG count, PCSZ text);
void DrawFraction(Fraction fraction, HPS hps, POINTL* point);
void ShowWrappedText(HPS hps, PCSZ text);
void ShowTeacherLine(PCSZ text);
