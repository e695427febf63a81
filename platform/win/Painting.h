#pragma once
// Invalid windows and their backing images.

#include "platform/win/Window.h"

void InvalidateWindow(Window& w, bool includeChildren);
void ValidateWindow(Window& w);
// After a size change: the backing image follows, and all of it needs paint.
void WindowResized(Window& w);
// Copies the window's backing image onto its widget (in its paint event).
void BlitSurface(Window& w, QWidget& widget);
