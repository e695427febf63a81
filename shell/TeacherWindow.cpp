#include "shell/internal.h"
#include "shell/shell.h"

MRESULT TeacherWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_CREATE: {
        HDC hdc = WinOpenWindowDC(hwnd);
        SIZEL size{0, 0};
        TeacherPS = GpiCreatePS(AnchorBlock, hdc, &size, PU_PELS | GPIT_NORMAL | GPIA_ASSOC);
        break;
    }
    case WM_PAINT: {
        HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
        WinEndPaint(hps);
        break;
    }
    case WM_SIZE:
        // The teacher line is drawn only by the main window's paint, so a
        // teacher window resized by the user would stay blank until then.
        WinInvalidateRect(MainClient, nullptr, FALSE);
        break;
    default:
        break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
