#pragma once
// Menus as windows: the menu bar of a frame and the system menu.

#include <QPoint>

#include "platform/win/Window.h"

// A menu bar (FID_MENU) for a frame, from a template; its commands go to the frame.
HWND CreateMenuBar(Window& frame, const MENUTEMPLATE& menu);
// The system menu (FID_SYSMENU): one item, SC_SYSMENU, whose pull-down
// holds the window commands; they go to the frame as WM_SYSCOMMAND.
HWND CreateSystemMenu(Window& frame);
// Pops the frame's system menu pull-down up at a point on the screen.
void ShowSystemMenu(Window& frame, const QPoint& globalPos);
