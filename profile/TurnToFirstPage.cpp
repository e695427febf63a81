/*
 * Asks the notebook for the id of its first major page and then turns to it. Each failing step is
 * reported, and without a page id no turn is tried.
 */
#include "profile/Notebook.h"

void TurnToFirstPage(HWND notebook)
{
    MRESULT result = WinSendMsg(notebook, BKM_QUERYPAGEID, MPFROMLONG(0), MPFROM2SHORT(BKA_FIRST, BKA_MAJOR));
    if (IsBookError(result)) {
        ReportNotebookError("TurnToFirstPage BKM_QUERYPAGEID Invalid page specified");
        return;
    }
    ULONG pageId = LONGFROMMR(result);
    // A zero id means failure too.
    if (pageId == 0) {
        ReportNotebookError("TurnToFirstPage BKM_QUERYPAGEID RC(%X)", NotebookErrorCode(notebook));
        return;
    }
    if (!WinSendMsg(notebook, BKM_TURNTOPAGE, MPFROMLONG(pageId), MPVOID())) {
        ReportNotebookError("TurnToFirstPage BKM_TURNTOPAGE RC(%X)", NotebookErrorCode(notebook));
    }
}
