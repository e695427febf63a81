#pragma once
// Window, message, dialog, menu, message box and resource services.

#include "platform/pmtypes.h"

// Messages.
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_SIZE 0x0007
#define WM_COMMAND 0x0020
#define WM_SYSCOMMAND 0x0021
#define WM_HELP 0x0022
#define WM_PAINT 0x0023
#define WM_CLOSE 0x0029
#define WM_QUIT 0x002A
#define WM_CONTROL 0x0030
#define WM_INITDLG 0x003B
#define WM_INITMENU 0x0040
#define WM_USER 0x1000

// Styles.
#define WS_VISIBLE 0x80000000UL
#define WS_DISABLED 0x40000000UL
#define WS_GROUP 0x00010000UL
#define WS_TABSTOP 0x00020000UL

#define CS_SIZEREDRAW 0x00000004UL
#define CS_HITTEST 0x00000008UL
#define CS_CLIPCHILDREN 0x20000000UL
#define CS_PARENTCLIP 0x08000000UL
#define CS_SYNCPAINT 0x02000000UL

// Frame creation flags.
#define FCF_TITLEBAR 0x00000001UL
#define FCF_SYSMENU 0x00000002UL
#define FCF_MENU 0x00000004UL
#define FCF_SIZEBORDER 0x00000008UL
#define FCF_MINBUTTON 0x00000010UL
#define FCF_MAXBUTTON 0x00000020UL
#define FCF_DLGBORDER 0x00000100UL
#define FCF_BORDER 0x00000200UL
#define FCF_SHELLPOSITION 0x00000400UL
#define FCF_ICON 0x00004000UL
#define FCF_ACCELTABLE 0x00008000UL
#define FCF_STANDARD 0x0000CC3FUL

// Frame control ids.
#define FID_SYSMENU 0x8002
#define FID_TITLEBAR 0x8003
#define FID_MENU 0x8005
#define FID_CLIENT 0x8008

// System commands (system menu items).
#define SC_SIZE 0x8000
#define SC_MOVE 0x8001
#define SC_MINIMIZE 0x8002
#define SC_MAXIMIZE 0x8003
#define SC_CLOSE 0x8004
#define SC_RESTORE 0x8008
#define SC_SYSMENU 0x802E

// WinQueryWindow relations.
#define QW_NEXT 0
#define QW_PREV 1
#define QW_TOP 2
#define QW_BOTTOM 3
#define QW_OWNER 4
#define QW_PARENT 5
#define QW_FRAMEOWNER 7

// WinQueryWindowUShort.
#define QWS_ID (-1)

// WinSetWindowPos flags.
#define SWP_SIZE 0x0001
#define SWP_MOVE 0x0002
#define SWP_ZORDER 0x0004
#define SWP_SHOW 0x0008
#define SWP_HIDE 0x0010
#define SWP_ACTIVATE 0x0080

// System values.
#define SV_CXSCREEN 20
#define SV_CYSCREEN 21
#define SV_CXMINMAXBUTTON 33
#define SV_CYMINMAXBUTTON 34
// TRUE while windows draw in the high-contrast colours: at start whether the
// desktop asks for high contrast, then as WinSetSysValue sets it.
#define SV_HIGHCONTRAST 150

// System pointers.
#define SPTR_ARROW 1
#define SPTR_TEXT 2
#define SPTR_WAIT 3

// Broadcast.
#define BMSG_SEND 0x0001
#define BMSG_DESCENDANTS 0x0004
#define BMSG_FRAMEONLY 0x0008

// Alarms.
#define WA_WARNING 0
#define WA_NOTE 1
#define WA_ERROR 2

// Window classes of the system's controls.
#define WC_FRAME ((PCSZ)0xFFFF0001)
#define WC_BUTTON ((PCSZ)0xFFFF0003)
#define WC_MENU ((PCSZ)0xFFFF0004)
#define WC_STATIC ((PCSZ)0xFFFF0005)
#define WC_TITLEBAR ((PCSZ)0xFFFF0009)
#define WC_SPINBUTTON ((PCSZ)0xFFFF0020)
#define WC_ENTRYFIELD ((PCSZ)0xFFFF0006)
#define WC_NOTEBOOK ((PCSZ)0xFFFF0028)
// A read-only table of text (ours): the window text is the headings, the
// items are the rows, each a line of cells apart by tab characters. A screen reader reads it as a table with its headings.
#define WC_TABLE ((PCSZ)0xFFFF0050)

// Button styles and messages.
#define BS_PUSHBUTTON 0UL
#define BS_CHECKBOX 1UL
#define BS_AUTOCHECKBOX 2UL
#define BS_PRIMARYSTYLES 0x000FUL
#define BS_HELP 0x0100UL
#define BS_NOPOINTERFOCUS 0x0800UL
#define BS_DEFAULT 0x0400UL

#define BM_CLICK 0x0120
#define BM_QUERYCHECK 0x0124
#define BM_SETCHECK 0x0125

#define BN_CLICKED 1

// Static styles.
#define SS_TEXT 0x0001UL
#define SS_GROUPBOX 0x0002UL
#define SS_ICON 0x0003UL
#define SS_FGNDRECT 0x000AUL
#define SS_HALFTONERECT 0x000CUL
#define DT_LEFT 0x00000000UL
#define DT_QUERYEXTENT 0x00000002UL
#define DT_TEXTATTRS 0x00000040UL
#define DT_CENTER 0x00000100UL
#define DT_RIGHT 0x00000200UL
#define DT_TOP 0x00000000UL
#define DT_VCENTER 0x00000400UL
#define DT_BOTTOM 0x00000800UL
#define DT_MNEMONIC 0x00002000UL
#define DT_WORDBREAK 0x00004000UL
#define DT_ERASERECT 0x00008000UL

// Entry fields: one line of text, read and set as the window text;
// 32 characters unless EM_SETTEXTLIMIT says otherwise.
// Enter in a field of a window that is no dialog presses the window's
// default push button (BS_DEFAULT), as it does in a dialog.
#define ES_MARGIN 0x00000008UL
#define ES_READONLY 0x00000040UL
#define EM_SETTEXTLIMIT 0x0143
// MPFROM2SHORT(first, last): selects the characters from first up to last;
// 0 and a last past the end select all.
#define EM_SETSEL 0x0144

// Tables (WC_TABLE): rows added at the end or at an index, all removed, counted.
#define LIT_END (-1)
#define LM_QUERYITEMCOUNT 0x0160
#define LM_INSERTITEM 0x0161
#define LM_DELETEALL 0x016E

// Spin buttons.
#define SPBS_NUMERICONLY 0x00000001UL
#define SPBS_READONLY 0x00000002UL
#define SPBS_MASTER 0x00000010UL
#define SPBS_JUSTRIGHT 0x00000004UL
#define SPBS_JUSTCENTER 0x0000000CUL
#define SPBS_NOBORDER 0x00000020UL
#define SPBS_FASTSPIN 0x00000100UL

#define SPBM_SPINUP 0x0203
#define SPBM_SPINDOWN 0x0204
#define SPBM_QUERYVALUE 0x0205
#define SPBM_QUERYLIMITS 0x0201
#define SPBM_SETLIMITS 0x0207
#define SPBM_SETCURRENTVALUE 0x0208

#define SPBQ_UPDATEIFVALID 0
#define SPBQ_ALWAYSUPDATE 1
#define SPBQ_DONOTUPDATE 3

// Notebook styles, attributes, messages and notifications.
#define BKS_BACKPAGESBR 0x00000001UL
#define BKS_MAJORTABRIGHT 0x00000010UL
#define BKS_ROUNDEDTABS 0x00000100UL
#define BKS_STATUSTEXTRIGHT 0x00001000UL
#define BKS_STATUSTEXTCENTER 0x00002000UL

#define BKA_STATUSTEXTON 0x0001
#define BKA_LAST 0x0002
#define BKA_FIRST 0x0004
#define BKA_NEXT 0x0008
#define BKA_PREV 0x0010
#define BKA_TOP 0x0020
#define BKA_MAJOR 0x0040
#define BKA_MINOR 0x0080
#define BKA_AUTOPAGESIZE 0x0100
#define BKA_END 0x0200
#define BKA_PAGEBUTTON 0x0100
#define BKA_MAJORTAB 0x0001
#define BKA_MINORTAB 0x0002
#define BKA_ALL 0x0001
#define BKA_SINGLE 0x0002
#define BKA_TAB 0x0004

#define BKM_DELETEPAGE 0x0354
#define BKM_INSERTPAGE 0x0355
#define BKM_TURNTOPAGE 0x0357
#define BKM_QUERYPAGECOUNT 0x0358
#define BKM_QUERYPAGEID 0x0359
#define BKM_QUERYPAGEDATA 0x035A
#define BKM_QUERYPAGEWINDOWHWND 0x035B
#define BKM_SETDIMENSIONS 0x035E
#define BKM_SETPAGEDATA 0x035F
#define BKM_SETPAGEWINDOWHWND 0x0360
#define BKM_SETSTATUSLINETEXT 0x0361
#define BKM_SETTABTEXT 0x0363
// Our own: what a screen reader calls a page's tab (mp2: its text),
// where the tab's own text is a letter or a sign.
#define BKM_SETTABNAME 0x03A0

// The notebook: the first page inserted is on top until a turn. Every
// BKM_TURNTOPAGE, also to the page already on top, and every turn by a tab,
// a page button or a key (Ctrl or Alt with PgUp/PgDn; Alt with a tab's "~"
// letter) sends WM_CONTROL(MPFROM2SHORT(id, BKN_PAGESELECTED),
// &PAGESELECTNOTIFY) to the owner once the new page is on top. BKM_QUERYPAGEID
// filters BKA_MAJOR/BKA_MINOR across the whole book. A page window set with
// BKM_SETPAGEWINDOWHWND becomes the notebook's child and is shown only while
// its page is on top; BKA_AUTOPAGESIZE sizes it to the page area.
//
// The answer of a notebook query for an unknown page or a bad request (a
// page id, page data or page window query). Results are pointer-sized: test
// LONGFROMMR(result) == BOOKERR_INVALID_PARAMETERS, never the full MRESULT.
#define BOOKERR_INVALID_PARAMETERS 0xFFFFFFFFUL

#define BKN_PAGESELECTED 130

struct PAGESELECTNOTIFY {
    HWND hwndBook;
    ULONG ulPageIdCur;
    ULONG ulPageIdNew;
    // Ours: TRUE when the user chose the page by its tab (a click on it, its
    // mnemonic, the arrow keys among the tabs, a screen reader's press),
    // FALSE for the page buttons, their keys and BKM_TURNTOPAGE.
    BOOL fByTab;
};

// Menus.
#define MIT_ERROR (-1)

#define MIS_TEXT 0x0001
#define MIS_SUBMENU 0x0010
#define MIS_SEPARATOR 0x0004

#define MIA_CHECKED 0x2000
#define MIA_DISABLED 0x4000

#define MIT_END (-1)

// MM_INSERTITEM: mp1 the item (position, MIT_END for the end; style, text
// or separator; attributes; id), mp2 its text. The new
// item's position, or MIT_ERROR (a pull-down, or an id already there).
#define MM_INSERTITEM 0x0180
#define MM_DELETEITEM 0x0182
#define MM_QUERYITEM 0x0183
#define MM_QUERYITEMCOUNT 0x0186
#define MM_SETITEMATTR 0x0187
#define MM_QUERYITEMATTR 0x0188
#define MM_ITEMIDFROMPOSITION 0x018A
#define MM_QUERYITEMTEXT 0x018B  // mp1 MPFROM2SHORT(item id, buffer size), mp2 the buffer: the length
#define MM_SETITEMTEXT 0x018E  // mp1 the item id (its pull-downs searched), mp2 the text

struct MENUITEM {
    SHORT iPosition;
    USHORT afStyle;
    USHORT afAttribute;
    USHORT id;
    HWND hwndSubMenu;
    ULONG hItem;
};

// Message boxes.
#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_RETRYCANCEL 0x0002
#define MB_ABORTRETRYIGNORE 0x0003
#define MB_YESNO 0x0004
#define MB_YESNOCANCEL 0x0005
#define MB_CANCEL 0x0006
#define MB_ENTER 0x0007
#define MB_ENTERCANCEL 0x0008
#define MB_ICONQUESTION 0x0010
#define MB_ICONEXCLAMATION 0x0020
#define MB_ICONASTERISK 0x0030
#define MB_ICONHAND 0x0040
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_MOVEABLE 0x4000

#define MBID_OK 1
#define MBID_CANCEL 2
#define MBID_ABORT 3
#define MBID_RETRY 4
#define MBID_IGNORE 5
#define MBID_YES 6
#define MBID_NO 7
#define MBID_ENTER 9
#define MBID_ERROR 0xFFFF

// A message box with buttons of the program's own texts: each button's text
// ("~" before the mnemonic), the id WinMessageBox2 returns
// when it is pressed, and BS_DEFAULT for the default button. The box's icon
// is flStyle's MB_ICON value; Escape presses the last of several buttons.
#define MB2_MAXBUTTONS 3
struct MB2D {
    CHAR achText[71];
    ULONG idButton;
    LONG flStyle;
};
struct MB2INFO {
    ULONG cb;
    HPOINTER hIcon;
    ULONG cButtons;
    ULONG flStyle;
    HWND hwndNotify;
    MB2D mb2d[MB2_MAXBUTTONS];
};

// Dialog results of the standard buttons.
#define DID_OK 1
#define DID_CANCEL 2
#define DID_ERROR 0xFFFF

// Command sources in the second parameter of WM_COMMAND.
#define CMDSRC_PUSHBUTTON 1
#define CMDSRC_MENU 2
#define CMDSRC_ACCELERATOR 3
#define CMDSRC_OTHER 0

// The program's command line, handed over before WinInitialize: the
// toolkit takes its own options (-platform, -style, -reverse) out of it
// there, so argc and argv must stay valid while the program runs.
void SetProgramArguments(int* argc, char** argv);

// Anchor block and message queue.
HAB WinInitialize(ULONG flOptions);
BOOL WinTerminate(HAB hab);
HMQ WinCreateMsgQueue(HAB hab, LONG cmsg);
BOOL WinDestroyMsgQueue(HMQ hmq);
BOOL WinGetMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast);
MRESULT WinDispatchMsg(HAB hab, PQMSG pqmsg);
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinBroadcastMsg(HWND hwndParent, ULONG msg, MPARAM mp1, MPARAM mp2, ULONG rgf);
HAB WinQueryAnchorBlock(HWND hwnd);
ERRORID WinGetLastError(HAB hab);

// Windows.
BOOL WinRegisterClass(HAB hab, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, ULONG cbWindowData);
HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, ULONG* pflCreateFlags, PCSZ pszClientClass,
                        PCSZ pszTitle, ULONG styleClient, HMODULE hmod, ULONG idResources,
                        HWND* phwndClient);
HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y,
                     LONG cx, LONG cy, HWND hwndOwner, HWND hwndInsertBehind, ULONG id, PVOID pCtlData,
                     PVOID pPresParams);
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinDestroyWindow(HWND hwnd);
BOOL WinIsWindow(HAB hab, HWND hwnd);
BOOL WinIsWindowVisible(HWND hwnd);
HWND WinWindowFromID(HWND hwndParent, ULONG id);
HWND WinQueryWindow(HWND hwnd, LONG cmd);
USHORT WinQueryWindowUShort(HWND hwnd, LONG index);
BOOL WinSetWindowText(HWND hwnd, PCSZ pszText);
LONG WinQueryWindowText(HWND hwnd, LONG cchBufferMax, PSZ pchBuffer);
BOOL WinEnableWindow(HWND hwnd, BOOL fEnable);

// Geometry: pixels, origin bottom left, relative to the parent.
BOOL WinQueryWindowRect(HWND hwnd, PRECTL prclDest);
BOOL WinQueryWindowPos(HWND hwnd, PSWP pswp);
BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl);
BOOL WinShowWindow(HWND hwnd, BOOL fShow);
// Keeps a top-level frame's place and size (and whether it is maximised) in
// the user profile under the application and key (pmshl.h), and puts it back
// from there. Restoring leaves the window where it is, and returns FALSE,
// when nothing is kept or the kept place is on no screen that exists now;
// it neither shows nor hides the window.
BOOL WinStoreWindowPos(PCSZ pszAppName, PCSZ pszKeyName, HWND hwnd);
BOOL WinRestoreWindowPos(PCSZ pszAppName, PCSZ pszKeyName, HWND hwnd);
BOOL WinSetFocus(HWND hwndDesktop, HWND hwndSetFocus);
HWND WinQueryFocus(HWND hwndDesktop);
LONG WinQuerySysValue(HWND hwndDesktop, LONG iSysValue);
// Only SV_HIGHCONTRAST can be set; FALSE for any other value.
BOOL WinSetSysValue(HWND hwndDesktop, LONG iSysValue, LONG lValue);

// Painting.
HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL prclPaint);
BOOL WinEndPaint(HPS hps);
BOOL WinInvalidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren);
HPS WinGetPS(HWND hwnd);
BOOL WinReleasePS(HPS hps);
HDC WinOpenWindowDC(HWND hwnd);
BOOL WinFillRect(HPS hps, const RECTL* prcl, LONG lColor);
LONG WinDrawText(HPS hps, LONG cchText, PCSZ lpchText, PRECTL prcl, LONG clrFore, LONG clrBack, ULONG flCmd);

// Pointers.
HPOINTER WinQuerySysPointer(HWND hwndDesktop, LONG iptr, BOOL fLoad);
BOOL WinSetPointer(HWND hwndDesktop, HPOINTER hptrNew);

// Resources: bytes copied, 0 on failure; cut to the buffer, always terminated.
LONG WinLoadString(HAB hab, HMODULE hmod, ULONG id, LONG cchMax, PSZ pchBuffer);
LONG WinLoadMessage(HAB hab, HMODULE hmod, ULONG id, LONG cchMax, PSZ pchBuffer);

// Dialogs.
ULONG WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg, PVOID pCreateParams);
HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg, PVOID pCreateParams);
ULONG WinProcessDlg(HWND hwndDlg);
MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinDismissDlg(HWND hwndDlg, ULONG usResult);
MRESULT WinSendDlgItemMsg(HWND hwndDlg, ULONG idItem, ULONG msg, MPARAM mp1, MPARAM mp2);

// Message boxes and alarms.
ULONG WinMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow, ULONG flStyle);
ULONG WinMessageBox2(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow,
                     const MB2INFO* pmb2info);
BOOL WinAlarm(HWND hwndDesktop, ULONG rgfType);

// What a screen reader is told of the question a window last painted (its
// black texts in words, without the answer and the explanation), as UTF-8,
// terminated and cut to the buffer at a character's end; the bytes copied
// without the terminator, 0 for a window that painted no question.
LONG WinQuerySpokenQuestion(HWND hwnd, LONG cchBufferMax, PSZ pchBuffer);

// What screen readers are told beyond what a window shows (our own services). A name given here stays the window's name; the
// words a window paints are then its text only.
BOOL WinSetAccessibleName(HWND hwnd, PCSZ pszName);
// A description is read when the window gets the focus; setting it sends no
// change event, so a live window's words are not spoken twice.
BOOL WinSetAccessibleDescription(HWND hwnd, PCSZ pszDescription);
// What is new in a live window's painted words is spoken once, as soon as it
// is painted, wherever the focus is; a hidden window tells nothing.
BOOL WinSetAccessibleLive(HWND hwnd, BOOL fLive);
// The window (a frame inside another window's client) reads as a named panel
// beside its parent rather than inside it.
BOOL WinSetAccessiblePanel(HWND hwnd, PCSZ pszName);
