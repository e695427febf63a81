/*
 * Fills the notebook control with one page per NotebookPages entry, in table order, and stops at
 * the first failure that is reported. InsertPage appends the page and then attaches its data and
 * texts under the page id it got.
 */
#include "profile/Notebook.h"
#include "shell/shell.h"

BOOL FillNotebook(HWND notebook)
{
    if (notebook == NULLHANDLE) {
        // There is no notebook window to ask, so the error code is read through the main client
        // window.
        ReportNotebookError(WinNlsText("Notebook", "Notebook creation failed! RC(%X)"), NotebookErrorCode(MainClient));
        return FALSE;
    }
    if (!SetTabDimensions(notebook)) {
        return FALSE;
    }
    WinSetAccessibleName(notebook, WinNlsText("Notebook", "Topics"));
    // Pages inserted before a failure stay in the notebook.
    for (ULONG index = 0; index < NotebookPageCount; index++) {
        if (!InsertPage(notebook, index)) {
            return FALSE;
        }
    }
    return TRUE;
}

// The page gets its dialog only when it is first turned to.
BOOL InsertPage(HWND notebook, ULONG index)
{
    const NotebookPage& page = NotebookPages[index];
    ULONG pageId = LONGFROMMR(WinSendMsg(notebook, BKM_INSERTPAGE, MPFROMLONG(0),
                                         MPFROM2SHORT(page.TabType | BKA_STATUSTEXTON | BKA_AUTOPAGESIZE, BKA_LAST)));
    if (pageId == 0) {
        ReportNotebookError("BKM_INSERTPAGE RC(%X)", NotebookErrorCode(notebook));
        return FALSE;
    }
    // The page keeps a pointer into the constant table, which outlives the notebook.
    if (!WinSendMsg(notebook, BKM_SETPAGEDATA, MPFROMLONG(pageId), MPFROMP(&page))) {
        ReportNotebookError("BKM_SETPAGEDATA RC(%X)", NotebookErrorCode(notebook));
        return FALSE;
    }
    if (!WinSendMsg(notebook, BKM_SETSTATUSLINETEXT, MPFROMLONG(pageId), MPFROMP(WinNlsText("Notebook", page.StatusText)))) {
        ReportNotebookError("BKM_SETSTATUSLINETEXT RC(%X)", NotebookErrorCode(notebook));
        return FALSE;
    }
    if (!WinSendMsg(notebook, BKM_SETTABTEXT, MPFROMLONG(pageId), MPFROMP(WinNlsText("Notebook", page.TabText)))) {
        ReportNotebookError("BKM_SETTABTEXT RC(%X)", NotebookErrorCode(notebook));
        return FALSE;
    }
    // A page without a separate name is skipped, and a failure here is not reported, since the
    // page works without it.
    if (NotebookTabNames[index])
        WinSendMsg(notebook, BKM_SETTABNAME, MPFROMLONG(pageId), MPFROMP(WinNlsText("Notebook", NotebookTabNames[index])));
    return TRUE;
}
