/*
 * Checks that PM window calls and the Qt widgets behind them agree on position, size, visibility,
 * Z order, ids, text and lifetime. A test changes a window from one side, mostly through
 * WinSetWindowPos, and reads it back through the widget or a query call. PM counts y upwards from
 * the parent's bottom edge and Qt downwards from its top, so the Qt top is parent height - PM y -
 * window height. Tests of messages share the fixture's log and clear it once their windows exist,
 * so that creation messages do not count.
 */
#include <QGuiApplication>
#include <QScreen>

#include "core_fixture.h"

namespace {

using CoreGeometryTest = CoreTest;

// One placement and its outcome. Positions may be negative, and a negative size is valid input
// that comes out as zero.
struct PlacementCase {
    const char* name;
    LONG x, y, cx, cy;      // PM, in a 200 x 100 parent
    QRect expected;         // Qt, from the parent's top left
};

// The parent is 100 high, so the Qt top is 100 - y - cy: 100 - 0 - 20 = 80 for the first case and
// 100 + 10 - 30 = 80 for the one hanging below the edge. A size of -3 must become 0 before the
// flip, giving 100 - 5 - 0 = 95; flipping first would give 98.
const PlacementCase Placements[] = {
    {"BottomLeftCorner", 0, 0, 50, 20, QRect(0, 80, 50, 20)},
    {"TopRightCorner", 150, 80, 50, 20, QRect(150, 0, 50, 20)},
    {"Inside", 10, 30, 40, 40, QRect(10, 30, 40, 40)},
    {"PartlyBelowTheParent", 0, -10, 30, 30, QRect(0, 80, 30, 30)},
    {"NegativeSizeIsEmpty", 5, 5, -3, -3, QRect(5, 95, 0, 0)},
};

class CorePlacementTest : public CoreTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(CorePlacementTest, PmRectangleCountsFromTheParentsBottomLeft)
{
    const PlacementCase& c = GetParam();
    const HWND parent = CreateClient(HWND_DESKTOP, 0, 0, 200, 100);
    const HWND child = CreateClient(parent, 0, 0, 1, 1);
    ASSERT_TRUE(WinSetWindowPos(child, 0, c.x, c.y, c.cx, c.cy, SWP_MOVE | SWP_SIZE));
    EXPECT_EQ(WidgetOf(child)->geometry(), c.expected);
    SWP swp;
    ASSERT_TRUE(WinQueryWindowPos(child, &swp));
    // The position comes back as it was passed in, but the size comes back clamped. It is
    // therefore compared with the Qt rectangle and not with c.cx and c.cy: -3 goes in and 0 comes
    // out.
    EXPECT_EQ(swp.x, c.x);
    EXPECT_EQ(swp.y, c.y);
    EXPECT_EQ(swp.cx, c.expected.width());
    EXPECT_EQ(swp.cy, c.expected.height());
    // The window rectangle is in the window's own coordinates, so its lower left is 0, 0 wherever
    // the window stands, and right and top equal the width and height.
    RECTL rect;
    ASSERT_TRUE(WinQueryWindowRect(child, &rect));
    EXPECT_EQ(rect.xLeft, 0);
    EXPECT_EQ(rect.yBottom, 0);
    EXPECT_EQ(rect.xRight, c.expected.width());
    EXPECT_EQ(rect.yTop, c.expected.height());
}

// The name field becomes part of the test's name, so googletest needs it to be unique in the table
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, CorePlacementTest, ::testing::ValuesIn(Placements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreGeometryTest, ChildrenKeepTheirDistanceFromTheBottomWhenTheParentGrows)
{
    const HWND parent = CreateClient(HWND_DESKTOP, 0, 0, 200, 100);
    const HWND child = CreateClient(parent, 10, 10, 20, 20);
    // The child's PM y of 10 stays while the height grows from 100 to 150, so its Qt top has to
    // move from 100 - 10 - 20 = 70 to 150 - 10 - 20 = 120. A widget left at 70 would now report a
    // PM y of 60.
    ASSERT_TRUE(WinSetWindowPos(parent, 0, 0, 0, 200, 150, SWP_SIZE));
    EXPECT_EQ(WidgetOf(child)->geometry(), QRect(10, 120, 20, 20));
    SWP swp;
    WinQueryWindowPos(child, &swp);
    EXPECT_EQ(swp.y, 10);
}

TEST_F(CoreGeometryTest, SizeChangesSendOldAndNewSizeAndMovesSendNothing)
{
    const HWND parent = CreateClient(HWND_DESKTOP, 0, 0, 200, 100);
    const HWND child = CreateClient(parent, 0, 0, 20, 30);
    Log().clear();
    // With SWP_MOVE alone the zero width and height are ignored. The second list given to Sequence
    // holds messages that must not have arrived.
    WinSetWindowPos(child, 0, 5, 5, 0, 0, SWP_MOVE);
    EXPECT_TRUE(Sequence({}, {{WM_SIZE, child}}));
    WinSetWindowPos(child, 0, 0, 0, 40, 50, SWP_SIZE);
    ASSERT_TRUE(Sequence({{WM_SIZE, child}}));
    // This refers to an entry in the log, so it is read before the next call that could add one.
    // mp1 packs the old size, 20 x 30, and mp2 the new one, 40 x 50, with the width in the first
    // half.
    const Seen& size = Log().back();
    EXPECT_EQ(SHORT1FROMMP(size.mp1), 20);
    EXPECT_EQ(SHORT2FROMMP(size.mp1), 30);
    EXPECT_EQ(SHORT1FROMMP(size.mp2), 40);
    EXPECT_EQ(SHORT2FROMMP(size.mp2), 50);
    WinSetWindowPos(child, 0, 0, 0, 40, 50, SWP_SIZE);
    EXPECT_TRUE(Sequence({{WM_SIZE, child}})) << "the same size is no change";
}

TEST_F(CoreGeometryTest, ResizingTheWidgetFromQtIsSeenAsAPmResize)
{
    const HWND parent = CreateClient(HWND_DESKTOP, 0, 0, 200, 100);
    const HWND child = CreateClient(parent, 10, 10, 20, 20);
    Log().clear();
    // A Qt top of 50 and height of 40 in the 100 high parent leave 100 - 50 - 40 = 10 below, so
    // the PM y stays 10 although both the Qt top and the height change.
    WidgetOf(child)->setGeometry(10, 50, 60, 40);
    EXPECT_TRUE(Sequence({{WM_SIZE, child}}));
    SWP swp;
    WinQueryWindowPos(child, &swp);
    EXPECT_EQ(swp.x, 10);
    EXPECT_EQ(swp.y, 10);
    EXPECT_EQ(swp.cx, 60);
    EXPECT_EQ(swp.cy, 40);
}

TEST_F(CoreGeometryTest, TopLevelWindowsCountFromTheScreensBottom)
{
    const HWND top = CreateClient(HWND_DESKTOP, 0, 0, 10, 10);
    ASSERT_TRUE(WinSetWindowPos(top, 0, 30, 40, 100, 50, SWP_MOVE | SWP_SIZE));
    // The height is read at run time because it depends on the platform the tests run on. On a
    // screen 600 high the expected top would be 600 - 40 - 50 = 510.
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    EXPECT_EQ(WidgetOf(top)->geometry(), QRect(30, screenHeight - 40 - 50, 100, 50));
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), screenHeight);
    SWP desktop;
    ASSERT_TRUE(WinQueryWindowPos(HWND_DESKTOP, &desktop));
    EXPECT_EQ(desktop.cy, screenHeight);
    EXPECT_EQ(desktop.cx, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
}

TEST_F(CoreGeometryTest, VisibilityFollowsTheParents)
{
    // The last argument leaves out WS_VISIBLE. The child has that style itself, yet it counts as
    // visible only once its parent is shown as well.
    const HWND parent = CreateClient(HWND_DESKTOP, 0, 0, 200, 100, 0);
    const HWND child = CreateClient(parent, 0, 0, 20, 20);
    EXPECT_FALSE(WinIsWindowVisible(child)) << "the parent is hidden";
    WinShowWindow(parent, TRUE);
    EXPECT_TRUE(WinIsWindowVisible(child));
    WinSetWindowPos(child, 0, 0, 0, 0, 0, SWP_HIDE);
    EXPECT_FALSE(WinIsWindowVisible(child));
    EXPECT_FALSE(WidgetOf(child)->isVisible());
    // Hiding must reach three places that can drift apart: the PM query, the Qt widget and the
    // style bits kept in Window.
    const Window* w = WindowFromHandle(child);
    EXPECT_EQ(w->style & WS_VISIBLE, 0u);
    WinSetWindowPos(child, 0, 0, 0, 0, 0, SWP_SHOW);
    EXPECT_TRUE(WidgetOf(child)->isVisible());
}

TEST_F(CoreGeometryTest, RelativesAndZOrder)
{
    const HWND parent = CreateClient(HWND_DESKTOP, 0, 0, 200, 100);
    // Each new window goes on top of its siblings, so the order from the top is c, b, a after
    // these three calls. The last argument is the id that WinWindowFromID looks for.
    const HWND a = CreateClient(parent, 0, 0, 20, 20, WS_VISIBLE, 1);
    const HWND b = CreateClient(parent, 0, 0, 20, 20, WS_VISIBLE, 2);
    const HWND c = CreateClient(parent, 0, 0, 20, 20, WS_VISIBLE, 3);
    EXPECT_EQ(WinQueryWindow(a, QW_PARENT), parent);
    EXPECT_EQ(WinQueryWindow(parent, QW_PARENT), static_cast<HWND>(HWND_DESKTOP));
    EXPECT_EQ(WinQueryWindow(a, QW_OWNER), parent);
    EXPECT_EQ(WinQueryWindow(parent, QW_TOP), c) << "the newest is on top";
    EXPECT_EQ(WinQueryWindow(c, QW_NEXT), b);
    EXPECT_EQ(WinQueryWindow(b, QW_PREV), c);
    EXPECT_EQ(WinQueryWindow(parent, QW_BOTTOM), a);
    // The order from the top becomes b, a, c.
    WinSetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_ZORDER);
    EXPECT_EQ(WinQueryWindow(parent, QW_BOTTOM), c);
    // A sibling's handle in place of HWND_BOTTOM asks for the place directly behind that sibling,
    // so the next window after b has to be a.
    WinSetWindowPos(a, b, 0, 0, 0, 0, SWP_ZORDER);
    EXPECT_EQ(WinQueryWindow(b, QW_NEXT), a);
    EXPECT_EQ(WinWindowFromID(parent, 2), b);
    EXPECT_EQ(WinWindowFromID(parent, 9), 0u);
    EXPECT_EQ(WinQueryWindowUShort(c, QWS_ID), 3);
}

TEST_F(CoreGeometryTest, TheOldestOfTwoWindowsWithOneIdIsFound)
{
    const HWND parent = CreateClient(HWND_DESKTOP, 0, 0, 200, 100);
    const HWND first = CreateClient(parent, 0, 0, 20, 20, WS_VISIBLE, 1);
    // This duplicate lies on top of the first, so a search from the top of the Z order would find
    // the wrong window.
    CreateClient(parent, 0, 0, 20, 20, WS_VISIBLE, 1);
    EXPECT_EQ(WinWindowFromID(parent, 1), first);
}

// The buffer length includes the terminator, while the result counts the characters copied without
// it.
struct TextCase {
    const char* name;
    const char* text;
    LONG buffer;
    const char* expected;
    LONG result;
};

// "Teacher" has 7 characters and needs 8 bytes. A buffer of 4 holds "Tea" and the terminator, so
// the result is 3; a buffer of 1 has room for the terminator alone.
const TextCase Texts[] = {
    {"Fits", "Teacher", 20, "Teacher", 7},
    {"ExactlyFits", "Teacher", 8, "Teacher", 7},
    {"CutToTheBuffer", "Teacher", 4, "Tea", 3},
    {"OnlyTheTerminator", "Teacher", 1, "", 0},
    {"Empty", "", 10, "", 0},
};

class CoreWindowTextTest : public CoreTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(CoreWindowTextTest, QueryIsCutToTheBufferAndTerminated)
{
    const TextCase& c = GetParam();
    const HWND hwnd = CreateClient(HWND_DESKTOP, 0, 0, 10, 10, 0);
    ASSERT_TRUE(WinSetWindowText(hwnd, c.text));
    char buffer[32];
    // The filler makes a missing terminator visible: without one the comparison would run on into
    // the z characters. The array is larger than the longest length in the table, 20.
    std::memset(buffer, 'z', sizeof(buffer));
    EXPECT_EQ(WinQueryWindowText(hwnd, c.buffer, buffer), c.result);
    EXPECT_STREQ(buffer, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoreWindowTextTest, ::testing::ValuesIn(Texts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreGeometryTest, DestroyingAWindowDestroysItsChildrenAfterTellingThem)
{
    const HWND parent = CreateClient(HWND_DESKTOP, 0, 0, 200, 100);
    const HWND child = CreateClient(parent, 0, 0, 20, 20);
    const HWND grandchild = CreateClient(child, 0, 0, 5, 5);
    Log().clear();
    ASSERT_TRUE(WinDestroyWindow(parent));
    // This must stop the test on a mismatch, because the entries are indexed below. Parents are
    // told before their children, and WM_DESTROY is the one message each window gets.
    ASSERT_EQ(Log().size(), 3u);
    EXPECT_EQ(Log()[0].hwnd, parent);
    EXPECT_EQ(Log()[1].hwnd, child);
    EXPECT_EQ(Log()[2].hwnd, grandchild);
    for (const Seen& s : Log())
        EXPECT_EQ(s.msg, static_cast<ULONG>(WM_DESTROY));
    for (HWND hwnd : {parent, child, grandchild})
        EXPECT_FALSE(WinIsWindow(hab, hwnd));
    EXPECT_FALSE(WinDestroyWindow(parent));
}

MRESULT RefusingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    // A TRUE result from WM_CREATE tells WinCreateWindow to give up, so the caller gets 0 instead
    // of a handle.
    if (msg == WM_CREATE)
        return MRFROMLONG(TRUE);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

TEST_F(CoreGeometryTest, AWindowThatRefusesCreationIsNotMade)
{
    ASSERT_TRUE(WinRegisterClass(hab, "Refusing", RefusingProc, 0, 0));
    EXPECT_EQ(WinCreateWindow(HWND_DESKTOP, "Refusing", "", 0, 0, 0, 10, 10, 0, HWND_TOP, 1, nullptr, nullptr), 0u);
    EXPECT_EQ(WinCreateWindow(HWND_DESKTOP, "Unknown", "", 0, 0, 0, 10, 10, 0, HWND_TOP, 1, nullptr, nullptr), 0u);
    // One failure is ordered, so the first of two identical calls fails and the second succeeds.
    // WC_BUTTON needs no registration, which rules out an unknown class as the cause.
    pmtest::FailCall("WinCreateWindow", 1);
    EXPECT_EQ(WinCreateWindow(HWND_DESKTOP, WC_BUTTON, "", 0, 0, 0, 10, 10, 0, HWND_TOP, 1, nullptr, nullptr), 0u);
    EXPECT_NE(WinCreateWindow(HWND_DESKTOP, WC_BUTTON, "", 0, 0, 0, 10, 10, 0, HWND_TOP, 1, nullptr, nullptr), 0u);
}

}  // namespace
