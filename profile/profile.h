#pragma once
// What other folders use of the student profile: the record, its defaults,
// the file commands and the notebook.

#include "platform/platform.h"
#include "profile/StudentProfile.h"

// Room for any path the file dialog can return, terminator included.
constexpr ULONG ProfilePathSize = FDLG_MAXPATH;

void NewProfile();
void OpenProfile();
// Opens a named profile file as File > Open does after its dialog, with the
// same messages for a file that cannot be read or is too old.
void OpenProfileFile(PCSZ fileName);
void SaveProfile();
void SaveProfileAs();
void ShowTitle(HWND frame);
// The fully qualified name of the current profile file; empty when there is none.
extern CHAR CurrentFileName[ProfilePathSize];

MRESULT ProfileDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void ShowPageHelp(HWND hwnd);
