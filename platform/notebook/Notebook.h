#pragma once
// Notebook: the WC_NOTEBOOK control. Its pages live in a model apart from
// any drawing (NotebookModel.h), their placement in a layout computed from the
// widget's size (NotebookLayout.h), and the widget draws both and asks to turn
// pages (NotebookWidget.h); the window procedure below answers the BKM_
// messages and sends BKN_PAGESELECTED. WinInitialize registers the class
// through RegisterNotebookClass (win/Builtins.h). No seams of its own.

#include "platform/pmtypes.h"

MRESULT NotebookWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
