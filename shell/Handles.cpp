#include "shell/shell.h"

// The handles live apart from the windows that fill them in, so that the
// engine, the profile and the calculator can use them without the shell.
HAB AnchorBlock = NULLHANDLE;
HMQ MessageQueue = NULLHANDLE;
HWND MainFrame = NULLHANDLE;
HWND MainClient = NULLHANDLE;
HWND TeacherFrame = NULLHANDLE;
HWND TeacherClient = NULLHANDLE;
HWND AnswerLine = NULLHANDLE;
HPOINTER WaitPointer = NULLHANDLE;
HPOINTER ArrowPointer = NULLHANDLE;
CHAR MainClassName[60];
CHAR DefaultStudentName[50];

HPS MainPS = NULLHANDLE;
HPS TeacherPS = NULLHANDLE;
HWND ProfileNotebook = NULLHANDLE;
USHORT TeacherShown = 1;

HWND HelpInstance = NULLHANDLE;
ULONG HelpAvailable = 0;
