// Start-up as a person meets it: each program runs as a process of its own,
// exec'd from the file, to the same end point: its window on screen and
// painted. The floor is a bare Qt Widgets program with one line of text;
// Quizzle runs once to its product information dialog, once on to its
// main window (OK pressed as soon as the dialog is on screen) and once on
// to the help window that opens at start. The four take turns in every
// round; the counters are medians over the rounds of the time to the end
// point and of the processor time the process used (user and system, far
// less swayed by other work on the machine), the ratios against the floor,
// and the largest peak resident memory.
// Meaningful on a real X display or Xvfb (xvfb-run bench_startup).

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/engine.h"
#include "platform/pmtest.h"
#include "shell/shell.h"

namespace {

std::string ProgramFolder()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    path[length] = '\0';
    char* slash = std::strrchr(path, '/');
    if (slash)
        *slash = '\0';
    return path;
}

struct Run {
    double ms = -1;
    double cpuMs = -1;
    long kib = -1;
};

enum class Program { Bare, QuizzleDialog, QuizzleMain, QuizzleHelp };

// The end point Quizzle's start-up probe watches for; the bare program has none.
const char* ProbeSetting(Program program)
{
    switch (program) {
    case Program::QuizzleDialog:
        return "dialog:3";
    case Program::QuizzleMain:
        return "main:3";
    case Program::QuizzleHelp:
        return "help:3";
    case Program::Bare:
        break;
    }
    return "";
}

double Milliseconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// Starts the program with the report pipe as descriptor 3 and waits for its
// report; a program that ends without one counts as failed.
Run Start(Program program)
{
    static const std::string folder = ProgramFolder();
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (dup2(fds[1], 3) < 0)
            _exit(127);
        if (program == Program::Bare) {
            const std::string path = folder + "/bench_bare_window";
            execl(path.c_str(), path.c_str(), "3", static_cast<char*>(nullptr));
        } else {
            // Every run starts from the defaults, whatever the user's settings.
            setenv("XDG_CONFIG_HOME", (folder + "/bench-config").c_str(), 1);
            setenv("QUIZZLE_STARTUP_PROBE", ProbeSetting(program), 1);
            const std::string path = folder + "/quizzle";
            execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    close(fds[1]);
    Run run;
    char text[32] = "";
    ssize_t got = 0;
    // The end point is the report's line, not the end of the process: how
    // long a process takes to tear itself down is no part of its start-up.
    for (ssize_t n; got < static_cast<ssize_t>(sizeof text) - 1 && !std::memchr(text, '\n', static_cast<size_t>(got)) &&
                    (n = read(fds[0], text + got, sizeof text - 1 - static_cast<size_t>(got))) > 0;)
        got += n;
    const auto end = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    rusage usage{};
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid && got > 0) {
        text[got] = '\0';
        run.kib = std::strtol(text, nullptr, 10);
        run.ms = std::chrono::duration<double, std::milli>(end - begin).count();
        run.cpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    }
    return run;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_StartupSideBySide(benchmark::State& state)
{
    constexpr Program Order[] = {Program::Bare, Program::QuizzleDialog, Program::QuizzleMain, Program::QuizzleHelp};
    constexpr const char* Names[] = {"bare", "dialog", "main", "help"};
    constexpr int Count = 4;
    std::vector<double> times[Count];
    std::vector<double> cpuTimes[Count];
    long peak[Count] = {-1, -1, -1, -1};
    int round = 0;
    for (auto _ : state) {
        for (int i = 0; i < Count; i++) {
            const int which = (i + round) % Count;
            const Run run = Start(Order[which]);
            if (run.ms < 0) {
                state.SkipWithError("a program ended without reaching its window");
                return;
            }
            times[which].push_back(run.ms);
            cpuTimes[which].push_back(run.cpuMs);
            peak[which] = std::max(peak[which], run.kib);
        }
        round++;
    }
    const double bare = Median(times[0]);
    const double bareCpu = Median(cpuTimes[0]);
    for (int i = 0; i < Count; i++) {
        const std::string name = Names[i];
        state.counters[name + "_ms"] = Median(times[i]);
        state.counters[name + "_cpu_ms"] = Median(cpuTimes[i]);
        state.counters[name + "_MiB"] = static_cast<double>(peak[i]) / 1024.0;
        if (i > 0) {
            state.counters[name + "_ratio"] = Median(times[i]) / bare;
            state.counters[name + "_cpu_ratio"] = Median(cpuTimes[i]) / bareCpu;
        }
    }
}

bool StartedInProcess()
{
    static bool started = false;
    if (!started) {
        pmtest::SetModalHandler([](const pmtest::ModalRequest&) -> ULONG { return 1; });
        pmtest::UseSettingsFolder(nullptr);
        started = QuizzleStart() == 0;
    }
    return started;
}

void BM_EmptyPaintOfTheMainWindow(benchmark::State& state)
{
    if (!StartedInProcess()) {
        state.SkipWithError("the program did not start");
        return;
    }
    WinSetWindowPos(MainFrame, NULLHANDLE, 0, 0, 1024, 768, SWP_SIZE);
    CurrentKind = 0;
    for (auto _ : state) {
        WinSendMsg(MainClient, WM_PAINT, MPVOID(), MPVOID());
    }
}

// The main window painted as the screen gets it: a new question's paint
// pass, the client, its children and the copy to the display.
void BM_ScreenPaintOfTheMainWindow(benchmark::State& state)
{
    if (!StartedInProcess()) {
        state.SkipWithError("the program did not start");
        return;
    }
    WinSetWindowPos(MainFrame, NULLHANDLE, 0, 0, 800, 600, SWP_SIZE);
    CurrentKind = 0;
    QCoreApplication::processEvents();
    for (auto _ : state) {
        WinInvalidateRect(MainClient, nullptr, TRUE);
        QCoreApplication::processEvents();
    }
}

}  // namespace

BENCHMARK(BM_StartupSideBySide)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(BM_EmptyPaintOfTheMainWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScreenPaintOfTheMainWindow)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
