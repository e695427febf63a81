#pragma once
// The exit list behind DosExitList.

#include "platform/pmtypes.h"

// Runs the routines added with EXLST_ADD, once per process.
void RunExitList(ULONG termCode);
// Makes sure the list runs at process end before the window system's statics
// made so far are destroyed; called after calls that make such statics.
void ArmExitList();
// True once the process ends from inside the toolkit's own event processing,
// as when the toolkit gives up on a lost display and calls exit(): its
// objects may then need state that is already gone, so the teardown the exit
// list asks for forgets windows without touching their widgets.
bool ToolkitFinishing();
