#include "shell/shell.h"

ULONG ShowMessage(HWND owner, ULONG id, ULONG style, BOOL alarm)
{
    // Room for the longest entry of the message table, two sentences.
    CHAR text[160];
    if (WinLoadMessage(AnchorBlock, NULLHANDLE, id, sizeof(text), text) == 0) {
        WinAlarm(HWND_DESKTOP, WA_ERROR);
        return MBID_ERROR;
    }
    if (alarm) {
        WinAlarm(HWND_DESKTOP, WA_ERROR);
    }
    return WinMessageBox(HWND_DESKTOP, owner, text, nullptr, 1001, style);
}
