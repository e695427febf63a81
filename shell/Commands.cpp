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

void ShowLargeQuestions()
{
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(CmdLargeQuestions, TRUE),
               MPFROM2SHORT(MIA_CHECKED, LargeQuestions ? MIA_CHECKED : 0));
}

// The question is made larger to fill its window while the item is checked;
// it is moved and made smaller where it must be either way.
void ToggleLargeQuestions()
{
    LargeQuestions = LargeQuestions ? 0 : 1;
    ShowLargeQuestions();
    PrfWriteProfileInt(HINI_USERPROFILE, "Options", "LargeQuestions", LargeQuestions);
}

void ShowHighContrast()
{
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(CmdHighContrast, TRUE),
               MPFROM2SHORT(MIA_CHECKED, WinQuerySysValue(HWND_DESKTOP, SV_HIGHCONTRAST) ? MIA_CHECKED : 0));
}

// The question area, the teacher window and the notebook's tabs take the
// high-contrast colours, and every other window the same two colours.
void ToggleHighContrast()
{
    const LONG on = WinQuerySysValue(HWND_DESKTOP, SV_HIGHCONTRAST) ? 0 : 1;
    WinSetSysValue(HWND_DESKTOP, SV_HIGHCONTRAST, on);
    ShowHighContrast();
    PrfWriteProfileInt(HINI_USERPROFILE, "Options", "HighContrast", on);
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

// Another student's profile: her own history and a new score.
void ProfileReplaced()
{
    HistoryProfileChanged();
    AnswerLineNewScore();
}

}  // namespace

void RestoreLargeQuestions()
{
    LargeQuestions = PrfQueryProfileInt(HINI_USERPROFILE, "Options", "LargeQuestions", 1) != 0 ? 1 : 0;
    ShowLargeQuestions();
}

void RestoreHighContrast()
{
    const LONG desktop = WinQuerySysValue(HWND_DESKTOP, SV_HIGHCONTRAST);
    WinSetSysValue(HWND_DESKTOP, SV_HIGHCONTRAST,
                   PrfQueryProfileInt(HINI_USERPROFILE, "Options", "HighContrast", desktop) != 0 ? 1 : 0);
    ShowHighContrast();
}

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
    // A profile that replaces the current one starts a new score; a
    // cancelled command keeps it.
    case CmdNew:
        if (NewProfile())
            ProfileReplaced();
        break;
    case CmdOpen:
        if (OpenProfile())
            ProfileReplaced();
        break;
    case CmdSave:
        SaveProfile();
        HistoryProfileSaved();
        break;
    case CmdSaveAs:
        SaveProfileAs();
        HistoryProfileSaved();
        break;
    case CmdExit:
        // As the window's close button: the same question, the same end.
        WinSendMsg(MainClient, WM_CLOSE, MPVOID(), MPVOID());
        break;
    case CmdTeacherAnswer:
        ToggleTeacherWindow();
        repaint = true;
        break;
    case CmdAnswerBox:
        ToggleAnswerBox();
        break;
    case CmdLargeQuestions:
        ToggleLargeQuestions();
        repaint = true;
        break;
    case CmdHighContrast:
        ToggleHighContrast();
        repaint = true;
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
        if (command >= CmdRecentFirst && command <= CmdRecentLast && OpenRecentProfile(command - CmdRecentFirst)) {
            ProfileReplaced();
        } else if (command >= CmdPresetYear1 && command < CmdPresetYear1 + PresetYearCount &&
                   OpenPreset(command - CmdPresetYear1 + 1)) {
            ProfileReplaced();
        } else if (command >= CmdLanguageFirst && command <= CmdLanguageLast) {
            ChooseLanguage(command - CmdLanguageFirst);
        }
        break;
    }
    if (repaint) {
        WinInvalidateRect(MainClient, nullptr, FALSE);
    }
}
