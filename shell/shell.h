#pragma once
// The shell's handles and routines that the rest of the program uses.

#include "platform/platform.h"

extern HAB AnchorBlock;
extern HMQ MessageQueue;
extern HWND MainFrame;
extern HWND MainClient;
extern HWND TeacherFrame;
extern HWND TeacherClient;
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

// The whole program: start-up, message loop and shutdown; the exit code.
int QuizzleMain();
