#include "profile/Notebook.h"
#include "shell/shell.h"

// The notebook's OK writes back what its pages show, so a notebook on screen
// must show the profile that New or Open has just made current. A hidden one
// reloads its pages when it is shown again.
void ReloadNotebookPages()
{
    if (ProfileNotebook != NULLHANDLE && WinIsWindowVisible(ProfileNotebook)) {
        WinBroadcastMsg(ProfileNotebook, WM_INITDLG, MPFROMLONG(1), MPVOID(), BMSG_SEND | BMSG_DESCENDANTS);
    }
}
