/*
 * Centres a window on its parent's rectangle as WinQueryWindowPos reports it; without SWP_SIZE the
 * zero sizes are ignored.
 */
#include "shell/shell.h"

void CentreWindow(HWND hwnd)
{
    SWP parent;
    SWP window;
    WinQueryWindowPos(WinQueryWindow(hwnd, QW_PARENT), &parent);
    WinQueryWindowPos(hwnd, &window);
    WinSetWindowPos(hwnd, NULLHANDLE, parent.x + (parent.cx - window.cx) / 2,
                    parent.y + (parent.cy - window.cy) / 2, 0, 0, SWP_MOVE);
}
