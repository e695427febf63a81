#include "calculator/calculator.h"
#include "engine/engine.h"
#include "profile/profile.h"
#include "resources/ids.h"
#include "shell/internal.h"
#include "shell/shell.h"

namespace {

void ToggleTeacherWindow()
{
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    USHORT checked =
        SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(CmdTeacherAnswer, TRUE), MPFROMLONG(MIA_CHECKED)));
    TeacherShown = checked ^ MIA_CHECKED;
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(CmdTeacherAnswer, TRUE), MPFROM2SHORT(MIA_CHECKED, TeacherShown));
    WinShowWindow(TeacherFrame, TeacherShown != 0);
}

// The question is made larger to fill its window while the item is checked;
// it is moved and made smaller where it must be either way.
void ToggleLargeQuestions()
{
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    const USHORT checked = SHORT1FROMMR(
        WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(CmdLargeQuestions, TRUE), MPFROMLONG(MIA_CHECKED)));
    LargeQuestions = checked ? 0 : 1;
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(CmdLargeQuestions, TRUE),
               MPFROM2SHORT(MIA_CHECKED, LargeQuestions ? MIA_CHECKED : 0));
}

// The notebook stands on the desktop; it opens over the middle of the main
// window, where the teacher is looking, the first time as every later time.
void CentreOnMainWindow(HWND hwnd)
{
    SWP main = {};
    SWP window = {};
    WinQueryWindowPos(MainFrame, &main);
    WinQueryWindowPos(hwnd, &window);
    WinSetWindowPos(hwnd, NULLHANDLE, main.x + (main.cx - window.cx) / 2, main.y + (main.cy - window.cy) / 2, 0, 0,
                    SWP_MOVE);
}

void ShowProfileNotebook()
{
    WinSetPointer(HWND_DESKTOP, WaitPointer);
    if (ProfileNotebook == NULLHANDLE) {
        ProfileNotebook = WinLoadDlg(HWND_DESKTOP, MainClient, ProfileDialogProc, NULLHANDLE, DlgStudentProfile, nullptr);
        if (ProfileNotebook != NULLHANDLE)
            CentreOnMainWindow(ProfileNotebook);
    } else {
        WinBroadcastMsg(ProfileNotebook, WM_INITDLG, MPFROMLONG(1), MPVOID(), BMSG_SEND | BMSG_DESCENDANTS);
        CentreOnMainWindow(ProfileNotebook);
        WinShowWindow(ProfileNotebook, TRUE);
        WinSetFocus(HWND_DESKTOP, ProfileNotebook);
    }
    WinSetPointer(HWND_DESKTOP, ArrowPointer);
}

}  // namespace

void RunCommand(USHORT command)
{
    bool repaint = false;
    switch (command) {
    case CmdNextQuestion:
        SelectQuestion();
        repaint = true;
        break;
    case CmdAnswer:
        ShowAnswer = 1;
        repaint = true;
        break;
    case CmdProfile:
        ShowProfileNotebook();
        break;
    case CmdNew:
        NewProfile();
        break;
    case CmdOpen:
        OpenProfile();
        break;
    case CmdSave:
        SaveProfile();
        break;
    case CmdSaveAs:
        SaveProfileAs();
        break;
    case CmdTeacherAnswer:
        ToggleTeacherWindow();
        repaint = true;
        break;
    case CmdLargeQuestions:
        ToggleLargeQuestions();
        repaint = true;
        break;
    case CmdFractionCalc:
        WinDlgBox(HWND_DESKTOP, MainClient, FractionCalcProc, NULLHANDLE, DlgFractionCalc, nullptr);
        break;
    case CmdWorksheet:
        RunWorksheetCommand();
        break;
    case CmdUsingHelp:
    case CmdGeneralHelp:
    case CmdKeysHelp:
    case CmdHelpIndex:
    case CmdTutorial:
    case CmdProductInformation:
        RunHelpCommand(command);
        break;
    default:
        break;
    }
    if (repaint) {
        WinInvalidateRect(MainClient, nullptr, FALSE);
    }
}
