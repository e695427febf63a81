/*
 * Exercises the PM message queue on top of the Qt event loop: posting, sending, fetching,
 * filtering, broadcasting, modal dialogs and shutdown. Posted messages wait until WinGetMsg
 * fetches them and WinDispatchMsg hands them to the window procedure, while sent and broadcast
 * ones reach the procedure inside the call. Tests tell the two paths apart through the fixture's
 * log and the numbers carried in mp1. The later tests leave the fixture aside, start and end the
 * window system themselves, and use pmtest to make chosen calls fail.
 */
#include <QTimer>

#include "core_fixture.h"

namespace {

// Values from WM_USER upwards are free for applications, so no system message can be mistaken for
// this one.
constexpr ULONG WM_TEST = WM_USER + 1;

using CoreMessageLoopTest = CoreTest;

TEST_F(CoreMessageLoopTest, PostedMessagesWaitForTheLoopWhileSentOnesArriveAtOnce)
{
    const HWND hwnd = CreateClient(HWND_DESKTOP, 0, 0, 10, 10, 0);
    ASSERT_NE(hwnd, 0u);
    Log().clear();
    ASSERT_TRUE(WinPostMsg(hwnd, WM_TEST, MPFROMLONG(1), nullptr));
    // The message sent second arrives first: the log holds the 2 while the posted 1 is still
    // queued.
    WinSendMsg(hwnd, WM_TEST, MPFROMLONG(2), nullptr);
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(LONGFROMMP(Log()[0].mp1), 2u);

    QMSG qmsg;
    // Zero for the window and for both ends of the message range means no filter.
    ASSERT_TRUE(WinGetMsg(hab, &qmsg, 0, 0, 0));
    EXPECT_EQ(qmsg.hwnd, hwnd);
    EXPECT_EQ(qmsg.msg, WM_TEST);
    EXPECT_EQ(LONGFROMMP(qmsg.mp1), 1u);
    EXPECT_EQ(Log().size(), 1u) << "WinGetMsg only fetches";
    WinDispatchMsg(hab, &qmsg);
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(LONGFROMMP(Log()[1].mp1), 1u);
}

TEST_F(CoreMessageLoopTest, QueuedMessagesComeOutInOrderAndQuitEndsTheLoop)
{
    const HWND hwnd = CreateClient(HWND_DESKTOP, 0, 0, 10, 10, 0);
    for (ULONG i = 1; i <= 3; ++i)
        WinPostMsg(hwnd, WM_TEST, MPFROMLONG(i), nullptr);
    // WM_QUIT goes to the queue and not to a window. It lies behind the three messages, so they
    // are all delivered before the loop ends.
    WinPostMsg(0, WM_QUIT, nullptr, nullptr);
    QMSG qmsg;
    std::vector<ULONG> order;
    // WinGetMsg returns FALSE for WM_QUIT but still fills qmsg, which is why the message can be
    // checked after the loop.
    while (WinGetMsg(hab, &qmsg, 0, 0, 0))
        order.push_back(LONGFROMMP(qmsg.mp1));
    EXPECT_EQ(order, (std::vector<ULONG>{1, 2, 3}));
    EXPECT_EQ(qmsg.msg, static_cast<ULONG>(WM_QUIT));
}

TEST_F(CoreMessageLoopTest, DefaultProcessingOfCloseQuits)
{
    const HWND hwnd = CreateClient(HWND_DESKTOP, 0, 0, 10, 10, 0);
    WinSendMsg(hwnd, WM_CLOSE, nullptr, nullptr);
    QMSG qmsg;
    // Default processing of WM_CLOSE posts WM_QUIT, and fetching that gives FALSE.
    EXPECT_FALSE(WinGetMsg(hab, &qmsg, 0, 0, 0));
}

TEST_F(CoreMessageLoopTest, AnEmptyQueueWaitsForQtEventsAndTheirMessages)
{
    const HWND hwnd = CreateClient(HWND_DESKTOP, 0, 0, 10, 10, 0);
    // Nothing is queued when WinGetMsg is called, so it has to run Qt events while it waits;
    // otherwise the timer would never fire and the call would not return.
    QTimer::singleShot(10, [hwnd] { WinPostMsg(hwnd, WM_TEST, MPFROMLONG(7), nullptr); });
    QMSG qmsg;
    ASSERT_TRUE(WinGetMsg(hab, &qmsg, 0, 0, 0));
    EXPECT_EQ(LONGFROMMP(qmsg.mp1), 7u);
}

TEST_F(CoreMessageLoopTest, PostingFailsForAWindowThatIsGoneAndWithoutAQueue)
{
    const HWND hwnd = CreateClient(HWND_DESKTOP, 0, 0, 10, 10, 0);
    ASSERT_TRUE(WinDestroyWindow(hwnd));
    EXPECT_FALSE(WinPostMsg(hwnd, WM_TEST, nullptr, nullptr));
    // The low 16 bits of the error value are the code and the upper ones the severity, so the
    // latter are masked off.
    EXPECT_EQ(WinGetLastError(hab) & 0xFFFF, static_cast<ERRORID>(PMERR_INVALID_HWND));
    EXPECT_EQ(WinSendMsg(hwnd, WM_TEST, nullptr, nullptr), nullptr);
    // This is the fixture's own queue, so hmq is given a new one at the end of the test and does
    // not keep a dead handle.
    ASSERT_TRUE(WinDestroyMsgQueue(hmq));
    EXPECT_FALSE(WinDestroyMsgQueue(hmq));
    EXPECT_FALSE(WinPostMsg(0, WM_QUIT, nullptr, nullptr));
    hmq = WinCreateMsgQueue(hab, 0);
    EXPECT_NE(hmq, 0u);
}

TEST_F(CoreMessageLoopTest, BroadcastReachesEveryDescendantButNotTheWindowItself)
{
    const HWND top = CreateClient(HWND_DESKTOP, 0, 0, 100, 100, 0);
    const HWND child = CreateClient(top, 0, 0, 50, 50);
    const HWND grandchild = CreateClient(child, 0, 0, 20, 20);
    const HWND sibling = CreateClient(top, 50, 50, 50, 50);
    Log().clear();
    // Each child is followed by its own descendants before the next sibling, so grandchild comes
    // between child and sibling. The sender's target, top, gets nothing.
    ASSERT_TRUE(WinBroadcastMsg(top, WM_TEST, MPFROMLONG(1), nullptr, BMSG_SEND | BMSG_DESCENDANTS));
    EXPECT_TRUE(Sequence({{WM_TEST, child}, {WM_TEST, grandchild}, {WM_TEST, sibling}}, {{WM_TEST, top}}));

    Log().clear();
    WinBroadcastMsg(top, WM_TEST, nullptr, nullptr, BMSG_SEND);
    EXPECT_TRUE(Sequence({{WM_TEST, child}, {WM_TEST, sibling}}, {{WM_TEST, top}, {WM_TEST, grandchild}}))
        << "without BMSG_DESCENDANTS only the children";
}

MRESULT DestroyingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    // A receiver that destroys a window the broadcast has not reached yet.
    if (msg == WM_TEST)
        WinDestroyWindow(HWNDFROMMP(mp1));
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

TEST_F(CoreMessageLoopTest, BroadcastSkipsWindowsDestroyedOnTheWay)
{
    ASSERT_TRUE(WinRegisterClass(hab, "Destroying", DestroyingProc, 0, 0));
    const HWND top = CreateClient(HWND_DESKTOP, 0, 0, 100, 100, 0);
    // This window is made before second, and broadcasts reach siblings in that order, so its
    // procedure runs while second is still waiting for its turn.
    const HWND first = WinCreateWindow(top, "Destroying", "", 0, 0, 0, 10, 10, top, HWND_TOP, 1, nullptr, nullptr);
    const HWND second = CreateClient(top, 0, 0, 10, 10);
    ASSERT_NE(first, 0u);
    Log().clear();
    // The handle of the window to destroy travels in mp1. The broadcast has to check each window
    // again just before sending, since a list gathered at the start would still name second.
    WinBroadcastMsg(top, WM_TEST, MPFROMHWND(second), nullptr, BMSG_SEND | BMSG_DESCENDANTS);
    EXPECT_FALSE(WinIsWindow(hab, second));
    EXPECT_TRUE(Sequence({}, {{WM_TEST, second}}));
}

MRESULT PostingDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_INITDLG:
        // The modal loop has not started yet during WM_INITDLG, so the message stays queued until
        // that loop fetches it. Its 42 then becomes the dialog's result through WinDismissDlg.
        WinPostMsg(hwnd, WM_TEST, MPFROMLONG(42), nullptr);
        return MRFROMLONG(FALSE);
    case WM_TEST:
        WinDismissDlg(hwnd, LONGFROMMP(mp1));
        return nullptr;
    default:
        return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }
}

TEST_F(CoreMessageLoopTest, ModalLoopDispatchesPostedMessagesUntilDismissed)
{
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, PostingDialogProc, 0, DialogControls, nullptr), 42u);
}

MRESULT QuitInsideDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_INITDLG) {
        WinPostMsg(0, WM_QUIT, nullptr, nullptr);
        return MRFROMLONG(FALSE);
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

TEST_F(CoreMessageLoopTest, QuitDuringAModalLoopEndsItAndStaysForTheMainLoop)
{
    // No one dismisses this dialog; WM_QUIT ends its loop and DID_ERROR is the result.
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, QuitInsideDialogProc, 0, DialogControls, nullptr),
              static_cast<ULONG>(DID_ERROR));
    QMSG qmsg;
    // The modal loop must leave WM_QUIT for the outer one. If it were used up, this call would
    // wait on an empty queue and the program would not end.
    EXPECT_FALSE(WinGetMsg(hab, &qmsg, 0, 0, 0));
}

TEST_F(CoreMessageLoopTest, MessageFilterLeavesOtherMessagesQueued)
{
    const HWND hwnd = CreateClient(HWND_DESKTOP, 0, 0, 10, 10, 0);
    WinPostMsg(hwnd, WM_TEST, nullptr, nullptr);
    WinPostMsg(hwnd, WM_TEST + 1, nullptr, nullptr);
    QMSG qmsg;
    // The range has the same first and last value, so the older WM_TEST is passed over but keeps
    // its place for the unfiltered call below.
    ASSERT_TRUE(WinGetMsg(hab, &qmsg, 0, WM_TEST + 1, WM_TEST + 1));
    EXPECT_EQ(qmsg.msg, WM_TEST + 1);
    ASSERT_TRUE(WinGetMsg(hab, &qmsg, 0, 0, 0));
    EXPECT_EQ(qmsg.msg, WM_TEST);
}

TEST(CoreWindowSystemTest, InitializeAgainAfterTerminate)
{
    // The second round shows that nothing left from the first, such as the registered class or a
    // window still open, prevents a new start.
    for (int round = 0; round < 2; ++round) {
        const HAB hab = WinInitialize(0);
        ASSERT_NE(hab, 0u) << "round " << round;
        const HMQ hmq = WinCreateMsgQueue(hab, 0);
        ASSERT_NE(hmq, 0u);
        ASSERT_TRUE(WinRegisterClass(hab, "Again", WinDefWindowProc, 0, 0));
        const HWND hwnd = WinCreateWindow(HWND_DESKTOP, "Again", "", WS_VISIBLE, 0, 0, 10, 10, 0, HWND_TOP, 1,
                                          nullptr, nullptr);
        EXPECT_NE(hwnd, 0u);
        EXPECT_TRUE(WinDestroyMsgQueue(hmq));
        EXPECT_TRUE(WinTerminate(hab));
        EXPECT_FALSE(WinIsWindow(hab, hwnd)) << "terminating destroys what was left";
        EXPECT_FALSE(WinTerminate(hab));
    }
}

// A start call to be failed, by the name that pmtest knows it under.
struct CoreFailure {
    const char* name;
    const char* call;
};

class CoreForcedFailureTest : public ::testing::TestWithParam<CoreFailure> {};

TEST_P(CoreForcedFailureTest, StartCallsHonourForcedFailures)
{
    // The failure is set before the first start call because WinInitialize may be the one chosen.
    pmtest::FailCall(GetParam().call, 1);
    HAB hab = WinInitialize(0);
    HMQ hmq = hab ? WinCreateMsgQueue(hab, 0) : 0;
    const APIRET exitList = DosExitList(EXLST_EXIT, nullptr);
    const bool registered = hab && WinRegisterClass(hab, "Forced", WinDefWindowProc, 0, 0);
    const std::string call = GetParam().call;
    // Each line expects a failure exactly when its call is the chosen one. The hab != 0 conditions
    // keep consequences out: if WinInitialize fails, the queue and the class are missing too, but
    // neither call was made.
    EXPECT_EQ(hab == 0, call == "WinInitialize");
    EXPECT_EQ(hab != 0 && hmq == 0, call == "WinCreateMsgQueue");
    EXPECT_EQ(exitList != NO_ERROR, call == "DosExitList");
    EXPECT_EQ(hab != 0 && !registered, call == "WinRegisterClass");
    // Asking ShouldFail uses up one ordered failure, so FALSE here shows that the call above took
    // the single one.
    EXPECT_FALSE(pmtest::ShouldFail(GetParam().call)) << "failed only once";
    // The queue belongs to the anchor block, so it is destroyed first, and each handle is released
    // only if it was obtained.
    if (hmq)
        WinDestroyMsgQueue(hmq);
    if (hab)
        WinTerminate(hab);
}

const CoreFailure CoreFailures[] = {
    {"Initialize", "WinInitialize"},
    {"MessageQueue", "WinCreateMsgQueue"},
    {"ExitList", "DosExitList"},
    {"RegisterClass", "WinRegisterClass"},
};

INSTANTIATE_TEST_SUITE_P(Calls, CoreForcedFailureTest, ::testing::ValuesIn(CoreFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CoreForcedFailureCountTest, FailsTheGivenNumberOfTimesOrAlways)
{
    pmtest::FailCall("X", 2);
    EXPECT_TRUE(pmtest::ShouldFail("X"));
    EXPECT_TRUE(pmtest::ShouldFail("X"));
    EXPECT_FALSE(pmtest::ShouldFail("X"));
    // Without a count the failure does not run out, so it lasts until ClearFailures. The counts
    // are kept per name, which is why X stays used up.
    pmtest::FailCall("Y");
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(pmtest::ShouldFail("Y"));
    EXPECT_FALSE(pmtest::ShouldFail("X"));
    pmtest::ClearFailures();
    EXPECT_FALSE(pmtest::ShouldFail("Y"));
}

}  // namespace
