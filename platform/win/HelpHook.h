#pragma once
// Context help, for the window services: F1 and the default processing of
// WM_HELP.

#include "platform/pmtypes.h"

// Shows help for the window that has the focus, through the help tables of
// the help instance that serves it (associated with its frame or with the
// frame of an owner). The frame or dialog is looked up in the help table by
// its id; the panel is the one its subtable gives for the nearest id from the
// focus window up to that frame, else the frame's extended help panel. A
// dialog the table does not name gets the help of its owner's frame. False
// when nothing was shown: no help instance, no table entry, or a panel the
// library lacks.
bool HelpForWindow(HWND hwndFocus);

// The same while a menu item is highlighted: the item's id first, then the
// ids of the menus above it, up to the frame.
bool HelpForMenuItem(HWND hwndMenu, USHORT idItem);
