#pragma once
// The notebook class (WC_NOTEBOOK): its widget and its window procedure,
// registered with the built-in control classes.

#include "platform/pmtypes.h"

void RegisterNotebookClass();
MRESULT NotebookWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
