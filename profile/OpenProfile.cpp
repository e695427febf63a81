#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "profile/Notebook.h"
#include "profile/ProfileFile.h"
#include "profile/profile.h"
#include "shell/shell.h"

namespace {

BOOL RunOpenDialog(FILEDLG* dialog, PSZ title, PSZ okText)
{
    static CHAR fileType[40];
    WinLoadString(AnchorBlock, NULLHANDLE, STR_PROFILE_FILES, sizeof(fileType), fileType);
    dialog->cbSize = sizeof(FILEDLG);
    dialog->fl = FDS_CENTER | FDS_HELPBUTTON | FDS_OPEN_DIALOG;
    dialog->pszTitle = title;
    dialog->pszOKButton = okText;
    dialog->pszIType = fileType;
    CHAR pattern[CCHMAXPATH];
    if (WinLoadString(AnchorBlock, NULLHANDLE, 1, sizeof(pattern), pattern) == 0) {
        ShowMessage(MainClient, MSG_STRING_NOT_LOADED, MB_OK | MB_ICONHAND, TRUE);
        return FALSE;
    }
    // The dialog starts in the current profile's folder, else in the one
    // last opened from; without either the file dialog picks the user's
    // documents folder for the bare pattern.
    const std::string folder = CurrentFileName[0] != '\0' ? FolderOfFile(CurrentFileName) : LastFolder("Open");
    int written = snprintf(dialog->szFullFile, sizeof(dialog->szFullFile), "%s/%s", folder.c_str(), pattern);
    if (folder.empty() || written < 0 || static_cast<size_t>(written) >= sizeof(dialog->szFullFile)) {
        snprintf(dialog->szFullFile, sizeof(dialog->szFullFile), "%s", pattern);
    }
    if (!ShowFileDialog(dialog, 4163)) {
        return FALSE;
    }
    RememberFolder("Open", dialog->szFullFile);
    return TRUE;
}

// Profiles carry their version as hundredths (2.20, 2.30); text, pictures
// and other files almost never start with such a number.
bool IsProfileVersion(float version)
{
    if (!std::isfinite(version) || version < 1.0f || version >= 100.0f) {
        return false;
    }
    const double hundredths = static_cast<double>(version) * 100.0;
    return std::fabs(hundredths - std::round(hundredths)) < 0.001;
}

}  // namespace

BOOL OpenProfile()
{
    if (!AskToSaveChanges()) {
        return FALSE;
    }
    CHAR title[50];
    CHAR okText[50];
    if (WinLoadString(AnchorBlock, NULLHANDLE, 4, sizeof(title), title) == 0 ||
        WinLoadString(AnchorBlock, NULLHANDLE, 4, sizeof(okText), okText) == 0) {
        ShowMessage(MainClient, MSG_STRING_NOT_LOADED, MB_OK | MB_ICONHAND, TRUE);
        return FALSE;
    }
    FILEDLG dialog{};
    if (!RunOpenDialog(&dialog, title, okText)) {
        return FALSE;
    }
    return OpenProfileFile(dialog.szFullFile);
}

namespace {

// The file is read into a copy first, so a failed read, or a file that is
// no profile, leaves the profile as it was. A short file replaces only the
// bytes it holds; older profiles rely on that. A copy takes the file's
// values as a new, unnamed profile: it has no file of its own and does not
// go on File > Recent.
BOOL ReadProfileFile(PCSZ fileName, BOOL copy)
{
    // A name the title and Save could not hold is not opened at all.
    if (strlen(fileName) >= sizeof(CurrentFileName)) {
        ShowFileError(MSG_CANNOT_OPEN, fileName, ERROR_FILENAME_EXCED_RANGE);
        return FALSE;
    }
    CHAR target[ProfilePathSize];
    HFILE file;
    ULONG action;
    // The name is resolved once, here: Save writes the file it names now.
    const APIRET resolved = DosQueryPathInfo(fileName, FIL_QUERYFULLNAME, target, ProfilePathSize);
    if (resolved != NO_ERROR) {
        ShowFileError(MSG_CANNOT_OPEN, fileName, resolved);
        return FALSE;
    }
    const APIRET opened = DosOpen(target, &file, &action, 0, FILE_NORMAL,
                                  OPEN_ACTION_FAIL_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS,
                                  OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, nullptr);
    if (opened != NO_ERROR) {
        ShowFileError(MSG_CANNOT_OPEN, fileName, opened);
        return FALSE;
    }
    StudentProfileRecord scratch = StudentProfile;
    ULONG bytesRead = 0;
    const APIRET read = DosRead(file, &scratch, sizeof(scratch), &bytesRead);
    if (read != NO_ERROR) {
        ShowFileError(MSG_CANNOT_READ, fileName, read);
        DosClose(file);
        return FALSE;
    }
    DosClose(file);
    if (bytesRead < sizeof(scratch.ProfileVersion) || !IsProfileVersion(scratch.ProfileVersion)) {
        ShowNotAProfile(fileName);
        return FALSE;
    }
    memcpy(&StudentProfile, &scratch, bytesRead < sizeof(scratch) ? bytesRead : sizeof(scratch));
    snprintf(CurrentFileName, sizeof(CurrentFileName), "%s", copy ? "" : fileName);
    snprintf(CurrentFileTarget, sizeof(CurrentFileTarget), "%s", copy ? "" : target);

    if (OldestProfileVersion > static_cast<double>(StudentProfile.ProfileVersion)) {
        WinMessageBox(HWND_DESKTOP, MainClient, WinNlsText("Messages", "Sorry all profiles created before Version 2.20 must be redone."),
                      WinNlsText("Messages", "Quizzle Warning"), 0, MB_OK);
        ResetProfile();
    }
    ClampProfileRanges();
    if (!copy)
        RememberRecentProfile(fileName);
    SetProfileChanged(FALSE);
    ReloadNotebookPages();
    return TRUE;
}

}  // namespace

BOOL OpenProfileFile(PCSZ fileName)
{
    return ReadProfileFile(fileName, FALSE);
}

BOOL OpenProfileCopy(PCSZ fileName)
{
    return AskToSaveChanges() && ReadProfileFile(fileName, TRUE);
}
