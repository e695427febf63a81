#pragma once
// The mouse pointer set with WinSetPointer.

// Back to the arrow: removes the override the platform put on Qt's stack.
void ResetPointer();
