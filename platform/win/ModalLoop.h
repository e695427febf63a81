#pragma once
// Nested message loops for modal windows.

#include <functional>

// Dispatches posted messages and Qt events until done() is true. False when
// WM_QUIT arrived first (it stays queued for the outer loop) or the window
// system is gone.
bool RunLoopUntil(const std::function<bool()>& done);

// True while the toolkit is processing events for a message loop.
bool InsideEventProcessing();
