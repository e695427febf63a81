#include "profile/profile.h"
#include "shell/shell.h"

void NewProfile()
{
    if (!AskToSaveChanges()) {
        return;
    }
    ResetProfile();
    CurrentFileName[0] = '\0';
    SetProfileChanged(FALSE);
}
