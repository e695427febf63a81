#pragma once
// Building and tearing down windows, shared by the window, frame and dialog services.

#include "platform/win/Window.h"

// Links a new window (fields filled, no widget yet) into its parent's
// children, on top.
void LinkWindow(Window& w);
// Gives a window its widget: parents it to the host of the window's parent
// (or makes it a top-level widget), tags it and watches it.
void AttachWidget(Window& w, QWidget* widget);
// WM_DESTROY to the window and all it holds, then removes them.
void DestroyWindowTree(HWND hwnd);
// Shows the window text in the window's widget, as its class does.
void ShowWindowText(Window& w);
// Shows or hides the widget and keeps WS_VISIBLE in step.
void SetShown(Window& w, bool shown);
bool IsShown(const Window& w);
// The frame or dialog window a window belongs to (itself if it is one).
Window* FrameOf(Window& w);
