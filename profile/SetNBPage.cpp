#include "profile/Notebook.h"

namespace {

// The focus may go nowhere when the page is not shown yet; that is no error.
constexpr USHORT FocusChangeRefused = 0x1037;

// The Formulas entry is a heading: chosen by its tab or reached forward it
// shows its first minor page; the previous-page button on that page goes on
// to the previous major page.
void TurnPastHeading(HWND notebook, const PAGESELECTNOTIFY* notify)
{
    ULONG target = LONGFROMMR(WinSendMsg(notebook, BKM_QUERYPAGEID, MPFROMLONG(notify->ulPageIdNew),
                                         MPFROM2SHORT(BKA_NEXT, BKA_MINOR)));
    if (target == notify->ulPageIdCur && !notify->fByTab) {
        target = LONGFROMMR(WinSendMsg(notebook, BKM_QUERYPAGEID, MPFROMLONG(notify->ulPageIdNew),
                                       MPFROM2SHORT(BKA_PREV, BKA_MAJOR)));
    }
    if (target == BOOKERR_INVALID_PARAMETERS) {
        ReportNotebookError("SetNBPage BKM_QUERYPAGEID Invalid page specified");
    } else if (target != 0 && !WinSendMsg(notebook, BKM_TURNTOPAGE, MPFROMLONG(target), MPVOID())) {
        ReportNotebookError("BKM_TURNTOPAGE RC(%X)", NotebookErrorCode(notebook));
    }
}

}  // namespace

void SetNBPage(HWND dialog, const PAGESELECTNOTIFY* notify)
{
    HWND notebook = notify->hwndBook;
    MRESULT data = WinSendMsg(notebook, BKM_QUERYPAGEDATA, MPFROMLONG(notify->ulPageIdNew), MPVOID());
    if (data == nullptr) {
        return;
    }
    if (IsBookError(data)) {
        ReportNotebookError("SetNBPage BKM_QUERYPAGEDATA Invalid page id");
        return;
    }
    const NotebookPage* page = static_cast<const NotebookPage*>(PVOIDFROMMR(data));
    if (page->NoDialog) {
        TurnPastHeading(notebook, notify);
        return;
    }
    MRESULT window = WinSendMsg(notebook, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(notify->ulPageIdNew), MPVOID());
    if (IsBookError(window)) {
        ReportNotebookError("SetNBPage BKM_QUERYPAGEWINDOWHWND Invalid page specified");
        return;
    }
    HWND pageWindow = reinterpret_cast<HWND>(window);
    if (pageWindow == NULLHANDLE) {
        pageWindow = LoadAndAssociate(dialog, page, notify);
    }
    if (pageWindow != NULLHANDLE && !WinSetFocus(HWND_DESKTOP, WinWindowFromID(pageWindow, page->FocusId))) {
        unsigned code = NotebookErrorCode(notebook);
        if (code != FocusChangeRefused) {
            ReportNotebookError("SetNBPage WinSetFocus RC(%X)", code);
        }
    }
}

// A page that cannot be loaded stays empty and is tried again when it is next turned to.
HWND LoadAndAssociate(HWND dialog, const NotebookPage* page, const PAGESELECTNOTIFY* notify)
{
    HWND pageWindow = WinLoadDlg(dialog, dialog, page->DialogProc, NULLHANDLE, page->DialogId, nullptr);
    if (pageWindow == NULLHANDLE) {
        ReportNotebookError("LoadAndAssociate WinLoadDlg RC(%X)", NotebookErrorCode(dialog));
        return NULLHANDLE;
    }
    if (!WinSendMsg(notify->hwndBook, BKM_SETPAGEWINDOWHWND, MPFROMLONG(notify->ulPageIdNew),
                    MPFROMHWND(pageWindow))) {
        unsigned code = NotebookErrorCode(notify->hwndBook);
        WinDestroyWindow(pageWindow);
        ReportNotebookError("BKM_SETPAGEWINDOWHWND RC(%X)", code);
        return NULLHANDLE;
    }
    return pageWindow;
}
