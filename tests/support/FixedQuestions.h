#pragma once
// Profiles that pin a question's numbers, and the widget behind a window,
// for the tests that read or drive what a child sees.

#include <QWidget>

#include "platform/win/Window.h"
#include "profile/StudentProfile.h"

inline QWidget* WidgetOf(HWND hwnd)
{
    const Window* w = WindowFromHandle(hwnd);
    return w ? w->widget.data() : nullptr;
}

// 8 + 8 = 16.
inline void EightPlusEight()
{
    StudentProfile.IntAddMinA = StudentProfile.IntAddMaxA = 8;
    StudentProfile.IntAddMinB = StudentProfile.IntAddMaxB = 8;
}
