#include <cstring>

#include "profile/ProfileFile.h"
#include "profile/profile.h"
#include "shell/shell.h"

// Opens an existing file with the given access; ERROR_OPEN_FAILED when there
// is none (or it fails to open for no more telling reason).
static APIRET OpenExisting(PCSZ fileName, ULONG access)
{
    HFILE file;
    ULONG action;
    const APIRET rc = DosOpen(fileName, &file, &action, 0, FILE_NORMAL,
                              OPEN_ACTION_FAIL_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS, OPEN_SHARE_DENYNONE | access,
                              nullptr);
    if (rc == NO_ERROR) {
        DosClose(file);
    }
    return rc;
}

BOOL OpenForOutput(PCSZ fileName, BOOL* newFile)
{
    // Only an existing file is opened here, which tells a file that may not be
    // written (message 4) from a write that fails (message 22); a new file is
    // made only together with its bytes, so that a failed save leaves none.
    APIRET rc = OpenExisting(fileName, OPEN_ACCESS_WRITEONLY);
    *newFile = FALSE;
    if (rc == NO_ERROR) {
        return TRUE;
    }
    // A file that fails to open for writing is new only if it is not there to read either.
    if (rc == ERROR_OPEN_FAILED && OpenExisting(fileName, OPEN_ACCESS_READONLY) == ERROR_OPEN_FAILED) {
        *newFile = TRUE;
        return TRUE;
    }
    ShowMessage(MainClient, MSG_CANNOT_OPEN_OUTPUT, MB_OK | MB_ICONHAND, FALSE);
    return FALSE;
}

void SaveProfile()
{
    if (CurrentFileName[0] == '\0') {
        SaveProfileAs();
        return;
    }
    CHAR target[ProfilePathSize];
    if (!ResolveProfileName(CurrentFileName, target) || strcmp(target, CurrentFileTarget) != 0) {
        ShowMessage(MainClient, MSG_CANNOT_OPEN_OUTPUT, MB_OK | MB_ICONHAND, FALSE);
        return;
    }
    BOOL newFile = FALSE;
    if (OpenForOutput(CurrentFileTarget, &newFile)) {
        WriteProfile(CurrentFileTarget, newFile);
    }
}

// The file's first 536 bytes take the record and whatever followed them
// stays; where the file can be replaced as a whole it is never left half
// written.
BOOL WriteProfile(PCSZ fileName, BOOL newFile)
{
    StudentProfile.ProfileVersion = SavedProfileVersion;
    const APIRET rc = DosReplaceFile(fileName, &StudentProfile, sizeof(StudentProfile));
    if (rc == NO_ERROR) {
        return TRUE;
    }
    // A new file that could not even be made cannot be opened for output.
    const bool refused = newFile && (rc == ERROR_ACCESS_DENIED || rc == ERROR_PATH_NOT_FOUND ||
                                     rc == ERROR_FILENAME_EXCED_RANGE || rc == ERROR_OPEN_FAILED);
    ShowMessage(MainClient, refused ? MSG_CANNOT_OPEN_OUTPUT : MSG_WRITE_ERROR, MB_OK | MB_ICONHAND, FALSE);
    return FALSE;
}
