/*
 * Creates standard frame windows and checks their creation order, layout, closing, accelerators
 * and mouse dragging. ClientProc notes what the client can see during WM_CREATE in the shared
 * Creation() record, then passes each message to CoreTest::RecordingProc, whose log the tests
 * compare through Sequence. CoreFrameTest resets that record and registers the class before any
 * frame is made. CoreChildFrameTest adds a second frame inside the first one's client and drags it
 * with synthetic mouse events.
 */
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>

#include "core_fixture.h"
#include "platform/win/Accelerators.h"

namespace {

// What the client saw while its frame was being made.
struct CreationView {
    HWND parent = 0;
    HWND titleBar = 0;
    RECTL rect{};
};

// A window procedure has no pointer to the fixture, so the record is a static. Each WM_CREATE of
// the class overwrites it, so after two frames it describes the later one.
CreationView& Creation()
{
    static CreationView view;
    return view;
}

MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    // WinCreateStdWindow has not returned yet, so the frame is found from the client's parent and
    // not from the fixture.
    if (msg == WM_CREATE) {
        Creation().parent = WinQueryWindow(hwnd, QW_PARENT);
        Creation().titleBar = WinWindowFromID(Creation().parent, FID_TITLEBAR);
        WinQueryWindowRect(hwnd, &Creation().rect);
        char title[20] = "";
        // A length of 0 means the frame was created without a title. Only then is one set, so the
        // frame made by CreateMain gets this text and the child frame keeps "Teacher".
        if (WinQueryWindowText(Creation().titleBar, sizeof(title), title) == 0)
            WinSetWindowText(Creation().titleBar, "Set while creating");
    }
    return CoreTest::RecordingProc(hwnd, msg, mp1, mp2);
}

class CoreFrameTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        Creation() = {};
        ASSERT_TRUE(WinRegisterClass(hab, "Client", ClientProc, CS_SIZEREDRAW, 0));
    }

    // Fills the client member as well as returning the frame, so a second call replaces the first
    // client's handle.
    HWND CreateMain(ULONG flags = FCF_STANDARD)
    {
        frameFlags = flags;
        return WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &frameFlags, "Client", "", WS_VISIBLE, 0, 1, &client);
    }

    ULONG frameFlags = 0;
    HWND client = 0;
};

TEST_F(CoreFrameTest, ClientIsCreatedInsideItsFrameWithTheTitleBarAlreadyThere)
{
    const HWND frame = CreateMain();
    ASSERT_NE(frame, 0u);
    ASSERT_NE(client, 0u);
    EXPECT_EQ(Creation().parent, frame);
    EXPECT_NE(Creation().titleBar, 0u);
    EXPECT_GT(Creation().rect.xRight, 0) << "the client has its size during WM_CREATE";
    // The text was set on the title bar window; both the Qt window title and the frame's own text
    // must follow it.
    EXPECT_EQ(WidgetOf(frame)->windowTitle(), QString("Set while creating"));
    char title[40];
    WinQueryWindowText(frame, sizeof(title), title);
    EXPECT_STREQ(title, "Set while creating");

    EXPECT_EQ(WinQueryWindowUShort(frame, QWS_ID), 1);
    EXPECT_EQ(WinQueryWindowUShort(client, QWS_ID), FID_CLIENT);
    EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), client);
    EXPECT_NE(WinWindowFromID(frame, FID_SYSMENU), 0u);
    const std::vector<ULONG> first = Messages(client);
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[0], static_cast<ULONG>(WM_CREATE)) << "the client's first message";
    // Sequence looks only at the messages in its rows, so others may come between, but a second
    // WM_SIZE would fail.
    EXPECT_TRUE(Sequence({{WM_CREATE, client}, {WM_SIZE, client}}));
    EXPECT_TRUE(WinIsWindowVisible(client));
    EXPECT_FALSE(WidgetOf(frame)->windowIcon().isNull());
}

TEST_F(CoreFrameTest, ShellPositionIsASensibleSizeOnTheScreen)
{
    const HWND frame = CreateMain();
    SWP swp;
    WinQueryWindowPos(frame, &swp);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_GT(swp.cx, 200);
    EXPECT_GT(swp.cy, 150);
    EXPECT_LE(swp.cx, 800);
    EXPECT_LE(swp.cy, 600);
    EXPECT_GE(swp.x, 0);
    EXPECT_GE(swp.y, 0);
    EXPECT_LE(swp.x + swp.cx, screen.width());
    EXPECT_LE(swp.y + swp.cy, screen.height());
}

TEST_F(CoreFrameTest, ClientFillsTheFrameBelowTheMenuBarAtEverySize)
{
    const HWND frame = CreateMain();
    const HWND menu = WinWindowFromID(frame, FID_MENU);
    ASSERT_NE(menu, 0u);
    ASSERT_NE(qobject_cast<QMenuBar*>(WidgetOf(menu)), nullptr);
    for (const QSize size : {QSize(640, 480), QSize(301, 203)}) {
        // Emptied on each pass, so every resize must send exactly one WM_SIZE.
        Log().clear();
        ASSERT_TRUE(WinSetWindowPos(frame, 0, 10, 10, size.width(), size.height(), SWP_MOVE | SWP_SIZE));
        SWP menuPos, clientPos;
        WinQueryWindowPos(menu, &menuPos);
        WinQueryWindowPos(client, &clientPos);
        EXPECT_EQ(clientPos.x, 0);
        EXPECT_EQ(clientPos.y, 0);
        EXPECT_EQ(clientPos.cx, size.width());
        EXPECT_GT(menuPos.cy, 0);
        EXPECT_EQ(clientPos.cy + menuPos.cy, size.height());
        // PM counts y upwards from the bottom, so the client sits at 0 and the menu bar starts
        // where the client ends. If the bar were 20 high in a frame of 480, the client would be
        // 460 high and the bar's y would be 460.
        EXPECT_EQ(menuPos.y, clientPos.cy);
        EXPECT_TRUE(Sequence({{WM_SIZE, client}}));
    }
}

TEST_F(CoreFrameTest, FrameWithoutItsResourcesOrClassIsNotMade)
{
    pmtest::UseResources(nullptr);
    EXPECT_EQ(CreateMain(), 0u);
    EXPECT_EQ(WinGetLastError(hab) & 0xFFFF, static_cast<ERRORID>(PMERR_RESOURCE_NOT_FOUND));
    pmtest::UseResources(&CoreResources);
    // A title bar alone needs no menu, icon or accelerator table, which leaves the unknown class
    // as the reason to fail.
    ULONG flags = FCF_TITLEBAR;
    EXPECT_EQ(WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "NoSuchClass", "", 0, 0, 1, &client), 0u);
    EXPECT_EQ(client, 0u);
    // Fails one call only: the first CreateMain below gives 0, the second a frame.
    pmtest::FailCall("WinCreateStdWindow", 1);
    EXPECT_EQ(CreateMain(), 0u);
    EXPECT_NE(CreateMain(), 0u);
}

TEST_F(CoreFrameTest, CloseButtonTellsTheClientWhoseDefaultEndsTheLoop)
{
    const HWND frame = CreateMain();
    Log().clear();
    // Closing the Qt widget only sends WM_CLOSE to the client and the frame stays. The default
    // processing then posts WM_QUIT, for which WinGetMsg returns FALSE.
    WidgetOf(frame)->close();
    EXPECT_TRUE(Sequence({{WM_CLOSE, client}}));
    EXPECT_TRUE(WinIsWindow(hab, frame)) << "the procedure decides";
    QMSG qmsg;
    EXPECT_FALSE(WinGetMsg(hab, &qmsg, 0, 0, 0));
}

TEST_F(CoreFrameTest, AcceleratorsReachTheClientAsCommands)
{
    const HWND frame = CreateMain();
    const QList<QShortcut*> shortcuts = WidgetOf(frame)->findChildren<QShortcut*>();
    QShortcut* del = nullptr;
    for (QShortcut* s : shortcuts) {
        if (s->key() == QKeySequence(Qt::Key_Delete))
            del = s;
    }
    ASSERT_NE(del, nullptr);
    Log().clear();
    // Raises the shortcut's signal directly, so the test does not depend on which window has the
    // keyboard.
    emit del->activated();
    // An ASSERT, because Log().back() below needs a log that is not empty.
    ASSERT_TRUE(Sequence({{WM_COMMAND, client}}));
    EXPECT_EQ(SHORT1FROMMP(Log().back().mp1), 2500);
    EXPECT_EQ(SHORT1FROMMP(Log().back().mp2), CMDSRC_ACCELERATOR);
}

struct KeyCase {
    const char* name;
    ACCEL accel;
    QKeySequence expected;
};

// Each entry holds flags, key and command. The command plays no part in the expected key, a
// lower-case 'n' becomes Key_N, and an unknown virtual key gives an empty sequence.
const KeyCase Keys[] = {
    {"AltBackspace", {AF_VIRTUALKEY | AF_ALT, VK_BACKSPACE, 2100}, QKeySequence(Qt::ALT | Qt::Key_Backspace)},
    {"ShiftDelete", {AF_VIRTUALKEY | AF_SHIFT, VK_DELETE, 2200}, QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
    {"CtrlInsert", {AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, 2300}, QKeySequence(Qt::CTRL | Qt::Key_Insert)},
    {"ShiftInsert", {AF_VIRTUALKEY | AF_SHIFT, VK_INSERT, 2400}, QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
    {"Delete", {AF_VIRTUALKEY, VK_DELETE, 2500}, QKeySequence(Qt::Key_Delete)},
    {"F1", {AF_VIRTUALKEY, VK_F1, 1}, QKeySequence(Qt::Key_F1)},
    {"CharacterWithCtrl", {AF_CHAR | AF_CONTROL, 'n', 1}, QKeySequence(Qt::CTRL | Qt::Key_N)},
    {"UnknownVirtualKey", {AF_VIRTUALKEY, 0x7F, 1}, QKeySequence()},
};

class CoreAcceleratorKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CoreAcceleratorKeyTest, EntryBecomesTheQtKey)
{
    EXPECT_EQ(AcceleratorKey(GetParam().accel), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, CoreAcceleratorKeyTest, ::testing::ValuesIn(Keys),
                         [](const auto& info) { return std::string(info.param.name); });

// A frame inside another window's client, with a title bar and border the
// platform draws itself.
class CoreChildFrameTest : public CoreFrameTest {
protected:
    void SetUp() override
    {
        CoreFrameTest::SetUp();
        main = CreateMain();
        ASSERT_NE(main, 0u);
        WinSetWindowPos(main, 0, 10, 10, 600, 400, SWP_MOVE | SWP_SIZE);
        // Kept apart from the second frame's client, since the new frame is created as a child of
        // this window.
        mainClient = client;
        ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER;
        teacher = WinCreateStdWindow(mainClient, WS_VISIBLE, &flags, "Client", "Teacher", WS_VISIBLE, 0, 1,
                                     &teacherClient);
        ASSERT_NE(teacher, 0u);
        // The drag tests below calculate from this position: x 400, y 0, 150 wide and 100 high.
        WinSetWindowPos(teacher, HWND_TOP, 400, 0, 150, 100, SWP_MOVE | SWP_SIZE);
    }

    HWND main = 0;
    HWND mainClient = 0;
    HWND teacher = 0;
    HWND teacherClient = 0;
};

TEST_F(CoreChildFrameTest, LivesInsideItsParentWithTheClientUnderItsTitle)
{
    EXPECT_EQ(WidgetOf(teacher)->parentWidget(), WidgetOf(mainClient));
    EXPECT_FALSE(WidgetOf(teacher)->isWindow());
    char title[20];
    WinQueryWindowText(WinWindowFromID(teacher, FID_TITLEBAR), sizeof(title), title);
    EXPECT_STREQ(title, "Teacher");
    SWP c;
    WinQueryWindowPos(teacherClient, &c);
    EXPECT_GT(c.x, 0) << "inside the border";
    EXPECT_GT(c.y, 0);
    // The left border is counted again for the right one, so both must be equally wide: with
    // borders of 4 the client would be 142 wide.
    EXPECT_EQ(c.x + c.cx + c.x, 150);
    // With y counted from the bottom, this sum is the client's top edge; what remains up to 100
    // holds the title bar.
    EXPECT_LT(c.y + c.cy, 100) << "below the title bar";
    EXPECT_GT(c.cy, 40);
}

TEST_F(CoreChildFrameTest, DraggingTheTitleBarMovesItWithinTheParent)
{
    WinShowWindow(main, TRUE);
    QWidget* widget = WidgetOf(teacher);
    // Widget coordinates start at the top left, so this point lies in the title bar, halfway
    // across the frame.
    const QPoint title(75, 8);
    const QPoint start = widget->mapToGlobal(title);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(title), QPointF(start), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    // The pointer goes 30 left and 20 up on the screen. That takes x from 400 to 370, while PM's
    // upward y grows from 0 to 20.
    QMouseEvent move(QEvent::MouseMove, QPointF(title + QPoint(-30, -20)), QPointF(start + QPoint(-30, -20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    // The frame has followed the pointer, so the local position is the title point again while the
    // global one keeps the offset.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(title), QPointF(start + QPoint(-30, -20)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
    SWP swp;
    WinQueryWindowPos(teacher, &swp);
    EXPECT_EQ(swp.x, 370);
    EXPECT_EQ(swp.y, 20) << "up on the screen is up in PM";
    EXPECT_EQ(swp.cx, 150);
    EXPECT_EQ(swp.cy, 100);
}

TEST_F(CoreChildFrameTest, DraggingStopsAtTheParentsEdges)
{
    QWidget* widget = WidgetOf(teacher);
    const QPoint title(75, 8);
    const QPoint start = widget->mapToGlobal(title);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(title), QPointF(start), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    // Without a limit, 500 right and 300 down would put the frame at x 900, y -300. It has to stop
    // at the right and bottom edges: in a client 600 wide, x is 600 - 150 = 450, and y is 0.
    QMouseEvent move(QEvent::MouseMove, QPointF(title + QPoint(500, 300)), QPointF(start + QPoint(500, 300)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    SWP swp, parent;
    WinQueryWindowPos(teacher, &swp);
    WinQueryWindowPos(mainClient, &parent);
    EXPECT_EQ(swp.x, parent.cx - 150);
    EXPECT_EQ(swp.y, 0);
}

TEST_F(CoreChildFrameTest, DraggingTheBorderResizesAndTellsTheClient)
{
    QWidget* widget = WidgetOf(teacher);
    // One pixel in from the left side and halfway down, so the press lands on the border, away
    // from the corners and the title bar.
    const QPoint edge(1, 50);
    const QPoint start = widget->mapToGlobal(edge);
    // Creating and placing the frame in SetUp already sent WM_SIZE messages, which would upset the
    // sequence below.
    Log().clear();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(edge), QPointF(start), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    // Pulling the left border 40 to the left moves x from 400 to 360 and widens the frame from 150
    // to 190, so the right edge stays at 550.
    QMouseEvent move(QEvent::MouseMove, QPointF(edge + QPoint(-40, 0)), QPointF(start + QPoint(-40, 0)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    SWP swp;
    WinQueryWindowPos(teacher, &swp);
    EXPECT_EQ(swp.x, 360);
    EXPECT_EQ(swp.cx, 190);
    EXPECT_TRUE(Sequence({{WM_SIZE, teacherClient}}));
}

}  // namespace
