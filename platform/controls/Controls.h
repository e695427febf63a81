#pragma once
// Controls: the built-in control classes (buttons, static texts, spin
// buttons), dialogs made from templates, and message boxes, each a window
// class or a modal window on top of win/. This header holds what the
// controls share. Seams: dialogs and message boxes ask the tests' modal
// handler before they wait for a person.

#include "platform/win/Window.h"

// Tab reaches a control in a dialog only when it has WS_TABSTOP (outside
// dialogs always); a click gives it the focus unless it asks not to.
Qt::FocusPolicy ControlFocusPolicy(const Window& control, bool pointerFocus);
// The foreground colour of the control's presentation parameters, if it has one.
std::optional<QColor> PresForeground(const Window& control);
