#pragma once
// What the built-in controls share.

#include "platform/win/Window.h"

// Tab reaches a control in a dialog only when it has WS_TABSTOP (outside
// dialogs always); a click gives it the focus unless it asks not to.
Qt::FocusPolicy ControlFocusPolicy(const Window& control, bool pointerFocus);
// The foreground colour of the control's presentation parameters, if it has one.
std::optional<QColor> PresForeground(const Window& control);
