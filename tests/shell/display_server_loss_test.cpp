/*
 * Runs each row of a state table as a small experiment with two child processes, an Xvfb server
 * and the program drawing on it. The program saves a profile, enters the row's state and writes
 * "ready" into a pipe when a timer finds the state reached; the parent waits for that line before
 * it ends the server. It then compares the profile with the copy read before the loss and judges
 * the program by its wait status. The program child uses exit statuses of its own, such as 3 and
 * 9, to tell its failures from the toolkit's exit.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/pmtest.h"
#include "resources/ids.h"
#include "shell/shell.h"

// The program runs on a display server of its own in a child process; the
// server is killed while the program is in a given state. The toolkit then
// ends the process itself: with a non-zero status, never with a signal, and
// the profile saved before is left as it was.

namespace {

// Takes one byte at a time, so nothing after the newline is consumed. The timeout covers the wait
// for each byte, not for the whole line. A timeout, an error or a closed pipe gives false, and
// line may then hold the part read so far.
bool ReadLine(int fd, std::string& line, int timeoutMs)
{
    line.clear();
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0)
            return false;
        char c = 0;
        if (read(fd, &c, 1) != 1)
            return false;
        if (c == '\n')
            return true;
        line += c;
    }
}

// Xvfb on a free display, or -1 when it cannot start.
pid_t StartDisplayServer(std::string& display)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return -1;
    const pid_t server = fork();
    if (server == 0) {
        // The write end has to stay open across the exec, because -displayfd makes Xvfb choose a
        // free display and write its number there once it accepts clients.
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1024x768x24",
               static_cast<char*>(nullptr));
        // Reached when Xvfb cannot be run. The exit closes the last write end, so the parent's
        // read ends at once instead of waiting the 20 seconds.
        _exit(127);
    }
    close(pipeFds[1]);
    std::string number;
    // A failed fork gives -1 and skips the read. An empty line counts as a failed start too.
    const bool started = server > 0 && ReadLine(pipeFds[0], number, 20000) && !number.empty();
    close(pipeFds[0]);
    if (!started) {
        if (server > 0) {
            kill(server, SIGKILL);
            waitpid(server, nullptr, 0);
        }
        return -1;
    }
    // The number 99 becomes the display name ":99".
    display = ":" + number;
    return server;
}

QWidget* MainWidget()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle().startsWith("Quizzle - "))
            return widget;
    }
    return nullptr;
}

QMenu* FileMenu()
{
    QWidget* main = MainWidget();
    QMenuBar* bar = main ? main->findChild<QMenuBar*>() : nullptr;
    if (!bar || bar->actions().isEmpty())
        return nullptr;
    return bar->actions().first()->menu();
}

// A hidden window with the title does not count, so the poll goes on until the window is shown.
bool TopLevelShown(const char* title)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle().contains(title))
            return true;
    }
    return false;
}

// Posted, not sent: the command is handled later by the event loop, so a modal window it opens
// cannot hold up the caller before the poller is started.
void PostCommand(USHORT command)
{
    WinPostMsg(MainClient, WM_COMMAND, MPFROMSHORT(command), MPFROM2SHORT(CMDSRC_MENU, FALSE));
}

// Shows the File pull-down as a click would, then closes it.
void ShowAndCloseMenu(std::function<void()> then)
{
    QMenu* menu = FileMenu();
    if (!menu)
        std::_Exit(5);
    menu->popup(MainWidget()->mapToGlobal(QPoint(10, 10)));
    // The delay lets the event loop put the menu on the display before it is hidden. The lambda
    // holds its own copy of then, as it runs after this function has returned.
    QTimer::singleShot(300, [menu, then] {
        menu->hide();
        then();
    });
}

struct WindowState {
    const char* name;
    std::function<void()> enter;      // runs in the child once the program is up
    std::function<bool()> reached;    // polled until the state is on screen
};

// A closed menu looks the same as one not yet opened. The first row still works because popup
// shows the menu inside enter, before the first poll. The message box is started from a timer
// because ShowMessage waits for its answer.
const WindowState States[] = {
    {"MenuShownAndClosed", [] { ShowAndCloseMenu([] {}); },
     [] { QMenu* menu = FileMenu(); return menu && !menu->isVisible(); }},
    {"MessageBoxUp",
     [] { QTimer::singleShot(0, [] { ShowMessage(MainFrame, 30, MB_OK | MB_ICONHAND, FALSE); }); },
     [] { return QApplication::activeModalWidget() != nullptr; }},
    {"NotebookOpenAfterAMenu", [] { ShowAndCloseMenu([] { PostCommand(CmdProfile); }); },
     [] { return TopLevelShown("Student Profile"); }},
    {"CalculatorOpen", [] { PostCommand(CmdFractionCalc); },
     [] { return QApplication::activeModalWidget() != nullptr; }},
};

[[noreturn]] void RunProgramInState(const WindowState& state, const std::string& display, const std::string& profile,
                                    int readyFd)
{
    // Qt reads both variables when it loads its platform plugin, so they must be set before the
    // program starts.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DISPLAY", display.c_str(), 1);
    // Product information and the file dialog of Save as are answered; then
    // the program shows what it shows on its own.
    pmtest::SetModalHandler([profile](const pmtest::ModalRequest& request) -> ULONG {
        if (request.kind == pmtest::ModalRequest::FileDialog) {
            std::snprintf(request.fileDlg->szFullFile, sizeof request.fileDlg->szFullFile, "%s", profile.c_str());
            return DID_OK;
        }
        return request.kind == pmtest::ModalRequest::MessageBox ? MBID_OK : DID_OK;
    });
    if (QuizzleStart() != 0)
        std::_Exit(9);
    // Sent, not posted, so that the command is handled while the handler above can still answer
    // its file dialog.
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(CmdSaveAs), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    pmtest::SetModalHandler(nullptr);
    PostCommand(CmdNextQuestion);
    state.enter();
    auto* poller = new QTimer;
    QObject::connect(poller, &QTimer::timeout, [poller, &state, readyFd] {
        if (state.reached()) {
            // Stopped first, so that the line is written once. The lambda may keep a reference to
            // state because this function does not return.
            poller->stop();
            if (write(readyFd, "ready\n", 6) != 6)
                std::_Exit(6);
        }
    });
    poller->start(50);
    QuizzleRun();
    // The loop must not end as after a normal close.
    std::_Exit(3);
}

// A file that cannot be opened reads as an empty string; the check for 536 bytes keeps two empty
// readings from passing as an intact profile.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DisplayServerLossTest : public ::testing::TestWithParam<WindowState> {};

TEST_P(DisplayServerLossTest, TheProcessEndsWithoutASignalAndTheProfileIntact)
{
    std::string display;
    const pid_t server = StartDisplayServer(display);
    if (server < 0)
        GTEST_SKIP() << "no Xvfb";
    char folder[] = "/tmp/quizzle-display-loss-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string profile = std::string(folder) + "/kept.prf";

    int readyPipe[2];
    ASSERT_EQ(pipe(readyPipe), 0);
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        close(readyPipe[0]);
        RunProgramInState(GetParam(), display, profile, readyPipe[1]);
    }
    // With the parent's write end closed, a program that dies early ends the read at once instead
    // of after 30 seconds.
    close(readyPipe[1]);
    std::string line;
    const bool ready = ReadLine(readyPipe[0], line, 30000) && line == "ready";
    close(readyPipe[0]);
    const std::string saved = Contents(profile);
    // Terminated, the server drops its clients and removes its lock and socket.
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);

    int status = 0;
    pid_t ended = 0;
    // Up to 300 waits of 100 ms, about 30 seconds. With WNOHANG, waitpid gives 0 as long as the
    // child runs.
    for (int waited = 0; waited < 300 && ended == 0; waited++) {
        ended = waitpid(program, &status, WNOHANG);
        if (ended == 0)
            usleep(100000);
    }
    // ended stays 0 after this kill, so the check below still reports a program that hung.
    if (ended == 0) {
        kill(program, SIGKILL);
        waitpid(program, &status, 0);
    }
    EXPECT_TRUE(ready) << "the state was not reached";
    EXPECT_NE(ended, 0) << "the program did not end when its display went away";
    EXPECT_FALSE(WIFSIGNALED(status)) << "signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    // Status 3 means that the event loop returned. Statuses 5 and 9 would pass here, but then
    // "ready" was not written and the first check fails.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 3)
        << "status " << status;
    EXPECT_EQ(saved.size(), 536u);
    EXPECT_EQ(Contents(profile), saved);
    std::remove(profile.c_str());
    rmdir(folder);
}

INSTANTIATE_TEST_SUITE_P(WindowStates, DisplayServerLossTest, ::testing::ValuesIn(States),
                         [](const ::testing::TestParamInfo<WindowState>& info) { return std::string(info.param.name); });

}  // namespace
