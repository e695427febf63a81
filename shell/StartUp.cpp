#include <ctime>
#include <string_view>

#include "calculator/calculator.h"
#include "engine/engine.h"
#include "profile/profile.h"
#include "resources/ids.h"
#include "shell/internal.h"
#include "shell/shell.h"

namespace {

// Runs once when the process ends, on every path after it was installed.
void ExitListRoutine(ULONG)
{
    if (WinIsWindow(AnchorBlock, MainFrame)) {
        WinDestroyWindow(MainFrame);
    }
    WinDestroyMsgQueue(MessageQueue);
    WinTerminate(AnchorBlock);
    DosExitList(EXLST_EXIT, nullptr);
}

void ShowStartFailure(ULONG id)
{
    ShowMessage(HWND_DESKTOP, id, MB_OK | MB_ICONHAND, TRUE);
}

bool RegisterClasses()
{
    if (DosExitList(EXLST_ADD, ExitListRoutine) != NO_ERROR) {
        ShowStartFailure(MSG_EXITLIST_FAILED);
        DosExit(EXIT_PROCESS, 1);
    }
    if (WinLoadString(AnchorBlock, NULLHANDLE, 2, sizeof(MainClassName), MainClassName) == 0 ||
        WinLoadString(AnchorBlock, NULLHANDLE, 7, sizeof(DefaultStudentName), DefaultStudentName) == 0) {
        return false;
    }
    return WinRegisterClass(AnchorBlock, MainClassName, MainWindowProc, CS_CLIPCHILDREN | CS_SIZEREDRAW, 0) &&
           WinRegisterClass(AnchorBlock, "TeacherWindow", TeacherWindowProc, CS_CLIPCHILDREN | CS_SIZEREDRAW, 0) &&
           WinRegisterClass(AnchorBlock, "AnswerLine", AnswerLineProc, CS_CLIPCHILDREN | CS_SIZEREDRAW, 0) &&
           WinRegisterClass(AnchorBlock, "FractionClass", FractionDisplayProc,
                            CS_PARENTCLIP | CS_SYNCPAINT | CS_HITTEST | CS_SIZEREDRAW, 0) &&
           WinRegisterClass(AnchorBlock, "ProgressChart", ProgressChartProc, CS_SIZEREDRAW, 0);
}

// The main window is made hidden and shown once it has the place, the
// teacher window and the menu the settings kept from the last run.
bool CreateWindows()
{
    ULONG mainFlags = FCF_STANDARD;
    // The question area is a Tab stop so that a screen reader's user can
    // read the question again.
    MainFrame = WinCreateStdWindow(HWND_DESKTOP, 0, &mainFlags, MainClassName, "", WS_VISIBLE | WS_TABSTOP, NULLHANDLE,
                                   1, &MainClient);
    if (MainFrame == NULLHANDLE) {
        return false;
    }
    // What is new in the question area is spoken as soon as it is drawn.
    WinSetAccessibleLive(MainClient, TRUE);
    ULONG teacherFlags = FCF_TITLEBAR | FCF_SIZEBORDER;
    TeacherFrame = WinCreateStdWindow(MainClient, WS_VISIBLE, &teacherFlags, "TeacherWindow", "", WS_VISIBLE,
                                      NULLHANDLE, 1, &TeacherClient);
    if (TeacherFrame == NULLHANDLE || CreateAnswerLine(MainClient) == NULLHANDLE) {
        return false;
    }
    // The teacher's answer is outside the question's reading and never
    // spoken by itself: a screen reader reaches it only on purpose.
    WinSetAccessiblePanel(TeacherFrame, WinNlsText("Main window", "Teacher answer"));
    NameMainWindowParts();
    RestoreLargeQuestions();
    RestoreHighContrast();
    WinRestoreWindowPos(PRF_MAIN_WINDOW, PRF_MAIN_WINDOW_POSITION, MainFrame);
    RestoreTeacherAnswer();
    ShowRecentProfiles();
    ShowLanguages();
    WinShowWindow(MainFrame, TRUE);
    return true;
}

}  // namespace

void NameMainWindowParts()
{
    WinSetAccessibleName(MainClient, WinNlsText("Main window", "Question"));
    WinSetWindowText(TeacherFrame, WinNlsText("Main window", "Teacher"));
}

int QuizzleStart()
{
    QuizzleSeed(static_cast<uint32_t>(time(nullptr)));

    AnchorBlock = WinInitialize(0);
    if (AnchorBlock == NULLHANDLE) {
        DosBeep(60, 100);
        return 1;
    }
    MessageQueue = WinCreateMsgQueue(AnchorBlock, 0);
    if (MessageQueue == NULLHANDLE) {
        DosBeep(60, 100);
        WinTerminate(AnchorBlock);
        return 1;
    }
    ChooseStartLanguage();

    WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, ProductInformationProc, NULLHANDLE, DlgProductInformation, nullptr);

    if (!RegisterClasses()) {
        ShowStartFailure(MSG_INIT_FAILED);
        return 1;
    }
    if (!CreateWindows()) {
        ShowStartFailure(MSG_CREATE_FAILED);
        return 1;
    }

    WaitPointer = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
    ArrowPointer = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);

    HelpStart();
    ResetProfile();
    DisplayHelpPanel(2101);

    RECTL client;
    WinQueryWindowRect(MainClient, &client);
    PlaceAnswerLine(ControlRowHeight());
    WinSetWindowPos(TeacherFrame, HWND_TOP, client.xRight - 9 * CharWidth, client.yBottom + AnswerLineHeight(),
                    9 * CharWidth, 4 * CharHeight, SWP_MOVE | SWP_SIZE);
    return 0;
}

int QuizzleRun()
{
    QMSG message;
    while (WinGetMsg(AnchorBlock, &message, NULLHANDLE, 0, 0)) {
        WinDispatchMsg(AnchorBlock, &message);
    }
    HelpEnd();
    return 0;
}

int QuizzleMain(int argc, char** argv)
{
    int information = ReadInformationOptions(argc, argv);
    if (information >= 0) {
        return information;
    }
    // The toolkit keeps the count for the life of the process.
    static int arguments = 0;
    arguments = argc;
    if (arguments > 0) {
        SetProgramArguments(&arguments, argv);
    }
    for (int i = 1; i + 1 < argc && std::string_view(argv[i]) != "--"; i++) {
        if (std::string_view(argv[i]) == "--lang")
            SetCommandLineLanguage(argv[i + 1]);
    }
    int start = QuizzleStart();
    if (start != 0) {
        return start;
    }
    OpenProfileFromCommandLine(arguments, argv);
    return QuizzleRun();
}
