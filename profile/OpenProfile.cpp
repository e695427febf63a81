#include <cstdio>
#include <cstring>

#include "profile/Notebook.h"
#include "profile/ProfileFile.h"
#include "profile/profile.h"
#include "shell/shell.h"

namespace {

BOOL RunOpenDialog(FILEDLG* dialog, PSZ title, PSZ okText)
{
    dialog->cbSize = sizeof(FILEDLG);
    dialog->fl = FDS_CENTER | FDS_HELPBUTTON | FDS_OPEN_DIALOG;
    dialog->pszTitle = title;
    dialog->pszOKButton = okText;
    CHAR pattern[CCHMAXPATH];
    if (WinLoadString(AnchorBlock, NULLHANDLE, 1, sizeof(pattern), pattern) == 0) {
        ShowMessage(MainClient, MSG_STRING_NOT_LOADED, MB_OK | MB_ICONHAND, TRUE);
        return FALSE;
    }
    // The dialog starts in the current profile's folder; without one the file
    // dialog picks the user's documents folder for the bare pattern.
    const char* slash = strrchr(CurrentFileName, '/');
    const int folderLength = slash != nullptr ? static_cast<int>(slash - CurrentFileName) : 0;
    int written = snprintf(dialog->szFullFile, sizeof(dialog->szFullFile), "%.*s/%s", folderLength, CurrentFileName,
                           pattern);
    if (slash == nullptr || written < 0 || static_cast<size_t>(written) >= sizeof(dialog->szFullFile)) {
        snprintf(dialog->szFullFile, sizeof(dialog->szFullFile), "%s", pattern);
    }
    return ShowFileDialog(dialog, 4163);
}

}  // namespace

void OpenProfile()
{
    CHAR title[50];
    CHAR okText[50];
    if (WinLoadString(AnchorBlock, NULLHANDLE, 4, sizeof(title), title) == 0 ||
        WinLoadString(AnchorBlock, NULLHANDLE, 4, sizeof(okText), okText) == 0) {
        ShowMessage(MainClient, MSG_STRING_NOT_LOADED, MB_OK | MB_ICONHAND, TRUE);
        return;
    }
    FILEDLG dialog{};
    if (!RunOpenDialog(&dialog, title, okText)) {
        return;
    }
    OpenProfileFile(dialog.szFullFile);
}

// The file is read into a copy first, so a failed read leaves the profile as it
// was. A short file replaces only the bytes it holds; older profiles rely on that.
void OpenProfileFile(PCSZ fileName)
{
    // A name the title and Save could not hold is not opened at all.
    if (strlen(fileName) >= sizeof(CurrentFileName)) {
        ShowMessage(MainClient, MSG_CANNOT_OPEN_INPUT, MB_OK | MB_ICONHAND, FALSE);
        return;
    }
    CHAR target[ProfilePathSize];
    HFILE file;
    ULONG action;
    if (!ResolveProfileName(fileName, target) ||
        DosOpen(target, &file, &action, 0, FILE_NORMAL, OPEN_ACTION_FAIL_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS,
                OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, nullptr) != NO_ERROR) {
        ShowMessage(MainClient, MSG_CANNOT_OPEN_INPUT, MB_OK | MB_ICONHAND, FALSE);
        return;
    }
    StudentProfileRecord scratch = StudentProfile;
    ULONG bytesRead = 0;
    if (DosRead(file, &scratch, sizeof(scratch), &bytesRead) != NO_ERROR) {
        ShowMessage(MainClient, MSG_READ_ERROR, MB_OK | MB_ICONHAND, FALSE);
        DosClose(file);
        return;
    }
    memcpy(&StudentProfile, &scratch, bytesRead < sizeof(scratch) ? bytesRead : sizeof(scratch));
    snprintf(CurrentFileName, sizeof(CurrentFileName), "%s", fileName);
    snprintf(CurrentFileTarget, sizeof(CurrentFileTarget), "%s", target);

    if (OldestProfileVersion > static_cast<double>(StudentProfile.ProfileVersion)) {
        WinMessageBox(HWND_DESKTOP, MainClient, "Sorry all profiles created before Version 2.20 must be redone.",
                      "Quizzle Warning", 0, MB_OK);
        ResetProfile();
    }
    ClampProfileRanges();
    DosClose(file);
    ShowTitle(MainFrame);
    ReloadNotebookPages();
}
