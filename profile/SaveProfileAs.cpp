#include <cstdio>
#include <cstring>

#include "profile/ProfileFile.h"
#include "profile/profile.h"
#include "shell/shell.h"

BOOL RunSaveAsDialog(PCSZ initialName, PSZ chosen)
{
    CHAR title[50];
    CHAR okText[50];
    if (WinLoadString(AnchorBlock, NULLHANDLE, 6, sizeof(title), title) == 0 ||
        WinLoadString(AnchorBlock, NULLHANDLE, 6, sizeof(okText), okText) == 0) {
        ShowMessage(MainClient, MSG_STRING_NOT_LOADED, MB_OK | MB_ICONHAND, TRUE);
        return FALSE;
    }
    FILEDLG dialog{};
    dialog.cbSize = sizeof(FILEDLG);
    dialog.fl = FDS_CENTER | FDS_HELPBUTTON | FDS_SAVEAS_DIALOG | FDS_ENABLEFILELB;
    dialog.pszTitle = title;
    dialog.pszOKButton = okText;
    PCSZ initial = initialName != nullptr ? initialName : CurrentFileName[0] != '\0' ? CurrentFileName : "*.prf";
    // A name longer than the dialog's field would be cut to another file's name.
    size_t length = strlen(initial);
    if (length >= sizeof(dialog.szFullFile)) {
        initial = "*.prf";
        length = strlen(initial);
    }
    memcpy(dialog.szFullFile, initial, length + 1);
    if (!ShowFileDialog(&dialog, 4210)) {
        return FALSE;
    }
    snprintf(chosen, ProfilePathSize, "%s", dialog.szFullFile);
    return TRUE;
}

void SaveProfileAs()
{
    CHAR chosen[ProfilePathSize];
    CHAR target[ProfilePathSize];
    PCSZ initialName = nullptr;
    BOOL newFile = FALSE;
    for (;;) {
        if (!RunSaveAsDialog(initialName, chosen)) {
            return;
        }
        if (!ResolveProfileName(chosen, target)) {
            ShowMessage(MainClient, MSG_CANNOT_OPEN_OUTPUT, MB_OK | MB_ICONHAND, FALSE);
            return;
        }
        if (!OpenForOutput(target, &newFile)) {
            return;
        }
        if (newFile) {
            break;
        }
        // A box that could not be shown counts as Cancel: nothing is overwritten unasked.
        ULONG answer = ShowMessage(MainClient, MSG_FILE_EXISTS, MB_YESNOCANCEL | MB_ICONQUESTION, FALSE);
        if (answer == MBID_YES) {
            break;
        }
        if (answer != MBID_NO) {
            return;
        }
        initialName = chosen;
    }
    // The name becomes current only once the file holds the profile; a failed
    // save keeps the old name and title.
    if (WriteProfile(target, newFile)) {
        snprintf(CurrentFileName, sizeof(CurrentFileName), "%s", chosen);
        snprintf(CurrentFileTarget, sizeof(CurrentFileTarget), "%s", target);
        ShowTitle(MainFrame);
    }
}
