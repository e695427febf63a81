#pragma once
// The profile file commands' own pieces, shared by their files.

#include <cstddef>
#include <string>

#include "platform/platform.h"
#include "profile/profile.h"

// Save stamps this version; Open rejects files older than 2.2.
constexpr float SavedProfileVersion = 2.3f;
constexpr double OldestProfileVersion = 2.2;

// Message table entries of the file commands: what failed, with the
// file's name and the cause, and the questions.
#define MSG_STRING_NOT_LOADED 11
#define MSG_CANNOT_OPEN 31
#define MSG_CANNOT_SAVE 32
#define MSG_CANNOT_READ 33
#define MSG_NOT_A_PROFILE 34
#define MSG_REPLACE_QUESTION 35
#define MSG_SAVE_CHANGES 36
#define MSG_NO_LONGER_THERE 37
#define MSG_NAME_MOVED 38
// The causes.
#define MSG_CAUSE_NO_FILE 40
#define MSG_CAUSE_NO_FOLDER 41
#define MSG_CAUSE_FOLDER 42
#define MSG_CAUSE_NOT_REGULAR 43
#define MSG_CAUSE_NOT_READABLE 44
#define MSG_CAUSE_NOT_WRITABLE 45
#define MSG_CAUSE_FOLDER_NOT_WRITABLE 46
#define MSG_CAUSE_DISK_FULL 47
#define MSG_CAUSE_NAME_TOO_LONG 48
#define MSG_CAUSE_DISK_ERROR 49
#define MSG_CAUSE_SYSTEM 50

// String table entries: the questions' buttons and the changed mark.
#define STR_SAVE 20
#define STR_DISCARD 21
#define STR_CANCEL 22
#define STR_REPLACE 23
#define STR_PROFILE_FILES 25

// Settings the file commands keep (platform/pmshl.h lists them all).
#define PRF_FOLDERS "Folders"
#define PRF_RECENT "Recent"
constexpr ULONG RecentProfileCount = 8;

// Runs the Save as file dialog, starting from `initialName` when there is one.
// TRUE with the chosen fully qualified name in `chosen` (ProfilePathSize bytes).
BOOL RunSaveAsDialog(PCSZ initialName, PSZ chosen);
// TRUE when the file may be written: an existing file that opens for output
// (newFile FALSE) or a name with no file yet (newFile TRUE); otherwise says
// why it cannot be saved.
BOOL OpenForOutput(PCSZ fileName, BOOL* newFile);
// Stamps the version and writes the record over the first 536 bytes of
// target, the file that fileName was resolved to; on failure says why, by
// the name, and returns FALSE. A success makes the profile unchanged.
BOOL WriteProfile(PCSZ fileName, PCSZ target);

// The current file's name without its folder and its .prf, as the title
// and the changes question call the profile, or the default student name;
// UTF-8.
void ProfileDisplayName(PSZ name, ULONG size);
// The folder of a file's name (the working folder for a bare name).
std::string FolderOfFile(PCSZ fileName);
// Message table entry `id` with its %s filled by first and second (UTF-8
// names).
std::string FileMessageText(ULONG id, const std::string& first, const std::string& second = "");
// The cause of a failed file call in plain words: not found, a folder, no
// permission, disk full and so on.
std::string DescribeFileFault(PCSZ fileName, APIRET rc, BOOL writing);
// "Cannot open / save / read NAME: CAUSE." in an error box (id MSG_CANNOT_...).
void ShowFileError(ULONG id, PCSZ fileName, APIRET rc);
void ShowNotAProfile(PCSZ fileName);
void ShowNoLongerThere(PCSZ fileName);
// Save found the current name leading to another file than Open or Save as chose.
void ShowNameMoved(PCSZ fileName);
// A question box with the program's own buttons (string table entries), the
// first the default; the id of the button pressed, the last one's when the
// box cannot be shown.
ULONG AskQuestion(const std::string& text, const ULONG* buttonStrings, const ULONG* buttonIds, ULONG count);
// "NAME already exists in FOLDER. Do you want to replace it?": TRUE for Replace.
BOOL AskToReplace(PCSZ fileName);

// Puts a profile first on File > Recent, or takes it off.
void RememberRecentProfile(PCSZ fileName);
void ForgetRecentProfile(PCSZ fileName);
// Brings every range field into the limits of the spin button that edits it.
void ClampProfileRanges();
// The file the current name stood for when it was opened or saved as: Save
// writes there, and only while the name still stands for it, so that a link
// put in the file's place meanwhile is not written through.
extern CHAR CurrentFileTarget[ProfilePathSize];
