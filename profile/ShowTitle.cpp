#include <cstdio>

#include "profile/ProfileFile.h"
#include "profile/profile.h"
#include "shell/shell.h"

CHAR CurrentFileName[ProfilePathSize];

// "Quizzle - " and the whole path of the current file, or the default student
// name. The title is the window system's, so it takes the path as the file
// system spells it (UTF-8), with the program's own texts translated to match.
void ShowTitle(HWND frame)
{
    CHAR product[60] = "";
    CHAR separator[10] = "";
    WinLoadString(AnchorBlock, NULLHANDLE, 2, sizeof(product), product);
    WinLoadString(AnchorBlock, NULLHANDLE, 8, sizeof(separator), separator);
    CHAR lead[sizeof(product) + sizeof(separator)];
    snprintf(lead, sizeof(lead), "%s%s%s", product, separator, CurrentFileName[0] != '\0' ? "" : DefaultStudentName);
    // Each code page 437 character takes at most three bytes in UTF-8.
    CHAR unicodeLead[3 * sizeof(lead)];
    WinCpTranslateString(AnchorBlock, CP_PC437, lead, CP_UTF8, sizeof(unicodeLead), unicodeLead);
    CHAR title[sizeof(unicodeLead) + ProfilePathSize];
    snprintf(title, sizeof(title), "%s%s", unicodeLead, CurrentFileName);
    WinSetWindowTextCp(WinWindowFromID(frame, FID_TITLEBAR), CP_UTF8, title);
}
