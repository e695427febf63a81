/*
 * Starts and ends the help manager's instance and carries out the Help menu's commands. HelpStart
 * loads the title and library name, creates the instance and ties it to the main frame;
 * HelpAvailable becomes 1 only when all of that worked. Requests to the help manager depend on
 * that flag, while the tutorial and the product information work without it. HelpEnd must come
 * before a repeated HelpStart, as when the language changes, because HelpStart overwrites the
 * handle.
 */
#include <cstdio>

#include "resources/ids.h"
#include "shell/internal.h"
#include "shell/shell.h"

namespace {

// The help instance keeps pointers to these for its whole life.
// Room for a translated title.
CHAR HelpWindowTitle[80];
CHAR HelpLibraryName[20];

// "Failed to load help manager.", then where the library was looked for.
void ShowHelpLoadFailure()
{
    // Room for the translated sentences, whose letters may take more bytes.
    CHAR failed[200];
    CHAR lookedFor[200];
    if (WinLoadMessage(AnchorBlock, NULLHANDLE, MSG_HELP_LOAD_FAILED, sizeof(failed), failed) == 0 ||
        WinLoadMessage(AnchorBlock, NULLHANDLE, MSG_HELP_LOOKED_FOR, sizeof(lookedFor), lookedFor) == 0) {
        // Without both sentences the detailed text cannot be built, so the plain load message
        // stands in for it.
        ShowMessage(MainFrame, MSG_HELP_LOAD_FAILED, MB_OK | MB_ICONHAND, TRUE);
        return;
    }
    CHAR places[2000];
    WinQueryHelpLibraryPlaces(HelpLibraryName, places, sizeof(places));
    CHAR where[sizeof(lookedFor) + sizeof(HelpLibraryName)];
    // The loaded sentence is itself the format, so a translation must keep its one place for the
    // library name.
    snprintf(where, sizeof(where), lookedFor, HelpLibraryName);
    // Each sizeof already counts a terminator, and the 4 covers the three line breaks, so nothing
    // is cut.
    CHAR text[sizeof(failed) + sizeof(where) + sizeof(places) + 4];
    snprintf(text, sizeof(text), "%s\n\n%s\n%s", failed, where, places);
    WinAlarm(HWND_DESKTOP, WA_ERROR);
    WinMessageBox(HWND_DESKTOP, MainFrame, text, nullptr, 1001, MB_OK | MB_ICONHAND);
}

}  // namespace

void HelpStart()
{
    // Cleared first, so that every early return below leaves the help requests switched off.
    HelpAvailable = 0;
    if (WinLoadString(AnchorBlock, NULLHANDLE, 5, sizeof(HelpWindowTitle), HelpWindowTitle) == 0 ||
        WinLoadString(AnchorBlock, NULLHANDLE, 3, sizeof(HelpLibraryName), HelpLibraryName) == 0) {
        ShowMessage(MainClient, MSG_STRING_LOAD_FAILED, MB_OK | MB_ICONHAND, FALSE);
        return;
    }

    HELPINIT init{};
    init.cb = 44;
    init.ulReturnCode = 0;
    init.pszTutorialName = nullptr;
    init.phtHelpTable = MakeHelpTableId(1000);
    init.hmodHelpTableModule = NULLHANDLE;
    init.hmodAccelActionBarModule = NULLHANDLE;
    init.idAccelTable = 0;
    init.idActionBar = 0;
    init.pszHelpWindowTitle = HelpWindowTitle;
    init.fShowPanelId = CMIC_HIDE_PANEL_ID;
    init.pszHelpLibraryName = HelpLibraryName;

    HelpInstance = WinCreateHelpInstance(AnchorBlock, &init);
    // A handle can come back together with an error code; it stays in HelpInstance so that HelpEnd
    // still destroys it.
    if (HelpInstance == NULLHANDLE || init.ulReturnCode != 0) {
        ShowHelpLoadFailure();
        return;
    }
    if (!WinAssociateHelpInstance(HelpInstance, MainFrame)) {
        ShowMessage(MainFrame, MSG_HELP_LOAD_FAILED, MB_OK | MB_ICONHAND, TRUE);
        return;
    }
    HelpAvailable = 1;
}

void HelpEnd()
{
    if (HelpInstance != NULLHANDLE) {
        WinDestroyHelpInstance(HelpInstance);
    }
}

namespace {

void ShowTutorial()
{
    CHAR text[200];
    if (WinLoadMessage(AnchorBlock, NULLHANDLE, MSG_TUTORIAL, sizeof(text), text) == 0) {
        WinAlarm(HWND_DESKTOP, WA_ERROR);
        return;
    }
    WinMessageBox(HWND_DESKTOP, MainClient, text, WinNlsText("Help", "Tutorial"), 48, 0);
}

void SendHelpRequest(ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (!HelpAvailable) {
        return;
    }
    // The help manager answers zero on success, so anything else is reported.
    if (WinSendMsg(HelpInstance, msg, mp1, mp2) != nullptr) {
        ShowMessage(MainClient, MSG_HELP_PANEL_FAILED, MB_OK | MB_ICONHAND, FALSE);
    }
}

}  // namespace

void RunHelpCommand(USHORT command)
{
    switch (command) {
    case CmdUsingHelp:
        SendHelpRequest(HM_DISPLAY_HELP, MPVOID(), MPVOID());
        break;
    case CmdGeneralHelp:
        SendHelpRequest(HM_EXT_HELP, MPVOID(), MPVOID());
        break;
    case CmdKeysHelp:
        SendHelpRequest(HM_KEYS_HELP, MPVOID(), MPVOID());
        break;
    case CmdHelpIndex:
        SendHelpRequest(HM_HELP_INDEX, MPVOID(), MPVOID());
        break;
    case CmdTutorial:
        ShowTutorial();
        break;
    case CmdProductInformation:
        WinDlgBox(HWND_DESKTOP, MainClient, ProductInformationProc, NULLHANDLE, DlgProductInformation, nullptr);
        // WinDlgBox returns only when the dialog is closed, so the panel follows it.
        DisplayHelpPanel(2101);
        break;
    default:
        break;
    }
}
