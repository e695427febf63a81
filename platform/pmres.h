#pragma once
// Resource formats. The program's resources are constant tables that the
// program defines once as ProgramResources; the window services look
// dialogs, menus, accelerators, strings, messages, help tables and icons up
// there by id. Texts are UTF-8.

#include "platform/pmtypes.h"

// Presentation parameters of a dialog or control. Absent values are 0.
struct PRESPARAMS {
    PCSZ pszFontNameSize;  // "24.Tms Rmn": point size, dot, face name
    LONG lForegroundColor; // a CLR_ value, or CLR_DEFAULT
};

// One control of a dialog. Positions and sizes are dialog units, origin at the
// dialog's bottom left. An SS_ICON static names its icon as "#1".
struct DLGCONTROL {
    PCSZ pszClass;  // WC_BUTTON, WC_STATIC, WC_SPINBUTTON, WC_NOTEBOOK or a registered class name
    USHORT id;
    PCSZ pszText;
    LONG x;
    LONG y;
    LONG cx;
    LONG cy;
    ULONG flStyle;  // WS_ and the class's own styles
    PRESPARAMS pres;
};

struct DLGTEMPLATE {
    USHORT id;
    PCSZ pszTitle;
    LONG x;
    LONG y;
    LONG cx;
    LONG cy;
    ULONG flStyle;        // WS_VISIBLE and others
    ULONG flCreateFlags;  // FCF_TITLEBAR, FCF_SYSMENU, FCF_DLGBORDER; 0 for a frameless page dialog
    const DLGCONTROL* pControls;
    ULONG cControls;
    PRESPARAMS pres;
    PCSZ pszContext;  // the dialog's name, where its title and control texts are looked up (pmnls.h)
};

// Menu texts are looked up in the context "Menu", string texts in
// "Strings", message texts in "Messages" (pmnls.h).
struct MENUTEMPLATEITEM {
    PCSZ pszText;  // "~" marks the mnemonic; null for a separator
    USHORT id;
    USHORT afStyle;      // MIS_TEXT, MIS_SUBMENU, MIS_SEPARATOR
    USHORT afAttribute;  // MIA_CHECKED, MIA_DISABLED
    const MENUTEMPLATEITEM* pSubmenu;
    ULONG cSubmenu;
};

struct MENUTEMPLATE {
    USHORT id;
    const MENUTEMPLATEITEM* pItems;
    ULONG cItems;
};

#define AF_CHAR 0x0001
#define AF_VIRTUALKEY 0x0002
#define AF_SHIFT 0x0008
#define AF_CONTROL 0x0010
#define AF_ALT 0x0020

#define VK_BACKSPACE 0x05
#define VK_TAB 0x06
#define VK_ENTER 0x1E
#define VK_NEWLINE 0x08
#define VK_ESC 0x0F
#define VK_INSERT 0x1A
#define VK_DELETE 0x1B
#define VK_F1 0x20

struct ACCEL {
    USHORT fs;
    USHORT key;
    USHORT cmd;
};

struct ACCELTABLE {
    USHORT id;
    USHORT codepage;
    const ACCEL* pAccel;
    ULONG cAccel;
};

struct STRINGRESOURCE {
    USHORT id;
    PCSZ pszText;
};

// Help table entry: application window id, its help subtable, its extended help panel.
struct HELPTABLEENTRY {
    USHORT idAppWindow;
    USHORT idSubTable;
    USHORT idExtPanel;
};

struct HELPTABLERESOURCE {
    USHORT id;
    const HELPTABLEENTRY* pEntries;
    ULONG cEntries;
};

// Help subtable entry: item or window id and its help panel.
struct HELPSUBITEM {
    USHORT idItem;
    USHORT idPanel;
};

struct HELPSUBTABLERESOURCE {
    USHORT id;
    const HELPSUBITEM* pItems;
    ULONG cItems;
};

// An icon as an XPM image (the format Qt reads from constant text).
struct ICONRESOURCE {
    USHORT id;
    const char* const* apszXpm;
};

struct RESOURCES {
    const DLGTEMPLATE* const* ppDialogs;
    ULONG cDialogs;
    const MENUTEMPLATE* pMenus;
    ULONG cMenus;
    const ACCELTABLE* pAccelTables;
    ULONG cAccelTables;
    const STRINGRESOURCE* pStrings;
    ULONG cStrings;
    const STRINGRESOURCE* pMessages;
    ULONG cMessages;
    const HELPTABLERESOURCE* pHelpTables;
    ULONG cHelpTables;
    const HELPSUBTABLERESOURCE* pHelpSubTables;
    ULONG cHelpSubTables;
    const ICONRESOURCE* pIcons;
    ULONG cIcons;
};

// Defined by the program (resources/), or by a test that brings its own.
extern const RESOURCES ProgramResources;

// Lookups shared by the window services.
const DLGTEMPLATE* FindDialogTemplate(ULONG id);
const MENUTEMPLATE* FindMenuTemplate(ULONG id);
const ACCELTABLE* FindAccelTable(ULONG id);
const ICONRESOURCE* FindIcon(ULONG id);
const HELPTABLERESOURCE* FindHelpTable(ULONG id);
const HELPSUBTABLERESOURCE* FindHelpSubTable(ULONG id);
