/*
 * Builds and shows the message boxes of the file commands. Message texts come from the message
 * table as printf formats and are filled with a file's name, folder or cause. ShowFileError gets
 * its cause from DescribeFileFault, which weighs the failed call's result against what the file
 * system shows now. Questions go through AskQuestion, which returns the id of a button.
 */
#include <cstdio>
#include <filesystem>
#include <string>

#include "profile/ProfileFile.h"
#include "profile/profile.h"
#include "shell/shell.h"

namespace {

std::string LoadText(ULONG id)
{
    // Starting empty keeps the result defined if the load writes nothing.
    CHAR text[200] = "";
    WinLoadMessage(AnchorBlock, NULLHANDLE, id, sizeof(text), text);
    return text;
}

void ShowError(const std::string& text, ULONG icon)
{
    WinMessageBox(HWND_DESKTOP, MainClient, text.c_str(), nullptr, 1001, MB_OK | icon);
}

}  // namespace

std::string FolderOfFile(PCSZ fileName)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
    // A bare name such as "a.prf" has no parent part, so the working folder stands in; if that
    // query fails the result is empty.
    if (folder.empty())
        folder = std::filesystem::current_path(error);
    return folder.string();
}

// Every entry takes at most two texts; snprintf leaves an unused one alone.
std::string FileMessageText(ULONG id, const std::string& first, const std::string& second)
{
    const std::string format = LoadText(id);
    CHAR text[1200];
    snprintf(text, sizeof(text), format.c_str(), first.c_str(), second.c_str());
    return text;
}

// The cause in plain words, from what the file system shows of the name
// now and from the failed call's result.
std::string DescribeFileFault(PCSZ fileName, APIRET rc, BOOL writing)
{
    namespace fs = std::filesystem;
    // The error_code overloads keep these probes from throwing; a failed probe only steers the
    // choice of text.
    std::error_code error;
    const fs::file_status status = fs::status(fileName, error);
    const std::string folder = FolderOfFile(fileName);
    // These two results settle the cause by themselves, so they come before any look at the file.
    if (rc == ERROR_FILENAME_EXCED_RANGE)
        return LoadText(MSG_CAUSE_NAME_TOO_LONG);
    if (rc == ERROR_DISK_FULL)
        return LoadText(MSG_CAUSE_DISK_FULL);
    const bool exists = fs::exists(status);
    if (!exists) {
        // The folder is tested first: with the folder gone, saying that the file is missing would
        // mislead. Writing to a missing file in an existing folder with ERROR_ACCESS_DENIED blames
        // the folder; with another result it falls through to the checks below.
        if (!fs::is_directory(fs::status(folder, error)))
            return FileMessageText(MSG_CAUSE_NO_FOLDER, folder);
        if (!writing)
            return FileMessageText(MSG_CAUSE_NO_FILE, folder);
        if (rc == ERROR_ACCESS_DENIED)
            return FileMessageText(MSG_CAUSE_FOLDER_NOT_WRITABLE, folder);
    } else if (fs::is_directory(status)) {
        return LoadText(MSG_CAUSE_FOLDER);
    } else if (!fs::is_regular_file(status)) {
        return LoadText(MSG_CAUSE_NOT_REGULAR);
    } else if (rc == ERROR_ACCESS_DENIED) {
        return LoadText(writing ? MSG_CAUSE_NOT_WRITABLE : MSG_CAUSE_NOT_READABLE);
    }
    if (rc == ERROR_READ_FAULT || rc == ERROR_WRITE_FAULT)
        return LoadText(MSG_CAUSE_DISK_ERROR);
    // The last resort names the raw result number; the cast matches the argument to an unsigned
    // long format.
    CHAR text[100];
    snprintf(text, sizeof(text), LoadText(MSG_CAUSE_SYSTEM).c_str(), static_cast<unsigned long>(rc));
    return text;
}

void ShowFileError(ULONG id, PCSZ fileName, APIRET rc)
{
    // The message id doubles as the direction of the call: only MSG_CANNOT_SAVE counts as writing.
    const std::string cause = DescribeFileFault(fileName, rc, id == MSG_CANNOT_SAVE);
    const std::string name = std::filesystem::path(fileName).filename().string();
    CHAR text[1200];
    snprintf(text, sizeof(text), LoadText(id).c_str(), name.c_str(), cause.c_str());
    ShowError(text, MB_ICONHAND);
}

void ShowNotAProfile(PCSZ fileName)
{
    ShowError(FileMessageText(MSG_NOT_A_PROFILE, std::filesystem::path(fileName).filename().string()), MB_ICONHAND);
}

void ShowNameMoved(PCSZ fileName)
{
    ShowError(FileMessageText(MSG_NAME_MOVED, std::filesystem::path(fileName).filename().string()), MB_ICONHAND);
}

void ShowNoLongerThere(PCSZ fileName)
{
    ShowError(FileMessageText(MSG_NO_LONGER_THERE, std::filesystem::path(fileName).filename().string(),
                              FolderOfFile(fileName)),
              MB_ICONEXCLAMATION);
}

ULONG AskQuestion(const std::string& text, const ULONG* buttonStrings, const ULONG* buttonIds, ULONG count)
{
    MB2INFO info{};
    info.cb = sizeof(info);
    // The count must be at least 1, because the fallback answer below reads the id of the last
    // button shown.
    info.cButtons = count < MB2_MAXBUTTONS ? count : MB2_MAXBUTTONS;
    info.flStyle = MB_ICONQUESTION;
    for (ULONG i = 0; i < info.cButtons; i++) {
        WinLoadString(AnchorBlock, NULLHANDLE, buttonStrings[i], sizeof(info.mb2d[i].achText), info.mb2d[i].achText);
        info.mb2d[i].idButton = buttonIds[i];
        info.mb2d[i].flStyle = i == 0 ? BS_DEFAULT : 0;
    }
    // A box that could not be shown counts as its last button, Cancel.
    const ULONG answer = WinMessageBox2(HWND_DESKTOP, MainClient, text.c_str(), nullptr, 1001, &info);
    return answer == MBID_ERROR ? buttonIds[info.cButtons - 1] : answer;
}

BOOL AskToReplace(PCSZ fileName)
{
    const std::string text =
        FileMessageText(MSG_REPLACE_QUESTION, std::filesystem::path(fileName).filename().string(), FolderOfFile(fileName));
    const ULONG strings[] = {STR_REPLACE, STR_CANCEL};
    const ULONG ids[] = {MBID_YES, MBID_CANCEL};
    // Anything but Replace, including a box that could not be shown, means no.
    return AskQuestion(text, strings, ids, 2) == MBID_YES;
}
