#include "shell/internal.h"
#include "shell/shell.h"

namespace {

// Leaves only Move and Close, in their order; separators go too.
void TrimSystemMenu(HWND dialog)
{
    HWND sysMenu = WinWindowFromID(dialog, FID_SYSMENU);
    MENUITEM item{};
    if (!WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPFROMP(&item))) {
        return;
    }
    HWND pullDown = item.hwndSubMenu;
    SHORT count = (SHORT)SHORT1FROMMR(WinSendMsg(pullDown, MM_QUERYITEMCOUNT, MPVOID(), MPVOID()));
    SHORT position = 0;
    for (SHORT i = 0; i < count; i++) {
        USHORT id = SHORT1FROMMR(WinSendMsg(pullDown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(position), MPVOID()));
        if (id == SC_MOVE || id == SC_CLOSE) {
            position++;
        } else {
            WinSendMsg(pullDown, MM_DELETEITEM, MPFROM2SHORT(id, TRUE), MPVOID());
        }
    }
}

}  // namespace

MRESULT ProductInformationProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_INITDLG:
        CentreWindow(hwnd);
        TrimSystemMenu(hwnd);
        // The two pictures beside the name say nothing to one who cannot see them.
        WinSetAccessibleName(WinWindowFromID(hwnd, 101), "Quizzle sun");
        WinSetAccessibleName(WinWindowFromID(hwnd, 102), "Quizzle sun");
        return MRFROMLONG(FALSE);
    case WM_COMMAND:
        WinDismissDlg(hwnd, 1);
        return MRFROMLONG(0);
    default:
        return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }
}
