#pragma once
// The standard file dialog.

#include "platform/pmdos.h"
#include "platform/pmtypes.h"

#define FDS_CENTER 0x00000001UL
#define FDS_HELPBUTTON 0x00000008UL
#define FDS_OPEN_DIALOG 0x00000100UL
#define FDS_SAVEAS_DIALOG 0x00000200UL
#define FDS_ENABLEFILELB 0x00000800UL

// Sent to the dialog procedure when the Help button is pressed; the answer is ignored.
#define FDM_HELP 0x0A00

// Room for any path the file system accepts, terminator included: the
// system's CCHMAXPATH is shorter than a POSIX path may be.
#define FDLG_MAXPATH 4096

struct FILEDLG {
    ULONG cbSize;
    ULONG fl;
    ULONG ulUser;
    LONG lReturn;
    LONG lSRC;
    PSZ pszTitle;
    PSZ pszOKButton;
    PFNWP pfnDlgProc;
    PSZ pszIType;
    PSZ* papszITypeList;
    PSZ pszIDrive;
    PSZ* papszIDriveList;
    HMODULE hMod;
    CHAR szFullFile[FDLG_MAXPATH];
    PSZ* papszFQFilename;
    ULONG ulFQFCount;
    USHORT usDlgId;
    SHORT x;
    SHORT y;
    SHORT sEAType;
};

// Runs the dialog modally; its result is the dialog window or 0 if it could not run.
// The choice is in lReturn (DID_OK or DID_CANCEL) and szFullFile.
//
// szFullFile holds file names as the file system spells them (UTF-8 bytes),
// as are pszTitle and pszOKButton. On the
// way in, "*.prf" (in any case) lists the matching files of the current
// folder, and a path shows its folder with its file preselected. On the way
// out it is the fully qualified name; a name that would not fit is refused in
// the dialog, never cut. The dialog procedure (or, without one,
// WinDefFileDlgProc) receives WM_INITDLG (mp2 the FILEDLG) before the dialog
// shows, and FDM_HELP (mp1 and mp2 0) when Help or F1 is pressed; WM_CLOSE, or
// WM_COMMAND with DID_CANCEL, passed on to WinDefFileDlgProc, cancels it. The
// dialog window is destroyed before WinFileDlg returns. The program answers
// an existing file on Save as itself: the dialog does not ask. pszIType, when
// given, names the files of the starting pattern: with
// "Quizzle profiles" and "*.prf" the dialog offers "Quizzle profiles (*.prf)"
// and "All files (*)". Where the desktop has a file dialog of its own, that
// one is shown; it has no Help button.
HWND WinFileDlg(HWND hwndParent, HWND hwndOwner, FILEDLG* pfild);
MRESULT WinDefFileDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
