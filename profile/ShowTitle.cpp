#include <cstdio>

#include "profile/ProfileFile.h"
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
    CHAR name[ProfilePathSize];
    WinCpTranslateString(AnchorBlock, CP_UTF8, CurrentFileName, CP_PC437, sizeof(name), name);
    CHAR title[sizeof(product) + sizeof(separator) + ProfilePathSize];
    snprintf(title, sizeof(title), "%s%s%s", product, separator, name[0] != '\0' ? name : DefaultStudentName);
    WinSetWindowText(WinWindowFromID(frame, FID_TITLEBAR), title);
}
