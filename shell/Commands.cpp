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
    PrfWriteProfileInt(HINI_USERPROFILE, PRF_TEACHER, PRF_TEACHER_SHOWN, TeacherShown != 0 ? 1 : 0);
}

void ShowProfileNotebook()
{
    WinSetPointer(HWND_DESKTOP, WaitPointer);
    if (ProfileNotebook == NULLHANDLE) {
        ProfileNotebook = WinLoadDlg(HWND_DESKTOP, MainClient, ProfileDialogProc, NULLHANDLE, DlgStudentProfile, nullptr);
    } else {
        WinBroadcastMsg(ProfileNotebook, WM_INITDLG, MPFROMLONG(1), MPVOID(), BMSG_SEND | BMSG_DESCENDANTS);
        CentreWindow(ProfileNotebook);
        WinShowWindow(ProfileNotebook, TRUE);
        WinSetFocus(HWND_DESKTOP, ProfileNotebook);
    }
    WinSetPointer(HWND_DESKTOP, ArrowPointer);
}

}  // namespace

// The teacher window is created shown, with the item checked; a choice kept
// from an earlier run to hide it is applied before the first paint.
void RestoreTeacherAnswer()
{
    if (PrfQueryProfileInt(HINI_USERPROFILE, PRF_TEACHER, PRF_TEACHER_SHOWN, 1) != 0) {
        return;
    }
    TeacherShown = 0;
    WinSendMsg(WinWindowFromID(MainFrame, FID_MENU), MM_SETITEMATTR, MPFROM2SHORT(CmdTeacherAnswer, TRUE),
               MPFROM2SHORT(MIA_CHECKED, 0));
    WinShowWindow(TeacherFrame, FALSE);
}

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
    case CmdExit:
        // As the window's close button: the same question, the same end.
        WinSendMsg(MainClient, WM_CLOSE, MPVOID(), MPVOID());
        break;
    case CmdTeacherAnswer:
        ToggleTeacherWindow();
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
        if (command >= CmdRecentFirst && command <= CmdRecentLast) {
            OpenRecentProfile(command - CmdRecentFirst);
        }
        break;
    }
    if (repaint) {
        WinInvalidateRect(MainClient, nullptr, FALSE);
    }
}
