// The start-up benchmark's end points, for a program it starts as a process
// of its own. QUIZZLE_STARTUP_PROBE="dialog:FD" ends the process once the
// first dialog is on screen and painted; "main:FD" presses OK in that
// dialog as soon as it is on screen and ends once the windows inside the
// main window are painted. Either writes the peak resident memory in KiB to
// file descriptor FD first. Unset, nothing is watched.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "platform/testing/StartupProbe.h"
#include "platform/win/Frame.h"
#include "platform/win/Window.h"
#include "platform/pmwin.h"

namespace {

long PeakResidentKiB()
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(status);
    return kib;
}

class StartupProbe : public QObject {
public:
    StartupProbe(bool toMainWindow, int fd) : toMainWindow_(toMainWindow), fd_(fd) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || reporting_)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* top = widget ? widget->window() : nullptr;
        const Window* window = top ? WindowFromWidget(top) : nullptr;
        if (!window || !top->windowHandle() || !top->windowHandle()->isExposed())
            return false;
        if (IsDialog(*window) && toMainWindow_) {
            if (!dismissed_) {
                dismissed_ = true;
                const HWND dialog = window->handle;
                QTimer::singleShot(0, [dialog] {
                    WinPostMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
                });
            }
            return false;
        }
        if (IsDialog(*window) == toMainWindow_)
            return false;
        // In the main window, the end is the program's own client windows,
        // not the frame's title bar or menu.
        const Window* painted = WindowFromWidget(widget);
        if (toMainWindow_ && (!painted || painted->className.empty() || painted->className[0] == '#'))
            return false;
        // The report waits until this paint and the rest of its flush are done.
        reporting_ = true;
        QTimer::singleShot(0, [this] { Report(); });
        return false;
    }

private:
    [[noreturn]] void Report()
    {
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%ld\n", PeakResidentKiB());
        if (length > 0 && static_cast<size_t>(length) < sizeof text) {
            const ssize_t written = write(fd_, text, static_cast<size_t>(length));
            (void)written;
        }
        _exit(0);
    }

    const bool toMainWindow_;
    const int fd_;
    bool dismissed_ = false;
    bool reporting_ = false;
};

}  // namespace

void InstallStartupProbe()
{
    static bool installed = false;
    const char* setting = std::getenv("QUIZZLE_STARTUP_PROBE");
    if (installed || !setting || !QCoreApplication::instance())
        return;
    const bool toMainWindow = std::strncmp(setting, "main:", 5) == 0;
    if (!toMainWindow && std::strncmp(setting, "dialog:", 7) != 0)
        return;
    char* end = nullptr;
    const long fd = std::strtol(std::strchr(setting, ':') + 1, &end, 10);
    if (end == std::strchr(setting, ':') + 1 || *end != '\0' || fd < 0 || fd > 1024)
        return;
    installed = true;
    QCoreApplication::instance()->installEventFilter(
        new StartupProbe(toMainWindow, static_cast<int>(fd)));
}
