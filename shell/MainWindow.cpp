/*
 * Runs the main window: it creates and lays out the two buttons, paints the question and passes
 * menu and button commands to RunCommand. WM_CREATE makes the presentation space that Paint draws
 * with and measures its font into CharHeight and CharWidth, on which the layout depends. WM_SIZE
 * measures again, then places the buttons along the top, the answer line and the teacher window.
 * Closing goes through WM_CLOSE, which asks about unsaved changes before it posts WM_QUIT.
 */
#include <algorithm>

#include "engine/engine.h"
#include "profile/profile.h"
#include "resources/ids.h"
#include "shell/internal.h"
#include "shell/shell.h"

namespace {

HWND NextButton = NULLHANDLE;
HWND AnswerButton = NULLHANDLE;

// A line of the PS's font with the room the layout keeps between lines.
LONG LineStep(const FONTMETRICS& metrics)
{
    // One and a half times the font's line height: 16 gives 24.
    return metrics.lMaxBaselineExt + metrics.lMaxBaselineExt / 2;
}

void SetLayoutValues(HPS hps)
{
    FONTMETRICS metrics{};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    CharHeight = LineStep(metrics);
    CharWidth = metrics.lEmInc;
}

HWND CreateButton(HWND client, const RECTL& rect, PCSZ text, ULONG id)
{
    // Both buttons start in the same place, the left half of the top row; OnSize sets them side by
    // side.
    return WinCreateWindow(client, WC_BUTTON, text, WS_VISIBLE | BS_PUSHBUTTON | BS_NOPOINTERFOCUS, rect.xLeft,
                           rect.yTop - CharHeight, rect.xRight / 2, CharHeight, client, HWND_TOP, id, nullptr,
                           nullptr);
}

// The teacher window stands in the corner just above the answer line.
void PlaceTeacherWindow(const RECTL& rect)
{
    // The origin is at the bottom left, so adding the answer line's height lifts the window above
    // it. With a CharWidth of 10 it is 90 wide and ends at the right edge.
    WinSetWindowPos(TeacherFrame, NULLHANDLE, rect.xRight - 9 * CharWidth, rect.yBottom + AnswerLineHeight(),
                    9 * CharWidth, 4 * CharHeight, SWP_MOVE | SWP_SIZE);
}

void Paint(HWND hwnd)
{
    // Read before the painting, so that the history and the answer line both get the value from
    // before it.
    const BOOL fresh = NewQuestion != 0;
    PaintQuestion(hwnd, MainPS);
    HistoryQuestionShown(fresh);
    // A new question can ask for more rows of choices, which leaves less
    // room above the line: the same question is drawn again at once.
    if (AnswerLineTakeQuestion(fresh)) {
        RECTL rect;
        WinQueryWindowRect(hwnd, &rect);
        PlaceTeacherWindow(rect);
        PaintQuestion(hwnd, MainPS);
    }
}

void OnCreate(HWND hwnd)
{
    HDC hdc = WinOpenWindowDC(hwnd);
    SIZEL size{0, 0};
    // Associated with the window's device context and kept in MainPS, so every paint uses the same
    // space. A size of 0 by 0 takes the default page.
    MainPS = GpiCreatePS(AnchorBlock, hdc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    SetLayoutValues(MainPS);

    RECTL rect;
    WinQueryWindowRect(hwnd, &rect);
    AnswerButton = CreateButton(hwnd, rect, WinNlsText("Main window", "~Answer"), CmdAnswer);
    NextButton = CreateButton(hwnd, rect, WinNlsText("Main window", "~Next Question"), CmdNextQuestion);
    PlaceTeacherWindow(rect);
    ShowTitle(WinQueryWindow(hwnd, QW_PARENT));
}

void OnSize(HWND hwnd)
{
    RECTL rect;
    WinQueryWindowRect(hwnd, &rect);
    HPS hps = WinGetPS(hwnd);
    // Must come before ControlRowHeight, which uses CharHeight as its lower limit.
    SetLayoutValues(hps);
    WinReleasePS(hps);
    const LONG row = ControlRowHeight();
    WinSetWindowPos(NextButton, NULLHANDLE, rect.xLeft, rect.yTop - row, rect.xRight / 2, row, SWP_MOVE | SWP_SIZE);
    WinSetWindowPos(AnswerButton, NULLHANDLE, rect.xRight / 2, rect.yTop - row, rect.xRight / 2, row,
                    SWP_MOVE | SWP_SIZE);
    PlaceAnswerLine(row);
    // Comes after the answer line is placed, because it stands on AnswerLineHeight.
    PlaceTeacherWindow(rect);
}

// Help items are usable only with a help instance; product information always is.
void OnInitMenu(USHORT menuId)
{
    if (menuId != MenuHelp) {
        return;
    }
    // Set each time the menu opens, so a restart of help after a language change is taken up.
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    const USHORT items[] = {CmdUsingHelp, CmdGeneralHelp, CmdKeysHelp, CmdHelpIndex};
    for (USHORT item : items) {
        WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(item, TRUE),
                   MPFROM2SHORT(MIA_DISABLED, HelpAvailable ? 0 : MIA_DISABLED));
    }
}

}  // namespace

// The row must fit the button's own font, which may be larger than the client's: with a CharHeight
// of 24 and a button font 20 high, the step is 30 and wins. Before the button exists, or if
// measuring fails, CharHeight serves.
LONG ControlRowHeight()
{
    if (NextButton == NULLHANDLE)
        return CharHeight;
    HPS hps = WinGetPS(NextButton);
    FONTMETRICS metrics{};
    const BOOL measured = GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    WinReleasePS(hps);
    return measured ? std::max(CharHeight, LineStep(metrics)) : CharHeight;
}

MRESULT MainWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_CREATE:
        OnCreate(hwnd);
        return MRFROMLONG(0);
    case WM_SIZE:
        OnSize(hwnd);
        return MRFROMLONG(0);
    case WM_COMMAND:
        RunCommand(SHORT1FROMMP(mp1));
        return MRFROMLONG(0);
    case WM_PAINT:
        WinSetPointer(HWND_DESKTOP, WaitPointer);
        Paint(hwnd);
        WinSetPointer(HWND_DESKTOP, ArrowPointer);
        return MRFROMLONG(0);
    case WM_INITMENU:
        OnInitMenu(SHORT1FROMMP(mp1));
        return MRFROMLONG(0);
    case HM_QUERY_KEYS_HELP:
        // The help manager asks this to learn which panel to show for keys help.
        return MRFROMLONG(2950);
    case WM_CLOSE:
        // A changed profile is never lost unasked; Cancel or a failed save
        // keeps the program running.
        if (AskToSaveChanges()) {
            // Stored here while the frame still exists to be measured.
            WinStoreWindowPos(PRF_MAIN_WINDOW, PRF_MAIN_WINDOW_POSITION, MainFrame);
            WinPostMsg(hwnd, WM_QUIT, MPVOID(), MPVOID());
        }
        return MRFROMLONG(0);
    case WM_INITFAILED:
        ShowMessage(HWND_DESKTOP, MSG_INIT_FAILED, MB_OK | MB_ICONHAND, TRUE);
        // Posted, so a failed start ends by the same path as an ordinary close.
        WinPostMsg(hwnd, WM_CLOSE, MPVOID(), MPVOID());
        return MRFROMLONG(0);
    default:
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}
