#pragma once
// The shell's handles and routines that the rest of the program uses.

#include "platform/platform.h"

extern HAB AnchorBlock;
extern HMQ MessageQueue;
extern HWND MainFrame;
extern HWND MainClient;
extern HWND TeacherFrame;
extern HWND TeacherClient;
extern HWND AnswerLine;
extern HPOINTER WaitPointer;
extern HPOINTER ArrowPointer;
extern CHAR MainClassName[60];
extern CHAR DefaultStudentName[50];

extern HPS MainPS;
extern HPS TeacherPS;
extern HWND ProfileNotebook;
extern USHORT TeacherShown;

extern HWND HelpInstance;
extern ULONG HelpAvailable;

// Shows message table entry `id` in a message box owned by `owner`; the id of
// the button pressed, or MBID_ERROR when the text cannot be loaded.
ULONG ShowMessage(HWND owner, ULONG id, ULONG style, BOOL alarm);
void DisplayHelpPanel(ULONG panel);
void CentreWindow(HWND hwnd);
// Runs a file dialog owned by the main window whose Help button shows
// `helpPanel`; TRUE when it was closed with OK.
BOOL ShowFileDialog(FILEDLG* dialog, ULONG helpPanel);

// The language QuizzleStart takes for this run (--lang), before the one
// Options > Language kept; null for that one. An unknown language is said
// on stderr, and the texts are English.
void SetCommandLineLanguage(PCSZ language);
// Start-up up to the message loop: 0 when the windows exist, else the exit code.
int QuizzleStart();
// The message loop and the end of the run; the exit code.
int QuizzleRun();
// The whole program. --help and --version print and end before any window;
// a profile file named on the command line is opened once the main window
// is up. Without arguments the program starts as it always has.
int QuizzleMain(int argc = 0, char** argv = nullptr);
