#include <cstring>

#include "profile/Notebook.h"
#include "profile/profile.h"
#include "shell/shell.h"

// Dialog 1400 is loaded once and then only hidden and shown again; the
// Profile command re-opens it (and reloads its pages) without WM_INITDLG
// reaching this procedure.
MRESULT ProfileDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_INITDLG: {
        HWND notebook = WinWindowFromID(hwnd, ID_NOTEBOOK);
        FillNotebook(notebook);
        LONG buttonWidth = WinQuerySysValue(HWND_DESKTOP, SV_CXMINMAXBUTTON) / 2;
        LONG buttonHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYMINMAXBUTTON);
        WinSendMsg(notebook, BKM_SETDIMENSIONS,
                   MPFROM2SHORT(static_cast<USHORT>(buttonWidth), static_cast<USHORT>(buttonHeight)),
                   MPFROMSHORT(BKA_PAGEBUTTON));
        TurnToFirstPage(notebook);
        WinSetPointer(HWND_DESKTOP, ArrowPointer);
        return MRFROMLONG(0);
    }
    case WM_CONTROL:
        if (SHORT1FROMMP(mp1) == ID_NOTEBOOK && SHORT2FROMMP(mp1) == BKN_PAGESELECTED) {
            SetNBPage(hwnd, static_cast<const PAGESELECTNOTIFY*>(PVOIDFROMMP(mp2)));
        }
        return MRFROMLONG(0);
    case WM_COMMAND:
        WinSetPointer(HWND_DESKTOP, WaitPointer);
        // Each loaded page stores its controls; pages never shown leave their
        // fields alone. The profile is changed only when a field is.
        if (SHORT1FROMMP(mp1) == DID_OK) {
            const StudentProfileRecord before = StudentProfile;
            WinBroadcastMsg(hwnd, WM_CONTROL, MPFROMLONG(1), MPVOID(), BMSG_SEND | BMSG_DESCENDANTS);
            if (memcmp(&before, &StudentProfile, sizeof(before)) != 0) {
                SetProfileChanged(TRUE);
            }
        }
        WinShowWindow(hwnd, FALSE);
        WinSetPointer(HWND_DESKTOP, ArrowPointer);
        return MRFROMLONG(0);
    case WM_HELP:
        ShowPageHelp(hwnd);
        return MRFROMLONG(0);
    default:
        return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }
}
