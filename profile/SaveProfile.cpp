#include "profile/ProfileFile.h"
#include "profile/profile.h"
#include "shell/shell.h"

void SaveProfile()
{
    if (CurrentFileName[0] == '\0') {
        SaveProfileAs();
        return;
    }
    // Opening first tells a file that may not be written (message 4) from a
    // write that fails (message 22).
    HFILE file;
    ULONG action;
    if (DosOpen(CurrentFileName, &file, &action, 0, FILE_NORMAL, OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS,
                OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY, nullptr) != NO_ERROR) {
        ShowMessage(MainClient, MSG_CANNOT_OPEN_OUTPUT, MB_OK | MB_ICONHAND, FALSE);
        return;
    }
    DosClose(file);
    WriteProfile(CurrentFileName);
}

// The file is replaced as a whole, never left half written: the record takes
// its first 536 bytes and whatever followed them stays.
void WriteProfile(PCSZ fileName)
{
    StudentProfile.ProfileVersion = SavedProfileVersion;
    if (DosReplaceFile(fileName, &StudentProfile, sizeof(StudentProfile)) != NO_ERROR) {
        ShowMessage(MainClient, MSG_WRITE_ERROR, MB_OK | MB_ICONHAND, FALSE);
    }
}
