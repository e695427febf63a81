/*
 * Starts an unnamed profile once unsaved changes are settled; pages reload last, to show the reset
 * values.
 */
#include "profile/Notebook.h"
#include "profile/ProfileFile.h"
#include "profile/profile.h"
#include "shell/shell.h"

BOOL NewProfile()
{
    if (!AskToSaveChanges()) {
        return FALSE;
    }
    ResetProfile();
    CurrentFileName[0] = '\0';
    CurrentFileTarget[0] = '\0';
    SetProfileChanged(FALSE);
    ReloadNotebookPages();
    return TRUE;
}
