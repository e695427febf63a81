#include <cstdio>
#include <cstring>
#include <strings.h>

#include "profile/ProfileFile.h"
#include "profile/profile.h"
#include "shell/shell.h"

CHAR CurrentFileName[ProfilePathSize];

void ProfileDisplayName(PSZ name, ULONG size)
{
    if (CurrentFileName[0] == '\0') {
        WinCpTranslateString(AnchorBlock, CP_PC437, DefaultStudentName, CP_UTF8, size, name);
        return;
    }
    const char* slash = strrchr(CurrentFileName, '/');
    const char* base = slash != nullptr ? slash + 1 : CurrentFileName;
    size_t length = strlen(base);
    if (length > 4 && strcasecmp(base + length - 4, ".prf") == 0) {
        length -= 4;
    }
    snprintf(name, size, "%.*s", static_cast<int>(length), base);
}

// "Quizzle - " and the profile's name, "*" after it while it is changed.
// The title is the window system's, so a file's name goes as the file
// system spells it (UTF-8), with the program's own texts translated to match.
void ShowTitle(HWND frame)
{
    CHAR product[60] = "";
    CHAR separator[10] = "";
    CHAR mark[10] = "";
    WinLoadString(AnchorBlock, NULLHANDLE, 2, sizeof(product), product);
    WinLoadString(AnchorBlock, NULLHANDLE, 8, sizeof(separator), separator);
    WinLoadString(AnchorBlock, NULLHANDLE, STR_CHANGED_MARK, sizeof(mark), mark);
    CHAR lead[sizeof(product) + sizeof(separator)];
    snprintf(lead, sizeof(lead), "%s%s", product, separator);
    CHAR name[ProfilePathSize];
    ProfileDisplayName(name, sizeof(name));
    // Each code page 437 character takes at most three bytes in UTF-8.
    CHAR unicodeLead[3 * sizeof(lead)];
    WinCpTranslateString(AnchorBlock, CP_PC437, lead, CP_UTF8, sizeof(unicodeLead), unicodeLead);
    CHAR title[sizeof(unicodeLead) + sizeof(name) + sizeof(mark)];
    snprintf(title, sizeof(title), "%s%s%s", unicodeLead, name, ProfileChanged ? mark : "");
    WinSetWindowTextCp(WinWindowFromID(frame, FID_TITLEBAR), CP_UTF8, title);
}
