#pragma once
// The table of windows and of window classes behind the handles.

#include <vector>

#include "platform/win/Window.h"

// What a built-in class does when its window text changes (a button shows
// its new label); null for classes that show no text.
using TextShower = void (*)(Window& self);

struct WindowClass {
    LHANDLE key = 0;
    std::string name;  // empty for a built-in class
    PFNWP proc = nullptr;
    ULONG style = 0;
    ControlFactory factory = nullptr;  // null: a window of the generic widget
    TextShower showText = nullptr;
};

const WindowClass* FindClass(PCSZ cls);
const WindowClass* FindClassByKey(LHANDLE key);
void RegisterBuiltinClassWithText(PCSZ cls, ControlFactory factory, PFNWP proc, TextShower showText);
void ForgetRegisteredClasses();
bool IsBuiltinAtom(PCSZ cls);

// A new window with a fresh handle (handles are never reused).
Window& NewWindow();
void EraseWindow(HWND hwnd);
// Top-level windows (parent the desktop), topmost first.
std::vector<HWND>& TopLevelWindows();
std::vector<HWND> AllWindows();
// The sibling list a window lives in: its parent's children or the top-level list.
std::vector<HWND>& SiblingsOf(const Window& w);
