/*
 * Asks the help instance for a panel by number; does nothing without an instance and reports a
 * nonzero reply.
 */
#include "shell/internal.h"
#include "shell/shell.h"

void DisplayHelpPanel(ULONG panel)
{
    if (HelpInstance == NULLHANDLE) {
        return;
    }
    if (WinSendMsg(HelpInstance, HM_DISPLAY_HELP, MPFROMLONG(panel), MPFROMSHORT(HM_RESOURCEID)) != nullptr) {
        ShowMessage(MainFrame, MSG_HELP_PANEL_FAILED, MB_OK | MB_ICONHAND, TRUE);
    }
}
