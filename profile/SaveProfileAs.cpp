#include <cstdio>
#include <cstring>
#include <string>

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
    CHAR fileType[40] = "";
    WinLoadString(AnchorBlock, NULLHANDLE, STR_PROFILE_FILES, sizeof(fileType), fileType);
    FILEDLG dialog{};
    dialog.cbSize = sizeof(FILEDLG);
    dialog.fl = FDS_CENTER | FDS_HELPBUTTON | FDS_SAVEAS_DIALOG | FDS_ENABLEFILELB;
    dialog.pszTitle = title;
    dialog.pszOKButton = okText;
    dialog.pszIType = fileType;
    // A new profile starts in the folder last saved in.
    const std::string folder = LastFolder("SaveAs");
    const std::string inFolder = folder.empty() ? std::string("*.prf") : folder + "/*.prf";
    PCSZ initial = initialName != nullptr      ? initialName
                   : CurrentFileName[0] != '\0' ? CurrentFileName
                                                : inFolder.c_str();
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
    RememberFolder("SaveAs", dialog.szFullFile);
    snprintf(chosen, ProfilePathSize, "%s", dialog.szFullFile);
    return TRUE;
}

BOOL SaveProfileAs()
{
    CHAR chosen[ProfilePathSize];
    CHAR target[ProfilePathSize];
    PCSZ initialName = nullptr;
    BOOL newFile = FALSE;
    for (;;) {
        if (!RunSaveAsDialog(initialName, chosen)) {
            return FALSE;
        }
        const APIRET resolved = DosQueryPathInfo(chosen, FIL_QUERYFULLNAME, target, ProfilePathSize);
        if (resolved != NO_ERROR) {
            ShowFileError(MSG_CANNOT_SAVE, chosen, resolved);
            return FALSE;
        }
        if (!OpenForOutput(target, &newFile)) {
            return FALSE;
        }
        // Cancel goes back to the dialog with the refused name, to choose another.
        if (newFile || AskToReplace(chosen)) {
            break;
        }
        initialName = chosen;
    }
    // The name becomes current only once the file holds the profile; a failed
    // save keeps the old name and title.
    if (!WriteProfile(chosen, target)) {
        return FALSE;
    }
    snprintf(CurrentFileName, sizeof(CurrentFileName), "%s", chosen);
    snprintf(CurrentFileTarget, sizeof(CurrentFileTarget), "%s", target);
    ShowTitle(MainFrame);
    return TRUE;
}
