#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "platform/pmtest.h"
#include "shell/shell.h"

namespace {

QPointer<QWidget> MainWidget;

// Registered before the program starts, so it runs after the exit list.
void ReportWhatTheExitListLeft()
{
    std::fputs(MainWidget && MainWidget->isVisible() ? "widgets untouched\n" : "widgets torn down\n", stderr);
    std::fflush(stderr);
}

QWidget* FindMainWidget()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle().startsWith("Quizzle - "))
            return widget;
    }
    return nullptr;
}

void StartProgram()
{
    pmtest::SetModalHandler([](const pmtest::ModalRequest& request) -> ULONG {
        return request.kind == pmtest::ModalRequest::MessageBox ? MBID_OK : DID_OK;
    });
    if (QuizzleStart() != 0)
        std::_Exit(9);
    MainWidget = FindMainWidget();
    if (!MainWidget)
        std::_Exit(8);
}

}  // namespace

// The toolkit ends the process from inside its event processing when it loses
// the display: the exit list then runs without touching the toolkit's objects,
// and the process ends with the toolkit's status instead of a crash.
TEST(DisplayLossTest, AnExitFromInsideTheEventProcessingLeavesTheToolkitAlone)
{
    EXPECT_EXIT(
        {
            std::atexit(ReportWhatTheExitListLeft);
            StartProgram();
            WinPostMsg(MainClient, WM_COMMAND, MPFROMSHORT(1), MPFROM2SHORT(CMDSRC_MENU, FALSE));
            QTimer::singleShot(0, [] { std::exit(1); });
            QuizzleRun();
            std::_Exit(7);
        },
        ::testing::ExitedWithCode(1), "widgets untouched\n");
}

// After a normal end the same exit list tears the windows down.
TEST(DisplayLossTest, ANormalEndStillTearsTheWindowsDown)
{
    EXPECT_EXIT(
        {
            std::atexit(ReportWhatTheExitListLeft);
            StartProgram();
            WinPostMsg(MainFrame, WM_CLOSE, MPVOID(), MPVOID());
            std::exit(QuizzleRun());
        },
        ::testing::ExitedWithCode(0), "widgets torn down\n");
}
