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
// system spells it (UTF-8), within a title in the language in use.
void ShowTitle(HWND frame)
{
    CHAR name[ProfilePathSize];
    ProfileDisplayName(name, sizeof(name));
    //: The main window's title with the student's name, while the profile has no changes to save.
    PCSZ saved = WinNlsText("Main window", "Quizzle - %s");
    //: The main window's title with the student's name; "*" says the profile has changes not saved yet.
    PCSZ changed = WinNlsText("Main window", "Quizzle - %s*");
    CHAR title[ProfilePathSize + 80];
    snprintf(title, sizeof(title), ProfileChanged ? changed : saved, name);
    WinSetWindowText(WinWindowFromID(frame, FID_TITLEBAR), title);
}
