#pragma once
// Routines the shell's own files share.

#include <functional>

#include "answers/answers.h"
#include "platform/platform.h"
#include "progress/progress.h"

MRESULT MainWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT TeacherWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT ProductInformationProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

void RunCommand(USHORT command);
void RestoreTeacherAnswer();
void PlaceMainChildren(HWND client);
void HelpStart();
void HelpEnd();
void RunHelpCommand(USHORT command);
// Prints the text of --help or --version and gives exit code 0 when one is
// asked for (1 when it could not be written); -1 when the program is to start.
int ReadInformationOptions(int argc, char** argv);
void OpenProfileFromCommandLine(int argc, char** argv);
// Utilities > Worksheet...: the dialog, the file dialog and the sheet.
void RunWorksheetCommand();

// The answer line (shell/AnswerLine.cpp): the child's answer typed or
// chosen under the question, checked, told in words, and scored.
MRESULT AnswerLineProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
HWND CreateAnswerLine(HWND client);
// Its height, 0 while Options > Answer Box is off.
LONG AnswerLineHeight();
// What the line tells the child of her last answer.
PCSZ AnswerLineVerdict();
// Lays the line out along the bottom of the client, rows rowHeight high.
void PlaceAnswerLine(LONG rowHeight);
// The height of the main window's buttons and of the answer line's rows: a
// line of the question area, or a line of the desktop's text where that is
// larger, so that their words are never cut. A button's own text stands
// for the desktop's.
LONG ControlRowHeight();
// After a paint: the expected answer of a question new to the line (fresh:
// the paint drew a new question) goes into it. TRUE when the line changed
// its height, so the question must be painted again.
BOOL AnswerLineTakeQuestion(BOOL fresh);
void AnswerLineNextQuestion();
void AnswerLineAnswerShown();
void AnswerLineNewScore();
void ToggleAnswerBox();

// The student's history (shell/History.cpp): a record of every question
// the answer line held, written as the question finishes.
// After every paint of the main window; fresh: it drew a new question.
void HistoryQuestionShown(BOOL fresh);
// A try judged: what was typed or the choice pressed, and its verdict.
void HistoryTry(PCSZ typed, AnswerVerdict verdict);
// The question finished: answered right, shown, or skipped.
void HistoryQuestionEnd(BOOL skipped);
// After Save and Save as: a profile saved for the first time gets the
// records kept for it so far.
void HistoryProfileSaved();
// Another student: the question on screen and records not yet saved are dropped.
void HistoryProfileChanged();
// Every record of the current student: its file beside the profile, the one
// in the data folder, and those not yet written. FALSE when a file that is
// there could not be read.
BOOL ReadCurrentHistory(const std::function<void(const HistoryRecord&)>& take, HistoryReading* reading);
// Utilities > Progress...: the report of the current student, and from it a
// profile or a worksheet of the kinds missed most.
void RunProgressCommand();
MRESULT ProgressDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void PractiseMostMissed();
MRESULT ProgressChartProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void SetProgressChartWeeks(const std::vector<WeekFigures>& weeks);
// File > New from preset: the profile of a school year (1 to 8), as a new
// student not yet saved. FALSE when it could not be opened (and was told).
BOOL OpenPreset(int year);

// The score of the session: questions right at the first try, right after
// a retry, shown, skipped, and right answers in a row.
struct ScoreRecord {
    LONG FirstTry;
    LONG AfterRetry;
    LONG Shown;
    LONG Skipped;
    LONG Streak;
};
extern ScoreRecord SessionScore;
void ScoreRight(LONG wrongTries);
void ScoreShown();
void ScoreSkipped();
void ResetScore();
void FormatScore(PSZ text, ULONG size, BOOL brief);

// The language of the texts (shell/Language.cpp): --lang on the command
// line for one run, else Options > Language as the settings kept it, else
// the desktop's.
void ChooseStartLanguage();
// Fills Options > Language, the language in use checked.
void ShowLanguages();
// The index-th item of Options > Language: the language, kept, shown at once.
void ChooseLanguage(ULONG index);
// The main window's names and titles in the language in use.
void NameMainWindowParts();
// The answer line's own texts in the language in use.
void AnswerLineLanguageChanged();

// Options > Large Questions as the settings kept it.
void RestoreLargeQuestions();
// Options > High Contrast as the settings kept it, or as the desktop asks
// where they keep nothing.
void RestoreHighContrast();

// Message table entries the shell shows.
#define MSG_INIT_FAILED 1
#define MSG_CREATE_FAILED 2
#define MSG_HELP_LOAD_FAILED 10
#define MSG_STRING_LOAD_FAILED 11
#define MSG_HELP_PANEL_FAILED 13
#define MSG_EXITLIST_FAILED 14
#define MSG_HELP_LOOKED_FOR 15
#define MSG_TUTORIAL 25

#define WM_INITFAILED (WM_USER + 300)

// Settings the shell keeps (platform/pmshl.h lists them all).
#define PRF_TEACHER "Teacher"
#define PRF_TEACHER_SHOWN "Shown"
#define PRF_MAIN_WINDOW "MainWindow"
#define PRF_MAIN_WINDOW_POSITION "Position"
