#include <cstdio>

#include "profile/profile.h"
#include "shell/shell.h"

CHAR CurrentFileName[ProfilePathSize];

// "Quizzle - " and the whole path of the current file, or the default student name.
void ShowTitle(HWND frame)
{
    CHAR product[60] = "";
    CHAR separator[10] = "";
    WinLoadString(AnchorBlock, NULLHANDLE, 2, sizeof(product), product);
    WinLoadString(AnchorBlock, NULLHANDLE, 8, sizeof(separator), separator);
    CHAR title[sizeof(product) + sizeof(separator) + ProfilePathSize];
    snprintf(title, sizeof(title), "%s%s%s", product, separator,
             CurrentFileName[0] != '\0' ? CurrentFileName : DefaultStudentName);
    WinSetWindowText(WinWindowFromID(frame, FID_TITLEBAR), title);
}
