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
    // written from a write that fails; a new file is made only together with
    // its bytes, so that a failed save leaves none.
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
    ShowFileError(MSG_CANNOT_SAVE, fileName, rc);
    return FALSE;
}

BOOL SaveProfile()
{
    if (CurrentFileName[0] == '\0') {
        return SaveProfileAs();
    }
    CHAR target[ProfilePathSize];
    const APIRET resolved = DosQueryPathInfo(CurrentFileName, FIL_QUERYFULLNAME, target, ProfilePathSize);
    if (resolved != NO_ERROR) {
        ShowFileError(MSG_CANNOT_SAVE, CurrentFileName, resolved);
        return FALSE;
    }
    if (strcmp(target, CurrentFileTarget) != 0) {
        ShowNameMoved(CurrentFileName);
        return FALSE;
    }
    BOOL newFile = FALSE;
    return OpenForOutput(CurrentFileTarget, &newFile) && WriteProfile(CurrentFileName, CurrentFileTarget);
}

// The file's first 536 bytes take the record and whatever followed them
// stays; where the file can be replaced as a whole it is never left half
// written.
BOOL WriteProfile(PCSZ fileName, PCSZ target)
{
    StudentProfile.ProfileVersion = SavedProfileVersion;
    const APIRET rc = DosReplaceFile(target, &StudentProfile, sizeof(StudentProfile));
    if (rc != NO_ERROR) {
        ShowFileError(MSG_CANNOT_SAVE, fileName, rc);
        return FALSE;
    }
    RememberRecentProfile(fileName);
    SetProfileChanged(FALSE);
    return TRUE;
}
