#include "profile/Notebook.h"
#include "profile/ProfileFile.h"
#include "profile/profile.h"
#include "shell/shell.h"

void NewProfile()
{
    ResetProfile();
    CurrentFileName[0] = '\0';
    CurrentFileTarget[0] = '\0';
    ShowTitle(MainFrame);
    ReloadNotebookPages();
}
