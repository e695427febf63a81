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
        snprintf(name, size, "%s", DefaultStudentName);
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
    CHAR title[sizeof(lead) + sizeof(name) + sizeof(mark)];
    snprintf(title, sizeof(title), "%s%s%s", lead, name, ProfileChanged ? mark : "");
    WinSetWindowText(WinWindowFromID(frame, FID_TITLEBAR), title);
}
