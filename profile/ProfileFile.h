#pragma once
// The profile file commands' own pieces, shared by their files.

#include <cstddef>

#include "platform/platform.h"
#include "profile/profile.h"

// Save stamps this version; Open rejects files older than 2.2.
constexpr float SavedProfileVersion = 2.3f;
constexpr double OldestProfileVersion = 2.2;

// Message table entries of the file commands.
#define MSG_CANNOT_OPEN_INPUT 3
#define MSG_CANNOT_OPEN_OUTPUT 4
#define MSG_STRING_NOT_LOADED 11
#define MSG_FILE_EXISTS 16
#define MSG_READ_ERROR 21
#define MSG_WRITE_ERROR 22

// Runs the Save as file dialog, starting from `initialName` when there is one.
// TRUE with the chosen fully qualified name in `chosen` (ProfilePathSize bytes).
BOOL RunSaveAsDialog(PCSZ initialName, PSZ chosen);
// TRUE when the file may be written: an existing file that opens for output
// (newFile FALSE) or a name with no file yet (newFile TRUE); otherwise shows
// message 4.
BOOL OpenForOutput(PCSZ fileName, BOOL* newFile);
// Stamps the version and writes the record over the file's first 536 bytes;
// on failure shows message 22 (message 4 for a new file that could not be
// made) and returns FALSE.
BOOL WriteProfile(PCSZ fileName, BOOL newFile);
// Brings every range field into the limits of the spin button that edits it.
void ClampProfileRanges();
// The file the current name stood for when it was opened or saved as: Save
// writes there, and only while the name still stands for it, so that a link
// put in the file's place meanwhile is not written through.
extern CHAR CurrentFileTarget[ProfilePathSize];
// Puts the file `name` stands for, links followed, into `target`
// (ProfilePathSize bytes); FALSE when it cannot be told or a link there may
// not be followed.
BOOL ResolveProfileName(PCSZ name, PSZ target);
