/*
 * Checks how the notebook turns pages, whether asked by message, mouse or keyboard, and what
 * happens to the page windows as it does. Input is sent straight to the widget and handled before
 * the call returns, so each test can look at the recorded notifications at once. A turn must tell
 * the owner which page was left and which is new. The window tests also cover placement, resizing,
 * refused handles and windows destroyed while attached.
 */
#include <QKeyEvent>
#include <QMouseEvent>

#include "book_notebook.h"

namespace {

// Pages A (major) with minor a1, B (major, a heading) with minors b1, b2.
class NotebookTurnsTest : public NotebookTest {
protected:
    void SetUp() override
    {
        NotebookTest::SetUp();
        a = Insert(BKA_MAJOR | BKA_STATUSTEXTON | BKA_AUTOPAGESIZE);
        a1 = Insert(BKA_MINOR | BKA_STATUSTEXTON | BKA_AUTOPAGESIZE);
        b = Insert(BKA_MAJOR | BKA_STATUSTEXTON | BKA_AUTOPAGESIZE);
        b1 = Insert(BKA_MINOR | BKA_STATUSTEXTON | BKA_AUTOPAGESIZE);
        // The only page without BKA_AUTOPAGESIZE, so that a window keeping its own size can be
        // tested.
        b2 = Insert(BKA_MINOR | BKA_STATUSTEXTON);
        SetTabText(a, "~Area");
        SetTabText(b, "~Fraction");
        SetTabText(b1, "+");
        SetTabText(b2, "~Factors");
        // Tests count notifications from zero, so whatever building the book caused is dropped.
        Notices().clear();
    }

    // Sends only a press, with no release: the notebook acts on the press. The rectangle is in
    // widget coordinates, as the layout gives it.
    void Click(const QRect& where)
    {
        const QPointF at = QRectF(where).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, Widget().mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&Widget(), &press);
    }

    // Finds the rectangle of a page's tab. A tab holds its page's index in the whole book, not its
    // place in the list. Only tabs now shown are listed, so a missing one is recorded as a failure
    // and an empty rectangle comes back.
    QRect TabOf(const std::vector<NotebookTab>& tabs, ULONG page)
    {
        const int index = Widget().Model().IndexOf(page);
        for (const NotebookTab& tab : tabs) {
            if (tab.index == index)
                return tab.rect;
        }
        ADD_FAILURE() << "no tab shown for page " << page;
        return {};
    }

    void Key(QWidget* target, int key, Qt::KeyboardModifiers mods)
    {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QCoreApplication::sendEvent(target, &press);
    }

    // Expects exactly one notification and then clears the list, so that calls can be chained, one
    // after each step. When the number is wrong, the ASSERT leaves only this helper; the test goes
    // on and the list is not cleared.
    void ExpectOneTurn(ULONG from, ULONG to)
    {
        ASSERT_EQ(Notices().size(), 1u);
        const PageNotice& n = Notices().front();
        EXPECT_EQ(n.id, BookId);
        EXPECT_EQ(n.code, BKN_PAGESELECTED);
        EXPECT_EQ(n.notify.hwndBook, book);
        EXPECT_EQ(n.notify.ulPageIdCur, from);
        EXPECT_EQ(n.notify.ulPageIdNew, to);
        EXPECT_EQ(Top(), to);
        Notices().clear();
    }

    ULONG a = 0, a1 = 0, b = 0, b1 = 0, b2 = 0;
};

TEST_F(NotebookTurnsTest, TurningNotifiesTheOwnerWithTheLeftAndTheNewPage)
{
    EXPECT_TRUE(TurnTo(b1));
    ExpectOneTurn(a, b1);
    // Turning to the page on top still tells the owner, which loads the
    // first page's dialog that way.
    EXPECT_TRUE(TurnTo(b1));
    ExpectOneTurn(b1, b1);
}

TEST_F(NotebookTurnsTest, AnUnknownPageDoesNotTurn)
{
    EXPECT_FALSE(TurnTo(0x12345678UL));
    EXPECT_EQ(LastError(), PMERR_INVALID_PARAMETER);
    EXPECT_TRUE(Notices().empty());
    // A refused turn changes nothing: the page on top stays, and the owner hears of no turn.
    EXPECT_EQ(Top(), a);
}

// The owner answers the turn to heading b by turning on to b1 while the first turn is still under
// way. The outer turn must not bring back b or its window when it resumes.
TEST_F(NotebookTurnsTest, TheOwnerMayTurnAgainFromTheNotification)
{
    const HWND headingWindow = NewPageWindow();
    const HWND firstMinor = NewPageWindow();
    ASSERT_TRUE(SetPageWindow(b, headingWindow));
    ASSERT_TRUE(SetPageWindow(b1, firstMinor));
    Reaction() = [&](const PageNotice& n) {
        // Only the turn to b is answered. The nested notification names b1, so the reaction does
        // not call itself without end.
        if (n.notify.ulPageIdNew == b)
            TurnTo(b1);
    };
    EXPECT_TRUE(TurnTo(b));
    ASSERT_EQ(Notices().size(), 2u);
    EXPECT_EQ(Notices()[0].notify.ulPageIdNew, b);
    EXPECT_EQ(Notices()[1].notify.ulPageIdCur, b);
    EXPECT_EQ(Notices()[1].notify.ulPageIdNew, b1);
    EXPECT_EQ(Top(), b1);
    EXPECT_TRUE(Shown(firstMinor));
    EXPECT_FALSE(Shown(headingWindow));
}

TEST_F(NotebookTurnsTest, PageWindowsShowOnlyOnTheirOwnPage)
{
    const HWND first = NewPageWindow();
    const HWND second = NewPageWindow();
    EXPECT_EQ(WinSendMsg(book, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(a), nullptr), nullptr);
    ASSERT_TRUE(SetPageWindow(a, first));
    ASSERT_TRUE(SetPageWindow(b1, second));
    EXPECT_EQ(HWNDFROMMP(WinSendMsg(book, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(a), nullptr)), first);
    // The windows were created as children of the owner; attaching them makes the notebook their
    // parent, even for a page that is not on top.
    EXPECT_EQ(WinQueryWindow(first, QW_PARENT), book);
    EXPECT_EQ(WinQueryWindow(second, QW_PARENT), book);
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(Shown(second));

    TurnTo(b1);
    EXPECT_FALSE(Shown(first));
    EXPECT_TRUE(Shown(second));
    // Page a1 has no window, so turning to it leaves neither of the others showing.
    TurnTo(a1);
    EXPECT_FALSE(Shown(first));
    EXPECT_FALSE(Shown(second));
}

TEST_F(NotebookTurnsTest, AutoSizedPagesFillThePageAreaAndFollowTheNotebook)
{
    const HWND filled = NewPageWindow(50, 40);
    const HWND kept = NewPageWindow(50, 40);
    ASSERT_TRUE(SetPageWindow(a, filled));
    ASSERT_TRUE(SetPageWindow(b2, kept));
    SWP pos;
    WinQueryWindowPos(filled, &pos);
    QRect area = Layout().pageArea;
    EXPECT_EQ(pos.cx, area.width());
    EXPECT_EQ(pos.cy, area.height());
    EXPECT_EQ(pos.x, area.left());
    // Window positions are measured from the bottom left and the layout from the top left. The
    // window's upper edge, y plus height, therefore equals the notebook's height of 400 minus the
    // area's top.
    EXPECT_EQ(pos.y + pos.cy, 400 - area.top());

    // SWP_SIZE alone changes only the size, so the zero position is ignored. The height is 300
    // from here on, as used in the last check.
    WinSetWindowPos(book, 0, 0, 0, 360, 300, SWP_SIZE);
    WinQueryWindowPos(filled, &pos);
    area = Layout().pageArea;
    EXPECT_EQ(pos.cx, area.width());
    EXPECT_EQ(pos.cy, area.height());

    TurnTo(b2);
    WinQueryWindowPos(kept, &pos);
    // Without BKA_AUTOPAGESIZE the window keeps its 50 by 40, but its upper edge is still lined up
    // with the page area.
    EXPECT_EQ(pos.cx, 50);
    EXPECT_EQ(pos.cy, 40);
    EXPECT_EQ(pos.y + pos.cy, 300 - area.top());
}

TEST_F(NotebookTurnsTest, ShowingTheNotebookAgainPutsAMovedPageBack)
{
    const HWND page = NewPageWindow();
    ASSERT_TRUE(SetPageWindow(a, page));
    SWP placed;
    WinQueryWindowPos(page, &placed);
    // A page dialog that centres itself while the notebook is hidden.
    WinShowWindow(owner, FALSE);
    // SWP_MOVE alone leaves the size as it is. The move happens while the owner is hidden, and
    // showing the owner again must restore the place recorded before.
    WinSetWindowPos(page, 0, placed.x + 40, placed.y - 30, 0, 0, SWP_MOVE);
    WinShowWindow(owner, TRUE);
    SWP now;
    WinQueryWindowPos(page, &now);
    EXPECT_EQ(now.x, placed.x);
    EXPECT_EQ(now.y, placed.y);
    EXPECT_EQ(now.cx, placed.cx);
    EXPECT_EQ(now.cy, placed.cy);
}

TEST_F(NotebookTurnsTest, PageWindowRequestsAreChecked)
{
    EXPECT_EQ(LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(0x12345678UL), nullptr)), Invalid);
    EXPECT_FALSE(SetPageWindow(0x12345678UL, NewPageWindow()));
    EXPECT_FALSE(SetPageWindow(a, 0x7777));
    EXPECT_EQ(LastError(), PMERR_INVALID_HWND);
    // A page cannot hold the notebook itself or the window that contains it, since either would
    // make a window its own ancestor.
    EXPECT_FALSE(SetPageWindow(a, book));
    EXPECT_FALSE(SetPageWindow(a, owner));
    // After the refused requests the page still has no window, and that gives null, unlike the
    // error value for an unknown page.
    EXPECT_EQ(WinSendMsg(book, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(a), nullptr), nullptr);
}

TEST_F(NotebookTurnsTest, ADestroyedPageWindowCountsAsNone)
{
    const HWND window = NewPageWindow();
    ASSERT_TRUE(SetPageWindow(a, window));
    WinDestroyWindow(window);
    EXPECT_EQ(WinSendMsg(book, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(a), nullptr), nullptr);
    // Leaving a page whose window is already destroyed must still work, although there is nothing
    // left to hide.
    EXPECT_TRUE(TurnTo(b));
}

TEST_F(NotebookTurnsTest, ClickingTabsTurnsLikeTheMessage)
{
    Click(TabOf(Layout().majorTabs, b));
    ExpectOneTurn(a, b);
    // The layout is fetched again after the first click, because which tabs show depends on the
    // page on top.
    Click(TabOf(Layout().minorTabs, b2));
    ExpectOneTurn(b, b2);
    // The tab of the page on top does not turn again.
    Click(TabOf(Layout().minorTabs, b2));
    EXPECT_TRUE(Notices().empty());
}

TEST_F(NotebookTurnsTest, PageButtonsGoThroughEveryPage)
{
    Click(Layout().nextButton);
    ExpectOneTurn(a, a1);
    Click(Layout().nextButton);
    ExpectOneTurn(a1, b);
    Click(Layout().prevButton);
    ExpectOneTurn(b, a1);
    TurnTo(a);
    // Going back to the first page sends a notification too. It is dropped so that the next check
    // sees only the button, which does nothing at the first page.
    Notices().clear();
    Click(Layout().prevButton);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(NotebookTurnsTest, PageKeysTurnPages)
{
    Key(&Widget(), Qt::Key_PageDown, Qt::ControlModifier);
    ExpectOneTurn(a, a1);
    Key(&Widget(), Qt::Key_PageDown, Qt::AltModifier);
    ExpectOneTurn(a1, b);
    Key(&Widget(), Qt::Key_PageUp, Qt::ControlModifier);
    ExpectOneTurn(b, a1);
    // Plain arrow keys turn as well. Down and Right both go one page forward, across a major tab
    // or into its minor pages.
    Key(&Widget(), Qt::Key_Down, Qt::NoModifier);
    ExpectOneTurn(a1, b);
    Key(&Widget(), Qt::Key_Right, Qt::NoModifier);
    ExpectOneTurn(b, b1);
}

TEST_F(NotebookTurnsTest, PageKeysWorkFromInsideAPage)
{
    const HWND page = NewPageWindow();
    ASSERT_TRUE(SetPageWindow(a, page));
    QWidget* inner = WindowFromHandle(page)->widget.data();
    inner->setFocusPolicy(Qt::StrongFocus);
    // Qt reports a focus widget only for the active window, so the window is activated before the
    // focus is set.
    QApplication::setActiveWindow(Widget().window());
    inner->setFocus();
    if (QApplication::focusWidget() != inner)
        GTEST_SKIP() << "this platform gives no keyboard focus";
    // The key goes to the page's own widget, not to the notebook, and must still turn the page.
    Key(inner, Qt::Key_PageDown, Qt::ControlModifier);
    ExpectOneTurn(a, a1);
}

// The search starts after the page on top and wraps round. Alt+F goes from a to b ("~Fraction")
// and then to b2 ("~Factors"). Alt+A finds nothing after b2, so it begins again at the front and
// reaches a. A letter no tab has turns nothing.
TEST_F(NotebookTurnsTest, MnemonicsGoOnToTheNextTabWithTheSameLetter)
{
    Key(&Widget(), Qt::Key_F, Qt::AltModifier);
    ExpectOneTurn(a, b);
    Key(&Widget(), Qt::Key_F, Qt::AltModifier);
    ExpectOneTurn(b, b2);
    Key(&Widget(), Qt::Key_A, Qt::AltModifier);
    ExpectOneTurn(b2, a);
    Key(&Widget(), Qt::Key_Z, Qt::AltModifier);
    EXPECT_TRUE(Notices().empty());
}

}  // namespace
