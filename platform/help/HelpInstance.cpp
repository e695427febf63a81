#include "platform/help/Help.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>
#include <set>

#include "platform/help/HelpViewer.h"
#include "platform/pmtest.h"
#include "platform/pmwin.h"
#include "platform/text/Text.h"
#include "platform/win/ExitList.h"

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

bool HasWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Widgets need a QApplication; without one the panels are only logged.
// Making the viewer carries out what waited for it.
Viewer* ViewerFor(Instance& instance)
{
    if (!instance.viewer && HasWidgets())
        instance.viewer.reset(new Viewer(instance.library, FromProgramText(instance.title.c_str())));
    if (instance.viewer) {
        const auto pending = std::move(instance.pending);
        instance.pending.clear();
        for (const auto& request : pending)
            request(*instance.viewer);
    }
    return instance.viewer.get();
}

// The opening panel is asked for while the program's windows are still on
// their way to the screen. Making the viewer then (its tree, tabs, text
// browser, fonts and style) would hold back their first paint, so the
// first requests wait until no shown top-level window is still unexposed,
// and then until what those exposures queued is done. A window that is
// never exposed (minimised at once, say) holds help back at most this long.
constexpr int MaxWaitMs = 1000;

bool WindowsOnTheirWay()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || widget->isMinimized())
            continue;
        const QWindow* window = widget->windowHandle();
        if (!window || !window->isExposed())
            return true;
    }
    return false;
}

class ScreenWait : public QObject {
public:
    ScreenWait()
    {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(MaxWaitMs, this, [this] { Finish(); });
        Queue();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose)
            Queue();
        return false;
    }

    bool event(QEvent* event) override
    {
        if (event->type() != CheckType())
            return QObject::event(event);
        queued_ = false;
        if (!WindowsOnTheirWay())
            Finish();
        return true;
    }

private:
    static QEvent::Type CheckType()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    // Low priority: the paints and flushes the exposure brought go first.
    void Queue()
    {
        if (queued_)
            return;
        queued_ = true;
        QCoreApplication::postEvent(this, new QEvent(CheckType()), Qt::LowEventPriority);
    }

    void Finish();

    bool queued_ = false;
};

ScreenWait* Waiting = nullptr;

void ScreenWait::Finish()
{
    if (Waiting != this)
        return;
    Waiting = nullptr;
    deleteLater();
    for (auto& [hwnd, instance] : Instances()) {
        if (!instance->pending.empty())
            ViewerFor(*instance);
    }
}

// Runs the request on the viewer now, or once the windows are on screen
// if the viewer is still to be made.
void WithViewer(Instance& instance, std::function<void(Viewer&)> request)
{
    if (!instance.viewer && HasWidgets() && (Waiting || WindowsOnTheirWay())) {
        instance.pending.push_back(std::move(request));
        if (!Waiting)
            Waiting = new ScreenWait;
        return;
    }
    if (Viewer* viewer = ViewerFor(instance))
        request(*viewer);
}

}  // namespace

void ViewerRelease::operator()(Viewer* viewer) const
{
    // Once the toolkit is finishing, its widgets are left to the process's end.
    if (ToolkitFinishing())
        return;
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
    WithViewer(instance, [id](Viewer& viewer) { viewer.ShowPanel(id); });
    pmtest::Events().push_back(event);
    return true;
}

void ShowIndex(Instance& instance)
{
    WithViewer(instance, [](Viewer& viewer) { viewer.ShowTab(Viewer::Tab::Index); });
    pmtest::Events().push_back("help index");
}

void ShowContents(Instance& instance)
{
    WithViewer(instance, [](Viewer& viewer) { viewer.ShowTab(Viewer::Tab::Contents); });
    pmtest::Events().push_back("help contents");
}

Viewer* ViewerOf(HWND hwndHelpInstance)
{
    Instance* instance = FindInstance(hwndHelpInstance);
    if (!instance)
        return nullptr;
    return instance->pending.empty() ? instance->viewer.get() : ViewerFor(*instance);
}

}  // namespace help
