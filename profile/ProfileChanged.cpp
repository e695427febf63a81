/*
 * Keeps the unsaved-changes flag, and asks about it before a command replaces the profile.
 */
#include <string>

#include "profile/ProfileFile.h"
#include "profile/profile.h"
#include "shell/shell.h"

BOOL ProfileChanged = FALSE;

void SetProfileChanged(BOOL changed)
{
    ProfileChanged = changed;
    ShowTitle(MainFrame);
}

BOOL AskToSaveChanges()
{
    if (!ProfileChanged) {
        return TRUE;
    }
    CHAR name[ProfilePathSize];
    ProfileDisplayName(name, sizeof(name));
    const std::string text = FileMessageText(MSG_SAVE_CHANGES, name);
    const ULONG strings[] = {STR_SAVE, STR_DISCARD, STR_CANCEL};
    const ULONG ids[] = {MBID_YES, MBID_NO, MBID_CANCEL};
    switch (AskQuestion(text, strings, ids, 3)) {
    case MBID_YES:
        // The save's own result decides: FALSE stops the caller before it replaces the profile.
        return SaveProfile();
    case MBID_NO:
        return TRUE;
    // Cancel, or a box that could not be shown.
    default:
        return FALSE;
    }
}
