// Start-up to the first window, against a bare Qt Widgets program mapping
// one window, and an empty paint of the main window. Each start runs in a
// child process, since a process holds one application object.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/engine.h"
#include "platform/pmtest.h"
#include "shell/shell.h"

namespace {

long PeakResidentKiB()
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof(line), status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kib = std::strtol(line + 6, nullptr, 10);
        }
    }
    std::fclose(status);
    return kib;
}

// Runs body in a child that writes its peak memory to the pipe and ends.
template <typename Body>
long InChild(Body body)
{
    int fds[2];
    if (pipe(fds) != 0) {
        return -1;
    }
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        body(fds[1]);
        _exit(1);
    }
    close(fds[1]);
    long kib = -1;
    if (read(fds[0], &kib, sizeof(kib)) != static_cast<ssize_t>(sizeof(kib))) {
        kib = -1;
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return kib;
}

[[noreturn]] void Report(int fd)
{
    long kib = PeakResidentKiB();
    ssize_t written = write(fd, &kib, sizeof(kib));
    (void)written;
    _exit(0);
}

void BM_BareQtMapsOneWindow(benchmark::State& state)
{
    long kib = 0;
    for (auto _ : state) {
        kib = InChild([](int fd) {
            int argc = 1;
            char name[] = "bare";
            char* argv[] = {name, nullptr};
            QApplication app(argc, argv);
            QWidget window;
            window.resize(400, 200);
            window.show();
            while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            }
            Report(fd);
        });
    }
    state.counters["peak_MiB"] = static_cast<double>(kib) / 1024.0;
}

// The same with one line of text: the first text a process draws loads the
// font configuration, which an empty window never does.
void BM_BareQtMapsOneWindowWithText(benchmark::State& state)
{
    long kib = 0;
    for (auto _ : state) {
        kib = InChild([](int fd) {
            int argc = 1;
            char name[] = "bare";
            char* argv[] = {name, nullptr};
            QApplication app(argc, argv);
            QLabel window(QStringLiteral("Version 2.50"));
            window.resize(400, 200);
            window.show();
            while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            }
            window.grab();
            Report(fd);
        });
    }
    state.counters["peak_MiB"] = static_cast<double>(kib) / 1024.0;
}

void BM_QuizzleMapsProductInformation(benchmark::State& state)
{
    long kib = 0;
    for (auto _ : state) {
        kib = InChild([](int fd) {
            pmtest::SetModalHandler([fd](const pmtest::ModalRequest& request) -> ULONG {
                if (request.kind == pmtest::ModalRequest::Dialog && request.id == 100) {
                    Report(fd);
                }
                return MBID_OK;
            });
            QuizzleStart();
        });
    }
    state.counters["peak_MiB"] = static_cast<double>(kib) / 1024.0;
}

void BM_QuizzleRunsToItsMainWindow(benchmark::State& state)
{
    long kib = 0;
    for (auto _ : state) {
        kib = InChild([](int fd) {
            pmtest::SetModalHandler([](const pmtest::ModalRequest&) -> ULONG { return 1; });
            if (QuizzleStart() == 0) {
                Report(fd);
            }
        });
    }
    state.counters["peak_MiB"] = static_cast<double>(kib) / 1024.0;
}

void BM_EmptyPaintOfTheMainWindow(benchmark::State& state)
{
    static bool started = false;
    if (!started) {
        pmtest::SetModalHandler([](const pmtest::ModalRequest&) -> ULONG { return 1; });
        started = QuizzleStart() == 0;
    }
    if (!started) {
        state.SkipWithError("the program did not start");
        return;
    }
    WinSetWindowPos(MainFrame, NULLHANDLE, 0, 0, 1024, 768, SWP_SIZE);
    CurrentKind = 0;
    for (auto _ : state) {
        WinSendMsg(MainClient, WM_PAINT, MPVOID(), MPVOID());
    }
}

}  // namespace

BENCHMARK(BM_BareQtMapsOneWindow)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BareQtMapsOneWindowWithText)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_QuizzleMapsProductInformation)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_QuizzleRunsToItsMainWindow)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EmptyPaintOfTheMainWindow)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
