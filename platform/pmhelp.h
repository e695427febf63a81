#pragma once
// Help manager.

#include "platform/pmtypes.h"

#define HM_MSG_BASE 0x0220
#define HM_DISMISS_WINDOW (HM_MSG_BASE + 0x0001)
#define HM_DISPLAY_HELP (HM_MSG_BASE + 0x0002)
#define HM_EXT_HELP (HM_MSG_BASE + 0x0003)
#define HM_SET_ACTIVE_WINDOW (HM_MSG_BASE + 0x0004)
#define HM_KEYS_HELP (HM_MSG_BASE + 0x000C)
#define HM_HELP_INDEX (HM_MSG_BASE + 0x000D)
#define HM_QUERY_KEYS_HELP (HM_MSG_BASE + 0x0018)
#define HM_HELP_CONTENTS (HM_MSG_BASE + 0x001A)

#define HM_RESOURCEID 0
#define HM_PANELNAME 1

#define CMIC_HIDE_PANEL_ID 0x0000

// Help panel not found in the library.
#define HMERR_INVALID_QUERY_APP_WND 0x00001001UL
#define HMERR_LOAD_DLL 0x00001002UL
#define HMERR_OPEN_LIB_FILE 0x00001005UL
#define HMERR_NO_HELP_TABLE 0x0000100EUL
#define HMERR_RES_NOT_FOUND 0x00001022UL

// The help table as a resource id of the program: 0xFFFF in the high half.
typedef void* PHELPTABLE;
inline PHELPTABLE MakeHelpTableId(USHORT id) { return reinterpret_cast<PHELPTABLE>(static_cast<uintptr_t>(0xFFFF0000UL | id)); }

struct HELPINIT {
    ULONG cb;
    ULONG ulReturnCode;
    PSZ pszTutorialName;
    PHELPTABLE phtHelpTable;
    HMODULE hmodHelpTableModule;
    HMODULE hmodAccelActionBarModule;
    ULONG idAccelTable;
    ULONG idActionBar;
    PSZ pszHelpWindowTitle;
    ULONG fShowPanelId;
    PSZ pszHelpLibraryName;
};

HWND WinCreateHelpInstance(HAB hab, HELPINIT* phinitHMInitStructure);
BOOL WinDestroyHelpInstance(HWND hwndHelpInstance);
// The folders WinCreateHelpInstance looks for the library in, in order, one
// a line (UTF-8), for a message that says where it was not found; the
// length of the text.
ULONG WinQueryHelpLibraryPlaces(PCSZ pszHelpLibraryName, PSZ pszPlaces, ULONG cchMax);
BOOL WinAssociateHelpInstance(HWND hwndHelpInstance, HWND hwndApp);
HWND WinQueryHelpInstance(HWND hwndApp);
