#pragma once
// The fraction calculator dialog and its display control.

#include "platform/platform.h"

MRESULT FractionCalcProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT FractionDisplayProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
