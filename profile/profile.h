#pragma once
// What other folders use of the student profile: the record, its defaults,
// the file commands and the notebook.

#include "platform/platform.h"
#include "profile/StudentProfile.h"

void NewProfile();
void OpenProfile();
void SaveProfile();
void SaveProfileAs();
void ShowTitle(HWND frame);
extern CHAR CurrentFileName[CCHMAXPATH];

MRESULT ProfileDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void ShowPageHelp(HWND hwnd);
