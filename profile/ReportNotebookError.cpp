/*
 * Shows notebook errors in a message box and extracts the error codes they print.
 */
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "profile/Notebook.h"

void ReportNotebookError(PCSZ format, ...)
{
    constexpr size_t size = 1024;
    char* text = static_cast<char*>(malloc(size));
    // Without memory for the text, a beep is the only report.
    if (text == nullptr) {
        DosBeep(1000, 1000);
        return;
    }
    text[0] = '\0';
    va_list args;
    va_start(args, format);
    vsnprintf(text, size, format, args);
    va_end(args);
    WinAlarm(HWND_DESKTOP, WA_WARNING);
    WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, text, WinNlsText("Notebook", "Notebook Control Sample Program"), 1, MB_OK | MB_MOVEABLE);
    free(text);
}

unsigned NotebookErrorCode(HWND hwnd)
{
    // The low word holds the error code, the high word its severity.
    return LOUSHORT(WinGetLastError(WinQueryAnchorBlock(hwnd)));
}
