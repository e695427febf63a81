#pragma once
// Help: the help manager's instances, their viewer window (HelpViewer.h)
// and context help for windows and menu items (the hook of win/HelpHook.h).
// The library file, its markup and the sources the compiler reads are the
// Qt-free format library in format/, which the help compiler links too.
// Seams: panels shown are logged to pmtest::Events(), and named calls can be
// made to fail.
//
// The help instances behind the help manager's handles (internal to platform/).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/help/format/HelpLibrary.h"
#include "platform/pmres.h"

namespace help {

class Viewer;

// A viewer may be handling one of its own events when its instance goes.
struct ViewerRelease {
    void operator()(Viewer* viewer) const;
};

struct Instance {
    HWND hwnd = 0;
    Library library;
    std::string libraryPath;
    std::string title;                         // UTF-8
    const HELPTABLERESOURCE* table = nullptr;  // none: no context help
    std::vector<HWND> associated;              // application windows, first associated first
    HWND active = 0;                           // from HM_SET_ACTIVE_WINDOW
    std::unique_ptr<Viewer, ViewerRelease> viewer;  // made when first needed; none without a QApplication
    // What was asked of a viewer not yet made, in order (see HelpInstance.cpp).
    std::vector<std::function<void(Viewer&)>> pending;

    Instance();
    ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
};

Instance* FindInstance(HWND hwndHelpInstance);
// Takes ownership; the instance is found by its window from then on.
void AddInstance(std::unique_ptr<Instance> instance);
std::unique_ptr<Instance> RemoveInstance(HWND hwndHelpInstance);
// Forgets the window in every instance.
void Dissociate(HWND hwndApp);

// The instance that serves a window: the one associated with the window
// itself or with the nearest of its parents and owners.
Instance* InstanceServing(HWND hwnd);

// The application window whose help the instance gives when no window asks:
// the one set active, else the first associated window that still exists.
HWND ActiveWindow(Instance& instance);

const HELPTABLEENTRY* FindHelpTableEntry(const Instance& instance, USHORT idAppWindow);

// Shows a panel of the library and logs `event`; false if the library does
// not hold it (nothing is shown or logged then).
bool ShowPanel(Instance& instance, uint32_t id, const std::string& event);
// The index or the contents view; logs "help index" or "help contents".
void ShowIndex(Instance& instance);
void ShowContents(Instance& instance);

// The viewer of an instance (null until something was shown), made now if
// its making was waiting for the program's windows to reach the screen.
Viewer* ViewerOf(HWND hwndHelpInstance);

}  // namespace help
