#include <cstring>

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

// A profile opened starts a new score; a cancelled Open keeps the score.
void OpenProfileAndScore()
{
    CHAR before[sizeof(CurrentFileName)];
    std::memcpy(before, CurrentFileName, sizeof(before));
    const StudentProfileRecord profile = StudentProfile;
    OpenProfile();
    if (std::memcmp(before, CurrentFileName, sizeof(before)) != 0 ||
        std::memcmp(&profile, &StudentProfile, sizeof(profile)) != 0) {
        HistoryProfileChanged();
        AnswerLineNewScore();
    }
}

}  // namespace

void RunCommand(USHORT command)
{
    bool repaint = false;
    switch (command) {
    case CmdNextQuestion:
        AnswerLineNextQuestion();
        SelectQuestion();
        repaint = true;
        break;
    case CmdAnswer:
        AnswerLineAnswerShown();
        ShowAnswer = 1;
        repaint = true;
        break;
    case CmdProfile:
        ShowProfileNotebook();
        break;
    case CmdNew:
        NewProfile();
        HistoryProfileChanged();
        AnswerLineNewScore();
        break;
    case CmdOpen:
        OpenProfileAndScore();
        break;
    case CmdSave:
        SaveProfile();
        HistoryProfileSaved();
        break;
    case CmdSaveAs:
        SaveProfileAs();
        HistoryProfileSaved();
        break;
    case CmdTeacherAnswer:
        ToggleTeacherWindow();
        repaint = true;
        break;
    case CmdAnswerBox:
        ToggleAnswerBox();
        break;
    case CmdFractionCalc:
        WinDlgBox(HWND_DESKTOP, MainClient, FractionCalcProc, NULLHANDLE, DlgFractionCalc, nullptr);
        break;
    case CmdWorksheet:
        RunWorksheetCommand();
        break;
    case CmdProgress:
        RunProgressCommand();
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
        if (command >= CmdPresetYear1 && command < CmdPresetYear1 + PresetYearCount &&
            OpenPreset(command - CmdPresetYear1 + 1)) {
            HistoryProfileChanged();
            AnswerLineNewScore();
        }
        break;
    }
    if (repaint) {
        WinInvalidateRect(MainClient, nullptr, FALSE);
    }
}
