/*
 * Checks that routines added with DosExitList run when the process ends, by std::exit or by
 * DosExit, and which orders the call refuses. The tests that end a process do so inside
 * EXPECT_EXIT, in a child process, so neither the list they build nor the counter they raise
 * reaches the next test. What the routines did comes back as text on stderr, matched against a
 * pattern. A last test compares the sound calls with the event log.
 */
#include <cstdio>
#include <cstdlib>

#include "core_fixture.h"

namespace {

// Raised only in the child processes; the parent's copy stays 0, so the first run in each child
// prints 1.
int Runs = 0;

void CountingRoutine(ULONG)
{
    ++Runs;
    std::fprintf(stderr, "routine run %d\n", Runs);
    std::fflush(stderr);
    // Called while the list is being run. The DosExit test expects SecondRoutine to run after it
    // all the same.
    DosExitList(EXLST_EXIT, nullptr);
}

void SecondRoutine(ULONG)
{
    std::fputs("second routine\n", stderr);
    std::fflush(stderr);
}

// The same routine is added twice but must run once. The anchors matter: without ^ and $ the
// pattern would also match output that goes on with "routine run 2".
TEST(CoreExitListTest, RoutinesRunOnceWhenTheProcessEnds)
{
    EXPECT_EXIT(
        {
            DosExitList(EXLST_ADD, CountingRoutine);
            DosExitList(EXLST_ADD, CountingRoutine);
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "^routine run 1\n$");
}

// Routines are expected in the order they were added, and SecondRoutine may simply return without
// an EXLST_EXIT call.
TEST(CoreExitListTest, DosExitRunsTheRoutinesThenEndsWithItsCode)
{
    EXPECT_EXIT(
        {
            DosExitList(EXLST_ADD, CountingRoutine);
            DosExitList(EXLST_ADD, SecondRoutine);
            DosExit(EXIT_PROCESS, 1);
        },
        ::testing::ExitedWithCode(1), "^routine run 1\nsecond routine\n$");
}

TEST(CoreExitListTest, RemovedRoutinesDoNotRun)
{
    EXPECT_EXIT(
        {
            DosExitList(EXLST_ADD, CountingRoutine);
            DosExitList(EXLST_ADD, SecondRoutine);
            DosExitList(EXLST_REMOVE, CountingRoutine);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^second routine\n$");
}

TEST(CoreExitListTest, RoutineCanCloseTheWindowSystemAtTheEnd)
{
    // As the program's own routine does: after windows, dialogs and message
    // boxes have made the window system's statics.
    EXPECT_EXIT(
        {
            static HAB hab = WinInitialize(0);
            static HMQ hmq = WinCreateMsgQueue(hab, 0);
            static HWND frame = 0;
            DosExitList(EXLST_ADD, [](ULONG) {
                // The handles are statics because a lambda passed as a plain function pointer
                // cannot capture locals. They are released in reverse order of creation: frame,
                // queue, then window system.
                if (WinIsWindow(hab, frame))
                    WinDestroyWindow(frame);
                WinDestroyMsgQueue(hmq);
                WinTerminate(hab);
                std::fputs("closed\n", stderr);
            });
            pmtest::UseResources(&CoreResources);
            pmtest::SetModalHandler([](const pmtest::ModalRequest&) -> ULONG { return 1; });
            ULONG flags = FCF_STANDARD;
            WinRegisterClass(hab, "ExitClient", WinDefWindowProc, 0, 0);
            HWND client = 0;
            frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "ExitClient", "", WS_VISIBLE, 0, 1, &client);
            WinDlgBox(HWND_DESKTOP, client, WinDefDlgProc, 0, DialogControls, nullptr);
            pmtest::SetModalHandler(nullptr);
            WinPostMsg(client, WM_CLOSE, nullptr, nullptr);
            QMSG qmsg;
            while (WinGetMsg(hab, &qmsg, 0, 0, 0))
                WinDispatchMsg(hab, &qmsg);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "closed");
}

TEST(CoreExitListTest, OrdersOtherThanAddRemoveAndExitAreRejected)
{
    EXPECT_EQ(DosExitList(EXLST_EXIT, nullptr), static_cast<APIRET>(NO_ERROR));
    EXPECT_NE(DosExitList(EXLST_ADD, nullptr), static_cast<APIRET>(NO_ERROR));
    // SecondRoutine was added only in child processes, so here it is not on the list and cannot be
    // removed.
    EXPECT_NE(DosExitList(EXLST_REMOVE, SecondRoutine), static_cast<APIRET>(NO_ERROR));
    EXPECT_NE(DosExitList(9, SecondRoutine), static_cast<APIRET>(NO_ERROR));
    // Makes the next call fail although its order and routine are valid.
    pmtest::FailCall("DosExitList", 1);
    EXPECT_NE(DosExitList(EXLST_ADD, SecondRoutine), static_cast<APIRET>(NO_ERROR));
    pmtest::ClearFailures();
}

TEST(CoreSoundTest, BeepsAndAlarmsAreLogged)
{
    // The event log is shared and this plain TEST has no fixture to empty it.
    pmtest::Events().clear();
    EXPECT_EQ(DosBeep(60, 100), static_cast<APIRET>(NO_ERROR));
    EXPECT_TRUE(WinAlarm(HWND_DESKTOP, WA_ERROR));
    EXPECT_TRUE(WinAlarm(HWND_DESKTOP, WA_WARNING));
    // A refused alarm must leave no event: four calls, three entries below.
    EXPECT_FALSE(WinAlarm(HWND_DESKTOP, 77));
    EXPECT_EQ(pmtest::Events(), (std::vector<std::string>{"beep 60 100", "alarm WA_ERROR", "alarm WA_WARNING"}));
}

}  // namespace
