#include <QCoreApplication>

#include "platform/pmtest.h"

namespace pmtest {

// A menu bar that wraps at the new width changes the frame's own parts, so
// the sizing is repeated a few times.
bool SizeClientArea(HWND frame, HWND client, LONG width, LONG height, bool pump)
{
    for (int attempt = 0; attempt < 4; attempt++) {
        RECTL clientRect = {};
        RECTL frameRect = {};
        WinQueryWindowRect(client, &clientRect);
        WinQueryWindowRect(frame, &frameRect);
        const LONG cw = clientRect.xRight - clientRect.xLeft;
        const LONG ch = clientRect.yTop - clientRect.yBottom;
        if (cw == width && ch == height)
            return true;
        WinSetWindowPos(frame, NULLHANDLE, 0, 0, width + (frameRect.xRight - frameRect.xLeft - cw),
                        height + (frameRect.yTop - frameRect.yBottom - ch), SWP_SIZE);
        if (pump)
            QCoreApplication::processEvents();
    }
    RECTL clientRect = {};
    WinQueryWindowRect(client, &clientRect);
    return clientRect.xRight - clientRect.xLeft == width && clientRect.yTop - clientRect.yBottom == height;
}

}  // namespace pmtest
