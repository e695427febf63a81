#include <cstdio>

#include "profile/profile.h"
#include "shell/internal.h"
#include "shell/shell.h"

#define MSG_CANNOT_OPEN_INPUT 3

// A preset is opened as any profile file is, then becomes a new student:
// Save asks for a name, and the shipped file is never written.
BOOL OpenPreset(int year)
{
    CHAR name[32];
    CHAR path[CCHMAXPATH * 4];
    std::snprintf(name, sizeof(name), "presets/year-%d.prf", year);
    if (DosQueryProgramFile(name, path, sizeof(path)) != NO_ERROR) {
        ShowMessage(MainClient, MSG_CANNOT_OPEN_INPUT, MB_OK | MB_ICONHAND, FALSE);
        return FALSE;
    }
    // A file that cannot be read is told of, and the profile stays as it was.
    return OpenProfileCopy(path);
}
