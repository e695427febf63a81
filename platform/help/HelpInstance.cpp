#include "platform/help/Help.h"

#include <QApplication>
#include <algorithm>
#include <map>
#include <set>

#include "platform/help/HelpViewer.h"
#include "platform/pmtest.h"
#include "platform/pmwin.h"
#include "platform/text/Text.h"

namespace help {

namespace {

// Never destroyed: instances still alive at exit must not outlive Qt by a
// destructor running after it.
std::map<HWND, std::unique_ptr<Instance>>& Instances()
{
    static auto* instances = new std::map<HWND, std::unique_ptr<Instance>>;
    return *instances;
}

bool Exists(HWND hwnd) { return hwnd != 0 && WinIsWindow(0, hwnd); }

// Widgets need a QApplication; without one the panels are only logged.
Viewer* ViewerFor(Instance& instance)
{
    if (!instance.viewer && qobject_cast<QApplication*>(QCoreApplication::instance()))
        instance.viewer.reset(new Viewer(instance.library, FromCp437(instance.title.c_str())));
    return instance.viewer.get();
}

}  // namespace

void ViewerRelease::operator()(Viewer* viewer) const
{
    viewer->hide();
    viewer->deleteLater();
}

Instance::Instance() = default;
Instance::~Instance() = default;

Instance* FindInstance(HWND hwndHelpInstance)
{
    const auto it = Instances().find(hwndHelpInstance);
    return it == Instances().end() ? nullptr : it->second.get();
}

void AddInstance(std::unique_ptr<Instance> instance)
{
    const HWND hwnd = instance->hwnd;
    Instances()[hwnd] = std::move(instance);
}

std::unique_ptr<Instance> RemoveInstance(HWND hwndHelpInstance)
{
    const auto it = Instances().find(hwndHelpInstance);
    if (it == Instances().end())
        return nullptr;
    std::unique_ptr<Instance> instance = std::move(it->second);
    Instances().erase(it);
    return instance;
}

void Dissociate(HWND hwndApp)
{
    for (auto& [hwnd, instance] : Instances()) {
        auto& windows = instance->associated;
        windows.erase(std::remove(windows.begin(), windows.end(), hwndApp), windows.end());
        if (instance->active == hwndApp)
            instance->active = 0;
    }
}

Instance* InstanceServing(HWND hwnd)
{
    std::set<HWND> seen;
    while (hwnd != 0 && hwnd != HWND_DESKTOP && seen.insert(hwnd).second) {
        for (auto& [handle, instance] : Instances()) {
            const auto& windows = instance->associated;
            if (std::find(windows.begin(), windows.end(), hwnd) != windows.end())
                return instance.get();
        }
        const HWND parent = WinQueryWindow(hwnd, QW_PARENT);
        hwnd = parent != 0 && parent != HWND_DESKTOP ? parent : WinQueryWindow(hwnd, QW_OWNER);
    }
    return nullptr;
}

HWND ActiveWindow(Instance& instance)
{
    if (Exists(instance.active))
        return instance.active;
    for (HWND hwnd : instance.associated) {
        if (Exists(hwnd))
            return hwnd;
    }
    return 0;
}

const HELPTABLEENTRY* FindHelpTableEntry(const Instance& instance, USHORT idAppWindow)
{
    if (!instance.table)
        return nullptr;
    for (ULONG i = 0; i < instance.table->cEntries; ++i) {
        if (instance.table->pEntries[i].idAppWindow == idAppWindow)
            return &instance.table->pEntries[i];
    }
    return nullptr;
}

bool ShowPanel(Instance& instance, uint32_t id, const std::string& event)
{
    if (!instance.library.Find(id))
        return false;
    if (Viewer* viewer = ViewerFor(instance))
        viewer->ShowPanel(id);
    pmtest::Events().push_back(event);
    return true;
}

void ShowIndex(Instance& instance)
{
    if (Viewer* viewer = ViewerFor(instance))
        viewer->ShowTab(Viewer::Tab::Index);
    pmtest::Events().push_back("help index");
}

void ShowContents(Instance& instance)
{
    if (Viewer* viewer = ViewerFor(instance))
        viewer->ShowTab(Viewer::Tab::Contents);
    pmtest::Events().push_back("help contents");
}

Viewer* ViewerOf(HWND hwndHelpInstance)
{
    Instance* instance = FindInstance(hwndHelpInstance);
    return instance ? instance->viewer.get() : nullptr;
}

}  // namespace help
