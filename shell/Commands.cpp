#include "calculator/calculator.h"
#include "engine/engine.h"
#include "profile/profile.h"
#include "shell/internal.h"
#include "shell/shell.h"

namespace {

void ToggleTeacherWindow()
{
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    USHORT checked =
        SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(3100, TRUE), MPFROMLONG(MIA_CHECKED)));
    TeacherShown = checked ^ MIA_CHECKED;
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(3100, TRUE), MPFROM2SHORT(MIA_CHECKED, TeacherShown));
    WinShowWindow(TeacherFrame, TeacherShown != 0);
}

void ShowProfileNotebook()
{
    WinSetPointer(HWND_DESKTOP, WaitPointer);
    if (ProfileNotebook == NULLHANDLE) {
        ProfileNotebook = WinLoadDlg(HWND_DESKTOP, MainClient, ProfileDialogProc, NULLHANDLE, 1400, nullptr);
    } else {
        WinBroadcastMsg(ProfileNotebook, WM_INITDLG, MPFROMLONG(1), MPVOID(), BMSG_SEND | BMSG_DESCENDANTS);
        CentreWindow(ProfileNotebook);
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
    case 1:
        SelectQuestion();
        repaint = true;
        break;
    case 26:
        ShowAnswer = 1;
        repaint = true;
        break;
    case 600:
        ShowProfileNotebook();
        break;
    case 1100:
        NewProfile();
        break;
    case 1200:
        OpenProfile();
        break;
    case 1300:
        SaveProfile();
        break;
    case 1400:
        SaveProfileAs();
        break;
    case 3100:
        ToggleTeacherWindow();
        repaint = true;
        break;
    case 4100:
        WinDlgBox(HWND_DESKTOP, MainClient, FractionCalcProc, NULLHANDLE, 3000, nullptr);
        break;
    case 4200:
        RunWorksheetCommand();
        break;
    case 9100:
    case 9200:
    case 9300:
    case 9400:
    case 9500:
    case 9600:
        RunHelpCommand(command);
        break;
    default:
        break;
    }
    if (repaint) {
        WinInvalidateRect(MainClient, nullptr, FALSE);
    }
}
