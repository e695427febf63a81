#include "shell/shell.h"

namespace {

// File dialogs are modal and come one at a time, so the panel of the one on
// screen is enough.
ULONG FileDialogHelpPanel = 0;

MRESULT FileDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == FDM_HELP) {
        DisplayHelpPanel(FileDialogHelpPanel);
        return MRFROMLONG(0);
    }
    return WinDefFileDlgProc(hwnd, msg, mp1, mp2);
}

}  // namespace

BOOL ShowFileDialog(FILEDLG* dialog, ULONG helpPanel)
{
    FileDialogHelpPanel = helpPanel;
    dialog->pfnDlgProc = FileDialogProc;
    return WinFileDlg(HWND_DESKTOP, MainClient, dialog) != NULLHANDLE && dialog->lReturn == DID_OK;
}
