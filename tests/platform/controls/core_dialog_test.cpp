/*
 * Loads dialogs from templates and checks how they are created, shown, driven by keys and
 * dismissed. DialogProc, the usual procedure here, logs each message, takes a snapshot at
 * WM_INITDLG and hands on to the default procedure unless a test asks it to hold commands back.
 * Keys are sent as Qt events to the widget that has the focus, and their effect is read as the
 * command ids the dialog received. Snapshot and switch are shared by all tests, so SetUp resets
 * them. A modal run is ended by a handler that answers for the user or by a key queued before the
 * loop starts.
 */
#include <QKeyEvent>
#include <QTimer>

#include "platform/win/core_fixture.h"

namespace {

// The dialog as it was during WM_INITDLG, a state that is gone once loading returns with the
// dialog shown. The member visible starts as true, so the false a test expects must have been seen
// by the procedure.
struct InitView {
    bool called = false;
    bool visible = true;
    HWND focus = 0;
    PVOID params = nullptr;
    HWND check = 0;
};

// A dialog procedure is a plain function without access to the fixture, so the snapshot lives in
// one static object. Each WM_INITDLG that reaches DialogProc overwrites it, and it therefore
// describes the dialog loaded last.
InitView& Init()
{
    static InitView view;
    return view;
}

// Commands are recorded and, unless KeepOnCommand, dismiss as by default.
bool KeepOnCommand = false;

MRESULT DialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    CoreTest::Log().push_back({hwnd, msg, mp1, mp2});
    if (msg == WM_INITDLG) {
        Init().called = true;
        Init().visible = WinIsWindowVisible(hwnd) != FALSE;
        // At WM_INITDLG mp1 names the control that is to get the focus, and mp2 is the pointer the
        // caller gave when loading.
        Init().focus = HWNDFROMMP(mp1);
        Init().params = PVOIDFROMMP(mp2);
        Init().check = WinWindowFromID(hwnd, IdCheck);
    }
    // Swallowing the command keeps the default procedure from dismissing the dialog, which lets a
    // test send several commands to the same one.
    if (msg == WM_COMMAND && KeepOnCommand)
        return nullptr;
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// Dismisses with 1 whatever the command's id, so the result shows that a command came but not
// which one.
MRESULT DismissOnAnyCommand(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_COMMAND) {
        WinDismissDlg(hwnd, 1);
        return nullptr;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// The event is delivered before the call returns, so its effects can be checked at once. To reach
// a dialog inside its modal loop, the call itself has to be queued.
void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
}

class CoreDialogTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // Both outlive a test. Without the reset, a check that no WM_INITDLG came could see the
        // dialog of an earlier test.
        Init() = {};
        KeepOnCommand = false;
    }

    // The parent also becomes the owner. The dialog is only loaded, not run, so the test goes on
    // while it is open.
    HWND Load(ULONG id, HWND parent = HWND_DESKTOP)
    {
        return WinLoadDlg(parent, parent, DialogProc, 0, id, &params);
    }

    // Where keys go: the dialog's focus widget, else the dialog.
    QWidget* KeyTarget(HWND dialog)
    {
        QWidget* widget = WidgetOf(dialog);
        return widget->focusWidget() ? widget->focusWidget() : widget;
    }

    // Gives the ids in order of arrival since the log was last cleared. Filtering by window keeps
    // the commands of a page apart from those of the dialog around it.
    std::vector<USHORT> Commands(HWND dialog)
    {
        std::vector<USHORT> commands;
        for (const Seen& s : Log())
            if (s.hwnd == dialog && s.msg == WM_COMMAND)
                commands.push_back(SHORT1FROMMP(s.mp1));
        return commands;
    }

    // Only its address is used, as a pointer that can be recognised when it comes back with
    // WM_INITDLG.
    int params = 0;
};

TEST_F(CoreDialogTest, InitDialogComesWithItsControlsBeforeTheDialogIsShown)
{
    const HWND dialog = Load(DialogControls);
    ASSERT_NE(dialog, 0u);
    ASSERT_TRUE(Init().called);
    EXPECT_FALSE(Init().visible);
    EXPECT_NE(Init().check, 0u) << "controls exist at WM_INITDLG";
    EXPECT_EQ(Init().focus, Init().check) << "the first tab stop";
    EXPECT_EQ(Init().params, &params);
    EXPECT_TRUE(WinIsWindowVisible(dialog)) << "the template says visible";
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), Init().check) << "default focus after FALSE";
    EXPECT_EQ(WinQueryWindow(dialog, QW_PARENT), static_cast<HWND>(HWND_DESKTOP));
    EXPECT_TRUE(WidgetOf(dialog)->isWindow());
    EXPECT_EQ(WidgetOf(dialog)->windowTitle(), QString("Controls"));
}

TEST_F(CoreDialogTest, MissingTemplateOrForcedFailureLoadsNothing)
{
    EXPECT_EQ(Load(999), 0u);
    EXPECT_FALSE(Init().called);
    // This time the template exists, so only the forced failure can be the reason for the null
    // handle. In both cases the procedure must not have been called.
    pmtest::FailCall("WinLoadDlg", 1);
    EXPECT_EQ(Load(DialogControls), 0u);
    EXPECT_FALSE(Init().called);
    // WinDlgBox returns a result and no handle, so it reports a failed load as DID_ERROR.
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, DialogProc, 0, 999, nullptr), static_cast<ULONG>(DID_ERROR));
}

TEST_F(CoreDialogTest, DialogUnitsAreTwoPixelsEachWay)
{
    const HWND dialog = Load(DialogControls);
    SWP swp;
    WinQueryWindowPos(dialog, &swp);
    EXPECT_EQ(swp.cx, 400);
    EXPECT_EQ(swp.cy, 200);
    WinQueryWindowPos(WinWindowFromID(dialog, IdOk), &swp);
    EXPECT_EQ(swp.x, 8);
    EXPECT_EQ(swp.y, 8);
    EXPECT_EQ(swp.cx, 80);
    EXPECT_EQ(swp.cy, 24);
    // Window positions count from the bottom left corner, Qt's from the top left. In a dialog 200
    // high, a button 24 high whose lower edge is at 8 has its top at 200 - 8 - 24 = 168.
    EXPECT_EQ(WidgetOf(WinWindowFromID(dialog, IdOk))->geometry(), QRect(8, 200 - 8 - 24, 80, 24));
}

TEST_F(CoreDialogTest, PresentationFontsNameASizeAndAFace)
{
    const HWND dialog = Load(DialogControls);
    const QFont dialogFont = WidgetOf(dialog)->font();
    EXPECT_EQ(dialogFont.pointSize(), 12);
    EXPECT_TRUE(dialogFont.family() == "Liberation Sans" || dialogFont.family() == "DejaVu Sans")
        << dialogFont.family().toStdString();
    EXPECT_EQ(WidgetOf(WinWindowFromID(dialog, IdOk))->font().pointSize(), 12) << "controls take the dialog's font";

    const HWND big = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, DialogProc, 0, DialogOneButton, nullptr);
    const QFont bigFont = WidgetOf(WinWindowFromID(big, 2001))->font();
    EXPECT_EQ(bigFont.pointSize(), 24);
    EXPECT_EQ(bigFont.family(), QString("Liberation Serif"));
}

TEST_F(CoreDialogTest, ModalHandlerAnswersInsteadOfAPerson)
{
    std::vector<pmtest::ModalRequest> requests;
    pmtest::SetModalHandler([&](const pmtest::ModalRequest& r) -> ULONG {
        requests.push_back(r);
        // Visibility has to be checked in here, because the window no longer exists when WinDlgBox
        // returns.
        EXPECT_TRUE(WinIsWindowVisible(r.hwnd));
        return 7;
    });
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, DialogProc, 0, DialogControls, nullptr), 7u);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, pmtest::ModalRequest::Dialog);
    EXPECT_EQ(requests[0].id, static_cast<ULONG>(DialogControls));
    EXPECT_EQ(requests[0].caption, "Controls");
    EXPECT_FALSE(WinIsWindow(hab, requests[0].hwnd)) << "a dialog box is destroyed when done";
    EXPECT_EQ(pmtest::Events(), (std::vector<std::string>{"dialog 10"}));
}

TEST_F(CoreDialogTest, DismissalInsideTheHandlerWins)
{
    pmtest::SetModalHandler([](const pmtest::ModalRequest& r) -> ULONG {
        // The click dismisses the dialog with IdOk before the handler returns. That first result
        // stands, and the 9 is dropped; a handler's answer counts when the dialog is still open.
        WinSendMsg(WinWindowFromID(r.hwnd, IdOk), BM_CLICK, nullptr, nullptr);
        return 9;
    });
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, DialogProc, 0, DialogControls, nullptr),
              static_cast<ULONG>(IdOk));
}

TEST_F(CoreDialogTest, ModalLoopRunsUntilAKeyDismisses)
{
    const HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, DismissOnAnyCommand, 0, DialogOneButton, nullptr);
    ASSERT_NE(dialog, 0u);
    // WinProcessDlg does not return before the dialog is dismissed, so the key must be queued
    // beforehand. The zero timer fires once the loop handles events.
    QTimer::singleShot(0, [this, dialog] { Press(KeyTarget(dialog), Qt::Key_Escape); });
    EXPECT_EQ(WinProcessDlg(dialog), 1u) << "Escape closes even without a Cancel button";
    EXPECT_FALSE(WinIsWindowVisible(dialog));
    // Dismissal hid the dialog without destroying it, so the same handle can be run a second time.
    QTimer::singleShot(0, [this, dialog] { Press(KeyTarget(dialog), Qt::Key_Return); });
    EXPECT_EQ(WinProcessDlg(dialog), 1u) << "Enter presses the default button";
}

TEST_F(CoreDialogTest, EnterPressesTheDefaultOrTheFocusedButtonAndEscapeCancels)
{
    // Otherwise the first Enter would dismiss the dialog and the later keys would find it closed.
    KeepOnCommand = true;
    const HWND dialog = Load(DialogControls);
    Log().clear();
    Press(KeyTarget(dialog), Qt::Key_Return);
    // The first Enter came while the check box had the focus and so went to the default button,
    // IdOk. With a push button focused, Enter presses that one instead.
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, IdOther));
    Press(KeyTarget(dialog), Qt::Key_Enter);
    Press(KeyTarget(dialog), Qt::Key_Escape);
    EXPECT_EQ(Commands(dialog), (std::vector<USHORT>{IdOk, IdOther, DID_CANCEL}));
    ASSERT_FALSE(Log().empty());
    // Points into the log, so nothing may be sent to the dialog while it is in use. It finds the
    // command of the first Enter, which must look like a button press and not like a key.
    const Seen* first = nullptr;
    for (const Seen& s : Log())
        if (!first && s.msg == WM_COMMAND)
            first = &s;
    EXPECT_EQ(SHORT1FROMMP(first->mp2), CMDSRC_PUSHBUTTON);
}

TEST_F(CoreDialogTest, DefaultProcessingDismissesOnCommandAndCancelsOnClose)
{
    const HWND dialog = Load(DialogControls);
    // Closing the widget reaches the procedure as a cancel command, and the default handling of
    // that command dismisses the dialog.
    WidgetOf(dialog)->close();
    EXPECT_EQ(Commands(dialog), (std::vector<USHORT>{DID_CANCEL}));
    EXPECT_FALSE(WinIsWindowVisible(dialog)) << "dismissed by the default procedure";
    EXPECT_TRUE(WinIsWindow(hab, dialog)) << "a loaded dialog stays";
}

TEST_F(CoreDialogTest, TabVisitsOnlyTheTabStops)
{
    const HWND dialog = Load(DialogControls);
    std::vector<USHORT> visited;
    // The id is noted before Tab is pressed, so five rounds over four stops show the return to the
    // first one. The last Tab then leaves the focus on the spin button.
    for (int i = 0; i < 5; ++i) {
        visited.push_back(WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID));
        Press(KeyTarget(dialog), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (std::vector<USHORT>{IdCheck, IdSpin, IdOk, IdOther, IdCheck}));
    Press(KeyTarget(dialog), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID), IdCheck) << "back from the spin button";
    // Going back from the first stop wraps round to the last, IdOther.
    Press(KeyTarget(dialog), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID), IdOther);
}

TEST_F(CoreDialogTest, HelpButtonAsksForHelpInsteadOfACommand)
{
    KeepOnCommand = true;
    const HWND dialog = Load(DialogControls);
    Log().clear();
    WinSendDlgItemMsg(dialog, IdHelp, BM_CLICK, nullptr, nullptr);
    // The first list holds what must have arrived, the second what must not.
    ASSERT_TRUE(Sequence({{WM_HELP, dialog}}, {{WM_COMMAND, dialog}}));
    EXPECT_EQ(SHORT1FROMMP(Log().back().mp1), IdHelp);
    EXPECT_EQ(WidgetOf(WinWindowFromID(dialog, IdHelp))->focusPolicy(), Qt::NoFocus)
        << "no tab stop and no pointer focus";
}

TEST_F(CoreDialogTest, PageDialogWithoutFrameLivesInsideItsParent)
{
    const HWND dialog = Load(DialogControls);
    const HWND page = WinLoadDlg(dialog, dialog, DialogProc, 0, DialogPage, nullptr);
    ASSERT_NE(page, 0u);
    EXPECT_FALSE(WidgetOf(page)->isWindow());
    EXPECT_EQ(WidgetOf(page)->parentWidget(), WidgetOf(dialog));
    EXPECT_EQ(WinQueryWindow(page, QW_PARENT), dialog);
    EXPECT_EQ(WinQueryWindow(page, QW_OWNER), dialog);
    EXPECT_FALSE(WinIsWindowVisible(page)) << "not visible when loaded";
    EXPECT_EQ(WinWindowFromID(page, FID_TITLEBAR), 0u);

    // Keys a page has no use for go to the dialog around it.
    KeepOnCommand = true;
    // The page was loaded hidden, and a hidden Qt widget does not receive the focus.
    WinShowWindow(page, TRUE);
    ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, WinWindowFromID(page, IdPageCheck)));
    Log().clear();
    Press(KeyTarget(page), Qt::Key_Escape);
    Press(KeyTarget(page), Qt::Key_Return);
    // Neither key gives the page a command: Escape becomes the outer dialog's cancel, and Enter
    // presses the outer dialog's default button.
    EXPECT_EQ(Commands(page), std::vector<USHORT>{});
    EXPECT_EQ(Commands(dialog), (std::vector<USHORT>{DID_CANCEL, IdOk}));
}

// Hands everything to the fixture's recording procedure, so the control's WM_CREATE can be found
// in the log.
MRESULT CustomProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    return CoreTest::RecordingProc(hwnd, msg, mp1, mp2);
}

TEST_F(CoreDialogTest, ControlsOfRegisteredClassesAreCreatedLikeWindows)
{
    // The class must be registered before the dialog is loaded, because loading already creates
    // the control.
    ASSERT_TRUE(WinRegisterClass(hab, "CustomClass", CustomProc, 0, 0));
    Log().clear();
    const HWND dialog = Load(DialogCustom);
    const HWND custom = WinWindowFromID(dialog, IdCustom);
    ASSERT_NE(custom, 0u);
    EXPECT_TRUE(Sequence({{WM_CREATE, custom}}));
    EXPECT_EQ(WinQueryWindow(custom, QW_OWNER), dialog);
    SWP swp;
    WinQueryWindowPos(custom, &swp);
    EXPECT_EQ(swp.cx, 100);
    EXPECT_EQ(swp.cy, 40);
}

TEST_F(CoreDialogTest, SystemMenuMovesTheDialogFromTheKeyboard)
{
    const HWND dialog = Load(DialogControls);
    SWP before;
    WinQueryWindowPos(dialog, &before);
    // This only starts the move; the arrow keys that follow carry it out. As y counts upwards, the
    // Up key makes it larger.
    WinSendMsg(dialog, WM_SYSCOMMAND, MPFROMSHORT(SC_MOVE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    Press(WidgetOf(dialog), Qt::Key_Right);
    Press(WidgetOf(dialog), Qt::Key_Up);
    SWP moved;
    WinQueryWindowPos(dialog, &moved);
    EXPECT_GT(moved.x, before.x);
    EXPECT_GT(moved.y, before.y);
    Press(WidgetOf(dialog), Qt::Key_Escape);
    SWP after;
    WinQueryWindowPos(dialog, &after);
    EXPECT_EQ(after.x, before.x) << "Escape puts it back";
    EXPECT_EQ(after.y, before.y);
    EXPECT_TRUE(WinIsWindowVisible(dialog)) << "the Escape ended the move, not the dialog";
}

TEST_F(CoreDialogTest, SystemMenuCloseCancelsTheDialog)
{
    const HWND dialog = Load(DialogControls);
    // The menu's Close takes the same way as closing the widget: the procedure receives a cancel
    // command.
    WinSendMsg(dialog, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    EXPECT_EQ(Commands(dialog), (std::vector<USHORT>{DID_CANCEL}));
}

}  // namespace
