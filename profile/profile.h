#pragma once
// What other folders use of the student profile: the record, its defaults,
// the file commands and the notebook.

#include <string>

#include "platform/platform.h"
#include "profile/StudentProfile.h"

// Room for any path the file dialog can return, terminator included.
constexpr ULONG ProfilePathSize = FDLG_MAXPATH;

// The file commands. Those that replace the profile ask first whether a
// changed one is to be saved, and give TRUE when they replaced it.
BOOL NewProfile();
BOOL OpenProfile();
// Opens a named profile file as File > Open does after its dialog, with the
// same messages for a file that cannot be read, is no profile or is too old;
// TRUE when it became the current file.
BOOL OpenProfileFile(PCSZ fileName);
// Asks as New does, then takes a profile file's values (a preset) as a new,
// unnamed profile that Save asks a name for; the file is never written and
// does not go on File > Recent. TRUE when the profile was replaced.
BOOL OpenProfileCopy(PCSZ fileName);
// File > Recent's item `index` (0 the most recent), asking first as Open does;
// a file that is no longer there is taken off the list with a message.
BOOL OpenRecentProfile(ULONG index);
// Fills File > Recent from the settings; it is greyed while empty.
void ShowRecentProfiles();
// TRUE when the profile is in its file (or, with none, was saved or
// discarded); FALSE when nothing was written.
BOOL SaveProfile();
BOOL SaveProfileAs();
// "Quizzle - " and the current file's name without its .prf (or the default
// student name), with "*" while the profile is changed.
void ShowTitle(HWND frame);
// The fully qualified name of the current profile file; empty when there is none.
extern CHAR CurrentFileName[ProfilePathSize];

// Set when OK in the notebook changed a field, cleared when the profile is
// saved, opened or made new.
extern BOOL ProfileChanged;
void SetProfileChanged(BOOL changed);
// With a changed profile asks "Save changes to NAME?" (Save, Discard,
// Cancel). TRUE when the caller may go on: nothing was changed, the profile
// was saved, or the changes are to be discarded; FALSE for Cancel or a
// save that failed.
BOOL AskToSaveChanges();

// The folder a file dialog last chose a file in, kept under `key` ("Open",
// "SaveAs", "Worksheet"); empty when there is none.
std::string LastFolder(PCSZ key);
void RememberFolder(PCSZ key, PCSZ fileName);

MRESULT ProfileDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void ShowPageHelp(HWND hwnd);
