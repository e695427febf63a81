#pragma once
// The exit list behind DosExitList.

#include "platform/pmtypes.h"

// Runs the routines added with EXLST_ADD, once per process.
void RunExitList(ULONG termCode);
// Makes sure the list runs at process end before the window system's statics
// made so far are destroyed; called after calls that make such statics.
void ArmExitList();
