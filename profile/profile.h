#pragma once
// What other folders use of the student profile: the record, its defaults,
// the file commands and the notebook.

#include "platform/platform.h"
#include "profile/StudentProfile.h"

// Room for any path the system allows, terminator included; the system's own
// CCHMAXPATH is shorter than what a POSIX file system accepts.
constexpr ULONG ProfilePathSize = 4096;

void NewProfile();
void OpenProfile();
void SaveProfile();
void SaveProfileAs();
void ShowTitle(HWND frame);
// The fully qualified name of the current profile file; empty when there is none.
extern CHAR CurrentFileName[ProfilePathSize];

MRESULT ProfileDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void ShowPageHelp(HWND hwnd);
