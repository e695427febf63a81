#pragma once
// Accelerator tables of standard windows.

#include "platform/win/Window.h"

// The table's keys, anywhere in the frame's window, send WM_COMMAND
// (CMDSRC_ACCELERATOR) to the frame.
void InstallAccelerators(Window& frame, const ACCELTABLE& table);
// The key of one entry as Qt names it; empty for a key Qt cannot name.
QKeySequence AcceleratorKey(const ACCEL& accel);
