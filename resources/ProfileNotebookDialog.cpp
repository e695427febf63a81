/*
 * Lays out the student profile dialog: a notebook control above a row of three buttons. The
 * notebook is empty here, since its pages are windows of their own added at run time.
 */
#include <iterator>

#include "platform/pmnls.h"
#include "platform/pmwin.h"
#include "resources/dialogs.h"

namespace {

// The buttons end at y 3 + 14 = 17 and the notebook runs from 18 to 18 + 171 = 189, the full
// height of the dialog.
const DLGCONTROL ProfileNotebookControls[] = {
    {WC_NOTEBOOK, 1401, "", 0, 18, 276, 171,
     WS_VISIBLE | WS_GROUP | WS_TABSTOP | BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | BKS_ROUNDEDTABS | BKS_STATUSTEXTRIGHT, {}},
    {WC_BUTTON, 1, NLS_TEXT("Student Profile", "~OK"), 35, 3, 40, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, {}},
    {WC_BUTTON, 2, NLS_TEXT("Student Profile", "Cancel"), 105, 3, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, {}},
    // A help button sends a help request, not a command.
    {WC_BUTTON, 3, NLS_TEXT("Student Profile", "General Help"), 175, 3, 64, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

}  // namespace

const DLGTEMPLATE Dialog1400 = {1400, NLS_TEXT("Student Profile", "Student Profile"), 15, 4, 276, 189, WS_VISIBLE, FCF_TITLEBAR | FCF_DLGBORDER,
                                ProfileNotebookControls, std::size(ProfileNotebookControls), {}, "Student Profile"};
