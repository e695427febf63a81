#pragma once
// The Student Profile notebook's own pieces, shared by its files.

#include "platform/platform.h"

struct NotebookPage {
    PFNWP DialogProc;   // none for an entry without dialog
    PCSZ StatusText;
    PCSZ TabText;       // "~" marks the mnemonic letter
    ULONG DialogId;     // 0 for none
    ULONG FocusId;      // the control that gets the focus when the page is turned to
    BOOL NoDialog;      // turning to the entry moves on to a neighbouring page
    USHORT TabType;     // BKA_MAJOR or BKA_MINOR
};

constexpr ULONG NotebookPageCount = 29;
extern const NotebookPage NotebookPages[NotebookPageCount];
// What a screen reader calls each page's tab where its text does not say it
// (null: the tab's text).
extern const PCSZ NotebookTabNames[NotebookPageCount];

#define ID_NOTEBOOK 1401

BOOL FillNotebook(HWND notebook);
BOOL InsertPage(HWND notebook, ULONG index);
BOOL SetTabDimensions(HWND notebook);
LONG GetStringSize(HPS hps, HWND notebook, PCSZ text);
void TurnToFirstPage(HWND notebook);
// Loads the pages of a notebook on screen from the current profile again.
void ReloadNotebookPages();
void SetNBPage(HWND dialog, const PAGESELECTNOTIFY* notify);
HWND LoadAndAssociate(HWND dialog, const NotebookPage* page, const PAGESELECTNOTIFY* notify);

// The notebook's error box: the text formatted with printf rules.
void ReportNotebookError(PCSZ format, ...) __attribute__((format(printf, 1, 2)));
// The low 16 bits of the last error of the window's anchor block, for "RC(%X)".
unsigned NotebookErrorCode(HWND hwnd);
// Notebook queries answer BOOKERR_INVALID_PARAMETERS for a page they do not know.
inline bool IsBookError(MRESULT result) { return LONGFROMMR(result) == BOOKERR_INVALID_PARAMETERS; }
