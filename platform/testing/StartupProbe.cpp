// The start-up benchmark's end points, for a program it starts as a process
// of its own. QUIZZLE_STARTUP_PROBE="dialog:FD" ends the process once the
// first dialog is on screen and painted; "main:FD" presses OK in that
// dialog as soon as it is on screen and ends once the windows inside the
// main window are painted; "help:FD" presses OK too and ends once the help
// window that opens at start is painted. Each writes the peak resident
// memory in KiB to file descriptor FD first. Unset, nothing is watched.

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

enum class EndPoint { Dialog, MainWindow, HelpWindow };

class StartupProbe : public QObject {
public:
    StartupProbe(EndPoint end, int fd) : end_(end), fd_(fd) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || reporting_)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* top = widget ? widget->window() : nullptr;
        if (!top || !top->windowHandle() || !top->windowHandle()->isExposed())
            return false;
        // The help window is the toolkit's own, not a window of the program.
        if (end_ == EndPoint::HelpWindow && top->objectName() == QLatin1String("HelpViewer")) {
            ReportSoon();
            return false;
        }
        const Window* window = WindowFromWidget(top);
        if (!window)
            return false;
        if (IsDialog(*window)) {
            if (end_ == EndPoint::Dialog)
                ReportSoon();
            else
                PressOkOnce(window->handle);
            return false;
        }
        if (end_ != EndPoint::MainWindow)
            return false;
        // In the main window, the end is the program's own client windows,
        // not the frame's title bar or menu.
        const Window* painted = WindowFromWidget(widget);
        if (!painted || painted->className.empty() || painted->className[0] == '#')
            return false;
        ReportSoon();
        return false;
    }

private:
    void PressOkOnce(HWND dialog)
    {
        if (dismissed_)
            return;
        dismissed_ = true;
        QTimer::singleShot(0, [dialog] {
            WinPostMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
        });
    }

    // The report waits until this paint and the rest of its flush are done.
    void ReportSoon()
    {
        reporting_ = true;
        QTimer::singleShot(0, [this] { Report(); });
    }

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

    const EndPoint end_;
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
    EndPoint endPoint;
    if (std::strncmp(setting, "dialog:", 7) == 0)
        endPoint = EndPoint::Dialog;
    else if (std::strncmp(setting, "main:", 5) == 0)
        endPoint = EndPoint::MainWindow;
    else if (std::strncmp(setting, "help:", 5) == 0)
        endPoint = EndPoint::HelpWindow;
    else
        return;
    char* end = nullptr;
    const long fd = std::strtol(std::strchr(setting, ':') + 1, &end, 10);
    if (end == std::strchr(setting, ':') + 1 || *end != '\0' || fd < 0 || fd > 1024)
        return;
    installed = true;
    QCoreApplication::instance()->installEventFilter(
        new StartupProbe(endPoint, static_cast<int>(fd)));
}
