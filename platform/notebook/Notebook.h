#pragma once
// The window procedure of the notebook class (WC_NOTEBOOK); the class is
// registered by RegisterNotebookClass (platform/Window.h).

#include "platform/pmtypes.h"

MRESULT NotebookWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
