/*
 * Owns the table of windows by handle and the list of window classes. NewWindow makes an entry and
 * EraseWindow destroys it; in between, other code holds the handle and gets the window through
 * WindowFromHandle, which gives null once it is gone. Classes are found by built-in atom, by name
 * or by key, and a window records its class as a key.
 */
#include "platform/pmtest.h"
#include "platform/win/Registry.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/gpi/Surface.h"

namespace {

// Both tables live for the process: nothing here may be destroyed at exit,
// when the widgets they refer to may be gone already.
std::map<HWND, std::unique_ptr<Window>>& Windows()
{
    static auto* windows = new std::map<HWND, std::unique_ptr<Window>>;
    return *windows;
}

std::vector<WindowClass>& Classes()
{
    static auto* classes = new std::vector<WindowClass>;
    return *classes;
}

// Registered names get keys above every built-in atom.
LHANDLE NextNameKey = 0x10000000;
// Only counts up, so a stale handle finds nothing instead of a newer window.
HWND NextHandle = 0x80000010;

// A built-in class is a number carried in the pointer and must be compared as a key, never read as
// text. The result points into a vector, so adding a class may invalidate it.
WindowClass* Lookup(PCSZ cls)
{
    if (!cls)
        return nullptr;
    for (WindowClass& c : Classes()) {
        if (IsBuiltinAtom(cls) ? c.key == reinterpret_cast<LHANDLE>(cls) : (!c.name.empty() && c.name == cls))
            return &c;
    }
    return nullptr;
}

}  // namespace

Window::Window() = default;
Window::~Window() = default;

bool IsBuiltinAtom(PCSZ cls)
{
    // The low 16 bits are free and the rest must be exactly 0xFFFF0000: 0xFFFF0003 is an atom,
    // null is not.
    return (reinterpret_cast<uintptr_t>(cls) & ~uintptr_t(0xFFFF)) == 0xFFFF0000u;
}

Window* WindowFromHandle(HWND hwnd)
{
    auto& windows = Windows();
    const auto it = windows.find(hwnd);
    return it == windows.end() ? nullptr : it->second.get();
}

Window* WindowFromWidget(const QWidget* widget)
{
    // The nearest widget marked with a handle decides, so a control's inner widgets resolve to the
    // control. The climb stops at a toolkit window and does not reach its owner.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant handle = w->property("pmhwnd");
        if (handle.isValid())
            return WindowFromHandle(static_cast<HWND>(handle.toULongLong()));
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// The map holds pointers, so the reference stays good while other windows come and go, until
// EraseWindow. Putting the window into a sibling list is left to the caller.
Window& NewWindow()
{
    auto window = std::make_unique<Window>();
    window->handle = NextHandle++;
    Window& ref = *window;
    Windows().emplace(ref.handle, std::move(window));
    return ref;
}

void EraseWindow(HWND hwnd)
{
    Windows().erase(hwnd);
}

std::vector<HWND>& TopLevelWindows()
{
    static auto* list = new std::vector<HWND>;
    return *list;
}

// A snapshot in order of creation, usable while windows are being erased.
std::vector<HWND> AllWindows()
{
    std::vector<HWND> all;
    for (const auto& entry : Windows())
        all.push_back(entry.first);
    return all;
}

std::vector<HWND>& SiblingsOf(const Window& w)
{
    if (Window* parent = WindowFromHandle(w.parent))
        return parent->children;
    return TopLevelWindows();
}

const WindowClass* FindClass(PCSZ cls)
{
    return Lookup(cls);
}

const WindowClass* FindClassByKey(LHANDLE key)
{
    for (const WindowClass& c : Classes()) {
        if (c.key == key)
            return &c;
    }
    return nullptr;
}

LHANDLE ClassKeyOf(PCSZ cls)
{
    const WindowClass* c = Lookup(cls);
    return c ? c->key : 0;
}

bool IsClass(const Window& w, PCSZ cls)
{
    const LHANDLE key = ClassKeyOf(cls);
    // Without the test for 0, an unregistered class would match a window whose key is 0.
    return key != 0 && key == w.classKey;
}

void RegisterBuiltinClassWithText(PCSZ cls, ControlFactory factory, PFNWP proc, TextShower showText)
{
    if (!IsBuiltinAtom(cls))
        return;
    // Registering again, as after a new WinInitialize, refills the same entry instead of adding a
    // second.
    WindowClass* c = Lookup(cls);
    if (!c) {
        Classes().push_back({});
        c = &Classes().back();
    }
    c->key = reinterpret_cast<LHANDLE>(cls);
    c->name.clear();
    c->proc = proc;
    c->factory = factory;
    c->showText = showText;
}

void RegisterBuiltinClass(PCSZ cls, ControlFactory factory, PFNWP proc)
{
    RegisterBuiltinClassWithText(cls, factory, proc, nullptr);
}

// Built-in classes have an empty name and stay.
void ForgetRegisteredClasses()
{
    auto& classes = Classes();
    classes.erase(std::remove_if(classes.begin(), classes.end(), [](const WindowClass& c) { return !c.name.empty(); }),
                  classes.end());
}

BOOL WinRegisterClass(HAB hab, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, ULONG)
{
    if (pmtest::ShouldFail("WinRegisterClass")) {
        SetLastError(PMERR_CALL_FAILED);
        return FALSE;
    }
    if (!WinQueryAnchorBlock(HWND_DESKTOP) || hab != WinQueryAnchorBlock(HWND_DESKTOP) || !pszClassName ||
        !*pszClassName || IsBuiltinAtom(pszClassName) || !pfnWndProc) {
        SetLastError(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    // A known name keeps its key and gets the new procedure and style, so windows already made
    // still match it in IsClass.
    WindowClass* c = Lookup(pszClassName);
    if (!c) {
        Classes().push_back({});
        c = &Classes().back();
        c->key = NextNameKey++;
        c->name = pszClassName;
    }
    c->proc = pfnWndProc;
    c->style = flStyle;
    return TRUE;
}
