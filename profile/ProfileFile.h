#pragma once
// The profile file commands' own pieces, shared by their files.

#include <cstddef>

#include "platform/platform.h"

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
// Stamps the version and replaces the file's first 536 bytes with the record.
void WriteProfile(PCSZ fileName);
// Brings every range field into the limits of the spin button that edits it.
void ClampProfileRanges();
