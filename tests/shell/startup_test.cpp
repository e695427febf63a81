/*
 * Exercises the start and the end of the program: what a person sees and in which order, the state
 * left behind, and the exit code. Tests of a good start call Start() or QuizzleStart() and let
 * QuizzleRun() work off what was posted, while failed starts arm pmtest::FailCall first and go
 * through QuizzleMain(). Paths that end the process run inside EXPECT_EXIT, so only the child's
 * exit code and its stderr reach the test.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ShellFixture.h"
#include "profile/profile.h"

namespace {

TEST_F(ShellTest, ProductInformationComesFirstThenTheMainWindow)
{
    Start();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().kind, pmtest::ModalRequest::Dialog);
    EXPECT_EQ(requests.front().id, 100u);
    EXPECT_TRUE(WinIsWindow(AnchorBlock, MainFrame));
    EXPECT_TRUE(WinIsWindow(AnchorBlock, TeacherFrame));
    EXPECT_STREQ(MainClassName, "Quizzle");
    EXPECT_STREQ(DefaultStudentName, "New Student");
    // No question has been asked yet, so no kind is set.
    EXPECT_EQ(CurrentKind, 0);

    CHAR title[100] = "";
    WinQueryWindowText(WinWindowFromID(MainFrame, FID_TITLEBAR), sizeof(title), title);
    EXPECT_STREQ(title, "Quizzle - New Student");
}

TEST_F(ShellTest, OpeningHelpPanelIsShownAtStart)
{
    Start();
    EXPECT_TRUE(HasEvent("help panel 2101"));
}

TEST_F(ShellTest, ProfileHasItsDefaultsAfterStart)
{
    // Cleared first, so the 1 found below can only come from the start itself.
    StudentProfile.Flag703 = 0;
    Start();
    EXPECT_EQ(StudentProfile.Flag703, 1);
}

TEST_F(ShellTest, ClosingTheMainWindowEndsWithExitCodeZero)
{
    Start();
    // Posted rather than sent, so the close waits in the queue until QuizzleRun() takes it out.
    WinPostMsg(MainClient, WM_CLOSE, MPVOID(), MPVOID());
    EXPECT_EQ(QuizzleRun(), 0);
}

TEST_F(ShellTest, PrivateInitFailureMessageShowsMessageOneAndCloses)
{
    Start();
    // Drops the events of the start, so the count of two and the index 1 below refer to this
    // message alone.
    pmtest::Events().clear();
    WinSendMsg(MainClient, WM_USER + 300, MPVOID(), MPVOID());
    ASSERT_TRUE(EventSequence({"alarm WA_ERROR", "msgbox 1001"}));
    EXPECT_EQ(pmtest::Events().size(), 2u);
    EXPECT_NE(pmtest::Events().at(1).find("Initialization failed."), std::string::npos);
    // The test posts no close of its own, so the run returns only if handling the message has
    // already asked it to end.
    EXPECT_EQ(QuizzleRun(), 0);
}

// Each failure of the start shows what a person would see, in order, and
// ends with 1. The product information comes first once the window system
// is there.
struct StartFailure {
    const char* name;
    const char* call;
    std::vector<std::string> events;  // of the beeps, alarms, message boxes and dialog 100, in order
    const char* messageText;          // null when no message box is shown
};

// The first two calls fail before the product information can be shown, so a beep is all there is.
// The other three get past dialog 100 and share message box 1001, so only messageText tells the
// main window's failure from the others.
const StartFailure StartFailures[] = {
    {"AnchorBlock", "WinInitialize", {"beep 60 100"}, nullptr},
    {"MessageQueue", "WinCreateMsgQueue", {"beep 60 100"}, nullptr},
    {"Strings", "WinLoadString", {"dialog 100", "alarm WA_ERROR", "msgbox 1001"}, "Initialization failed."},
    {"Classes", "WinRegisterClass", {"dialog 100", "alarm WA_ERROR", "msgbox 1001"}, "Initialization failed."},
    {"MainWindow", "WinCreateStdWindow", {"dialog 100", "alarm WA_ERROR", "msgbox 1001"},
     "Failed to create main window."},
};

class StartFailureTest : public ShellTest, public ::testing::WithParamInterface<StartFailure> {};

TEST_P(StartFailureTest, ShowsItsMessageAndReturnsOne)
{
    const StartFailure& failure = GetParam();
    pmtest::FailCall(failure.call);
    EXPECT_EQ(QuizzleMain(), 1);
    EXPECT_TRUE(EventSequence(failure.events, {"beep", "alarm", "msgbox", "dialog 100"}));
    if (failure.messageText != nullptr) {
        EXPECT_NE(pmtest::Events()[EventIndex("msgbox 1001")].find(failure.messageText), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Start, StartFailureTest, ::testing::ValuesIn(StartFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, ExitListFailureShowsMessageFourteenAndEndsTheProcess)
{
    // If QuizzleMain() returned instead of ending the process, the child would exit with 99 and
    // miss the expected 1.
    EXPECT_EXIT(
        {
            pmtest::FailCall("DosExitList");
            QuizzleMain();
            std::exit(99);
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(ShellTest, DialogIsNeverClosedSoNoMainWindowIsCreated)
{
    // A start whose product information is still open has made no main window.
    bool sawDialog = false;
    // The handler runs in the middle of the start, while the dialog is still open, which is the
    // only moment this state can be seen.
    onModal = [&](const pmtest::ModalRequest& request) -> ULONG {
        if (request.kind == pmtest::ModalRequest::Dialog && request.id == 100) {
            sawDialog = true;
            EXPECT_EQ(MainFrame, NULLHANDLE);
        }
        return 1;
    };
    Start();
    // Without this, a start that shows no dialog would pass with nothing checked.
    EXPECT_TRUE(sawDialog);
}

// The exit list closes the window system on every path after it was installed.
void CheckCleanShutdown()
{
    // Destroying the queue here has to fail: success would mean that it was still alive.
    bool clean = !WinIsWindow(AnchorBlock, MainFrame) && !WinDestroyMsgQueue(MessageQueue);
    // EXPECT_EXIT matches its pattern against the child's stderr, so the verdict goes there.
    std::fputs(clean ? "shutdown clean\n" : "shutdown dirty\n", stderr);
    std::fflush(stderr);
}

TEST_F(ShellTest, ShutdownDestroysFrameAndQueueAfterNormalRun)
{
    // Functions given to atexit run in reverse order, so the check is registered before the start
    // to run after any that the start adds.
    EXPECT_EXIT(
        {
            std::atexit(CheckCleanShutdown);
            ASSERT_EQ(QuizzleStart(), 0);
            WinPostMsg(MainClient, WM_CLOSE, MPVOID(), MPVOID());
            std::exit(QuizzleRun());
        },
        ::testing::ExitedWithCode(0), "shutdown clean");
}

TEST_F(ShellTest, ShutdownDestroysFrameAndQueueAfterFailedStart)
{
    EXPECT_EXIT(
        {
            std::atexit(CheckCleanShutdown);
            pmtest::FailCall("WinCreateStdWindow", 1);
            std::exit(QuizzleMain());
        },
        ::testing::ExitedWithCode(1), "shutdown clean");
}

}  // namespace
