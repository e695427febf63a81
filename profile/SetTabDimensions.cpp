/*
 * Fits the notebook's tabs to their labels, measured in the font of the notebook's presentation
 * space. One pass over the page table finds the widest major and minor label, then each kind of
 * tab gets its width and a shared height.
 */
#include <cstring>

#include "profile/Notebook.h"

// Every major tab is as wide as the widest major tab text plus a margin, and
// likewise for the minor tabs.
BOOL SetTabDimensions(HWND notebook)
{
    HPS hps = WinGetPS(notebook);
    if (hps == NULLHANDLE) {
        ReportNotebookError("SetTabDimensions WinGetPS RC(%X)", NotebookErrorCode(notebook));
        return FALSE;
    }
    // Used only if the font metrics cannot be read; that error is reported but does not stop the
    // sizing.
    LONG tabHeight = 26;
    FONTMETRICS metrics;
    if (GpiQueryFontMetrics(hps, sizeof(metrics), &metrics)) {
        tabHeight = metrics.lMaxBaselineExt + 10;
    } else {
        ReportNotebookError("SetTabDimensions GpiQueryFontMetrics RC(%X)", NotebookErrorCode(notebook));
    }
    LONG majorWidth = 0;
    LONG minorWidth = 0;
    for (const NotebookPage& page : NotebookPages) {
        LONG width = GetStringSize(hps, notebook, WinNlsText("Notebook", page.TabText));
        // The reference selects which maximum this page may raise; a page that is not major counts
        // as minor.
        LONG& widest = page.TabType == BKA_MAJOR ? majorWidth : minorWidth;
        if (width > widest) {
            widest = width;
        }
    }
    WinReleasePS(hps);
    // Zero means no label of this kind was measured, and it stays zero so that the message below
    // is skipped. A widest label of 80 gives 90.
    if (majorWidth != 0) {
        majorWidth += 10;
    }
    if (minorWidth != 0) {
        minorWidth += 10;
    }
    if (majorWidth != 0 &&
        !WinSendMsg(notebook, BKM_SETDIMENSIONS, MPFROM2SHORT(static_cast<USHORT>(majorWidth), static_cast<USHORT>(tabHeight)),
                    MPFROMSHORT(BKA_MAJORTAB))) {
        ReportNotebookError("BKM_SETDIMENSIONS(MAJOR) RC(%X)", NotebookErrorCode(notebook));
        return FALSE;
    }
    if (minorWidth != 0 &&
        !WinSendMsg(notebook, BKM_SETDIMENSIONS, MPFROM2SHORT(static_cast<USHORT>(minorWidth), static_cast<USHORT>(tabHeight)),
                    MPFROMSHORT(BKA_MINORTAB))) {
        ReportNotebookError("BKM_SETDIMENSIONS(MINOR) RC(%X)", NotebookErrorCode(notebook));
        return FALSE;
    }
    return TRUE;
}

// The "~" of a mnemonic is measured like any other character.
LONG GetStringSize(HPS hps, HWND notebook, PCSZ text)
{
    POINTL box[TXTBOX_COUNT];
    if (!GpiQueryTextBox(hps, static_cast<LONG>(strlen(text)), text, TXTBOX_COUNT, box)) {
        ReportNotebookError("GetStringSize GpiQueryTextBox RC(%X)", NotebookErrorCode(notebook));
        // Zero never raises a maximum, so a label that fails to measure is left out.
        return 0;
    }
    return box[TXTBOX_CONCAT].x;
}
