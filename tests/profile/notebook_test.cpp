/*
 * Tests the profile notebook from opening to closing: its pages, tabs and sizes, how turning and
 * clicking choose a page, and how values move between the pages and StudentProfile. Pages are
 * loaded when first shown and then kept, even while the dialog is hidden. OK copies the loaded
 * pages into the profile, any other command only hides the dialog, and reopening fills the loaded
 * pages from the profile again. Many tests therefore show a page first, since only then does it
 * have controls to set or read.
 */
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "NotebookFixture.h"
#include "engine/engine.h"
#include "platform/notebook/NotebookWidget.h"
#include "platform/win/Window.h"

namespace {

// Null when there is no notebook window or its widget is of another class, so callers check it
// before use.
NotebookWidget* BookWidget()
{
    Window* window = WindowFromHandle(NotebookTest::Book());
    return window ? qobject_cast<NotebookWidget*>(window->widget.data()) : nullptr;
}

// What one page has to show: its tab text with the mnemonic mark, its status line, and whether the
// tab is major or minor.
struct TabCase {
    const char* tab;
    const char* status;
    USHORT kind;
};

// In notebook order, so the position here is the page's index. The status line counts within a
// section: Fraction takes indexes 2 to 9 and is numbered 1 to 8. Formulas at index 11 differs, as
// it is only a heading: it counts by itself, and its four minor pages at 12 to 15 are numbered 1
// to 4.
const TabCase Tabs[29] = {
    {"~Area", "Page 1 of 1", BKA_MAJOR},      {"~Date/Time", "Page 1 of 1", BKA_MAJOR},
    {"~Fraction", "Page 1 of 8", BKA_MAJOR},  {"+", "Page 2 of 8", BKA_MINOR},
    {"-", "Page 3 of 8", BKA_MINOR},          {"x", "Page 4 of 8", BKA_MINOR},
    {"÷", "Page 5 of 8", BKA_MINOR},       {"S", "Page 6 of 8", BKA_MINOR},
    {"of", "Page 7 of 8", BKA_MINOR},         {"C", "Page 8 of 8", BKA_MINOR},
    {"~Factors", "Page 1 of 1", BKA_MAJOR},   {"~Formulas", "Page 1 of 1", BKA_MAJOR},
    {"A 2D", "Page 1 of 4", BKA_MINOR},       {"A 3D", "Page 2 of 4", BKA_MINOR},
    {"Peri", "Page 3 of 4", BKA_MINOR},       {"Vol", "Page 4 of 4", BKA_MINOR},
    {"~Geometry", "Page 1 of 1", BKA_MAJOR},  {"~Integer", "Page 1 of 7", BKA_MAJOR},
    {"+", "Page 2 of 7", BKA_MINOR},          {"-", "Page 3 of 7", BKA_MINOR},
    {"x", "Page 4 of 7", BKA_MINOR},          {"÷", "Page 5 of 7", BKA_MINOR},
    {"P", "Page 6 of 7", BKA_MINOR},          {"R", "Page 7 of 7", BKA_MINOR},
    {"~Logic", "Page 1 of 1", BKA_MAJOR},     {"~Metric", "Page 1 of 1", BKA_MAJOR},
    {"~Percent", "Page 1 of 1", BKA_MAJOR},   {"P~erimeter", "Page 1 of 1", BKA_MAJOR},
    {"~Zingers", "Page 1 of 1", BKA_MAJOR},
};

TEST_F(NotebookTest, OpensOnTheAreaPageWithOnlyThatPageLoaded)
{
    OpenNotebook();
    ASSERT_NE(ProfileNotebook, NULLHANDLE);
    EXPECT_TRUE(WinIsWindowVisible(ProfileNotebook));
    CHAR title[60] = "";
    WinQueryWindowText(ProfileNotebook, sizeof(title), title);
    EXPECT_STREQ(title, "Student Profile");

    EXPECT_EQ(TopIndex(), 0);
    HWND area = PageWindow(0);
    ASSERT_NE(area, NULLHANDLE);
    EXPECT_EQ(WinQueryWindowUShort(area, QWS_ID), 200);
    // Every other page still has no window, because a page's dialog is loaded only when the page
    // is turned to.
    for (ULONG i = 1; i < 29; i++) {
        EXPECT_EQ(PageWindow(i), NULLHANDLE) << "page " << i;
    }
    EXPECT_TRUE(NotebookErrors().empty());
}

TEST_F(NotebookTest, HasTheTwentyNinePagesWithTheirTabsAndStatusLines)
{
    OpenNotebook();
    NotebookWidget* widget = BookWidget();
    ASSERT_NE(widget, nullptr);
    const auto& pages = widget->Model().Pages();
    ASSERT_EQ(pages.size(), 29u);
    for (size_t i = 0; i < pages.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pages[i].tabText, Tabs[i].tab);
        EXPECT_EQ(pages[i].statusText, Tabs[i].status);
        // The style holds other flags too, so it is masked down to the two that tell the kind.
        EXPECT_EQ(pages[i].style & (BKA_MAJOR | BKA_MINOR), Tabs[i].kind);
        EXPECT_TRUE(pages[i].style & BKA_STATUSTEXTON);
        EXPECT_TRUE(pages[i].style & BKA_AUTOPAGESIZE);
    }
}

TEST_F(NotebookTest, TabsAreAsWideAsTheWidestTextOfTheirKindPlusTen)
{
    OpenNotebook();
    NotebookWidget* widget = BookWidget();
    ASSERT_NE(widget, nullptr);
    // The book's own presentation space, so the texts are measured in the font the tabs were sized
    // with.
    HPS hps = WinGetPS(Book());
    ASSERT_NE(hps, NULLHANDLE);
    auto width = [hps](const char* text) {
        POINTL box[TXTBOX_COUNT];
        EXPECT_TRUE(GpiQueryTextBox(hps, static_cast<LONG>(strlen(text)), text, TXTBOX_COUNT, box));
        // The concatenation point is where the next text would start, so its x is the full advance
        // of the text and not just the extent of its ink.
        return box[TXTBOX_CONCAT].x;
    };
    LONG major = 0;
    LONG minor = 0;
    for (const TabCase& tab : Tabs) {
        LONG w = width(tab.tab);
        // A reference to the maximum of the tab's kind, so one loop keeps both. If the widest
        // major text measured 70, the major tabs would have to be 80 wide.
        LONG& widest = tab.kind == BKA_MAJOR ? major : minor;
        widest = std::max(widest, w);
    }
    FONTMETRICS metrics;
    ASSERT_TRUE(GpiQueryFontMetrics(hps, sizeof(metrics), &metrics));
    // The mnemonic mark is measured too.
    EXPECT_GT(width("P~erimeter"), width("Perimeter"));
    // Released only here, after the last call of width, which captured the handle.
    WinReleasePS(hps);

    EXPECT_GT(major, minor);
    EXPECT_EQ(widget->Dimensions().majorTab.width(), major + 10);
    EXPECT_EQ(widget->Dimensions().minorTab.width(), minor + 10);
    EXPECT_EQ(widget->Dimensions().majorTab.height(), metrics.lMaxBaselineExt + 10);
    EXPECT_EQ(widget->Dimensions().minorTab.height(), metrics.lMaxBaselineExt + 10);
    // Each page button is half as wide as the system's minimize and maximize button and just as
    // high.
    EXPECT_EQ(widget->Dimensions().pageButton.width(), WinQuerySysValue(HWND_DESKTOP, SV_CXMINMAXBUTTON) / 2);
    EXPECT_EQ(widget->Dimensions().pageButton.height(), WinQuerySysValue(HWND_DESKTOP, SV_CYMINMAXBUTTON));
}

// With high contrast on, the tabs behind the top page take its colours:
// the background with its edges and texts in the ink. The top page keeps
// its own, on which the page's controls stand in the desktop's colours.
TEST_F(NotebookTest, WithHighContrastTheTabsBehindThePageTakeItsColours)
{
    // High contrast is switched on before the notebook opens, through the same command the menu
    // sends.
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(CmdHighContrast), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    OpenNotebook();
    NotebookWidget* widget = BookWidget();
    ASSERT_NE(widget, nullptr);
    const QImage image = widget->grab().toImage();
    // The grabbed image is in device pixels while the layout is in widget coordinates. At a ratio
    // of 2 the point (10, 5) is read at pixel (20, 10).
    const qreal ratio = image.devicePixelRatio();
    const auto at = [&](QPoint point) { return image.pixelColor(QPoint(int(point.x() * ratio), int(point.y() * ratio))); };
    const NotebookLayout layout = widget->Layout(widget->size());
    ASSERT_GE(layout.majorTabs.size(), 2u);

    // The second major tab lies behind the page (the first, Area, is in front).
    const QRect back = layout.majorTabs[1].rect;
    // Two pixels below the top edge, which is above the text, so this reads the plain background.
    EXPECT_EQ(at(QPoint(back.center().x(), back.top() + 2)), QColor(Qt::black));
    EXPECT_EQ(at(back.topLeft() + QPoint(NotebookBackPagesDepth + 8, 0)), QColor(Qt::white)) << "its edge";
    int inked = 0;
    // Counts ink along the middle line of the tab. The ends are left out because the tab's edges
    // are white as well and would count as text.
    for (int x = back.left() + NotebookBackPagesDepth + 2; x < back.right() - 2; x++)
        inked += at(QPoint(x, back.center().y())) == QColor(Qt::white);
    EXPECT_GT(inked, 0) << "its text is not drawn in the ink";
    const QRect front = layout.majorTabs[0].rect;
    EXPECT_EQ(at(QPoint(front.center().x(), front.top() + 2)), QColor(Qt::white)) << "the front tab";
}

TEST_F(NotebookTest, TheFormulasHeadingShowsA2D)
{
    OpenNotebook();
    // Index 11 is the heading, which has no dialog of its own. Reached from the front, it passes
    // the turn on to 12, and no window is made for it.
    TurnTo(11);
    EXPECT_EQ(TopIndex(), 12);
    HWND page = PageWindow(12);
    ASSERT_NE(page, NULLHANDLE);
    EXPECT_EQ(WinQueryWindowUShort(page, QWS_ID), 3200);
    EXPECT_EQ(PageWindow(11), NULLHANDLE);
    EXPECT_TRUE(NotebookErrors().empty());
}

TEST_F(NotebookTest, BackFromA2DLandsOnFactors)
{
    OpenNotebook();
    TurnTo(12);
    ASSERT_EQ(TopIndex(), 12);
    TurnTo(11);  // what the previous-page button asks for on "A 2D"
    // The same request for 11, but coming from 12. The heading is now passed backwards and the
    // turn ends on 10. Ending on 12 again would leave the user unable to page back past Formulas.
    EXPECT_EQ(TopIndex(), 10);
    HWND page = PageWindow(10);
    ASSERT_NE(page, NULLHANDLE);
    EXPECT_EQ(WinQueryWindowUShort(page, QWS_ID), 400);
    EXPECT_TRUE(NotebookErrors().empty());
}

// A click on a major tab turns to that tab's first page, whichever page was
// on top; the previous-page button on "A 2D" still goes back past the
// Formulas heading.
struct ClickCase {
    const char* name;
    ULONG from;       // notebook index
    bool onTab;       // the Formulas tab; otherwise the previous-page button
    ULONG expected;   // notebook index
};

class NotebookClickTest : public NotebookTest, public ::testing::WithParamInterface<ClickCase> {
protected:
    // Sends only the press, at the middle of the rectangle, since the page turns on the press. The
    // messages are pumped before returning, so the caller can read the new top page at once.
    static void Click(const QRect& where)
    {
        NotebookWidget* widget = BookWidget();
        const QPointF at = QRectF(where).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        PumpMessages();
    }
};

TEST_P(NotebookClickTest, LandsOnThePageTheUserChose)
{
    OpenNotebook();
    TurnTo(GetParam().from);
    // Makes sure the click starts from the page the case names. None of the cases starts from 11,
    // where the book would not stay.
    ASSERT_EQ(TopIndex(), static_cast<int>(GetParam().from));
    NotebookWidget* widget = BookWidget();
    ASSERT_NE(widget, nullptr);
    const NotebookLayout layout = widget->Layout(widget->size());
    QRect target = layout.prevButton;
    if (GetParam().onTab) {
        // Cleared first, so a Formulas tab missing from the layout leaves an empty rectangle and
        // fails the assertion, and the previous-page button is not clicked in its place.
        target = QRect();
        for (const NotebookTab& tab : layout.majorTabs) {
            // 11 is the index of the Formulas heading, the page this major tab stands for.
            if (tab.index == 11)
                target = tab.rect;
        }
        ASSERT_FALSE(target.isEmpty());
    }
    Click(target);
    EXPECT_EQ(TopIndex(), static_cast<int>(GetParam().expected));
    EXPECT_TRUE(NotebookErrors().empty());
}

// The first and last case both start on 12 and differ only in what is clicked: the tab stays on
// 12, the button goes to 10. The page asked for is not enough to tell them apart.
INSTANTIATE_TEST_SUITE_P(Clicks, NotebookClickTest,
                         ::testing::Values(ClickCase{"FormulasTabOnA2D", 12, true, 12},
                                           ClickCase{"FormulasTabOnA3D", 13, true, 12},
                                           ClickCase{"FormulasTabOnFactors", 10, true, 12},
                                           ClickCase{"PreviousPageOnA2D", 12, false, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotebookTest, TurningToAPageGivesItsFocusControlTheFocus)
{
    OpenNotebook();
    HWND page = ShowPage(2100);
    ASSERT_NE(page, NULLHANDLE);
    // On this page the focus goes to control 2102, the page's minimum, although 2101 has the lower
    // id.
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(page, 2102));
}

TEST_F(NotebookTest, PagesAreLoadedOnceAndKept)
{
    OpenNotebook();
    HWND first = ShowPage(800);
    ASSERT_NE(first, NULLHANDLE);
    TurnTo(0);
    // The same handle means the page was not loaded a second time, so edits made on it survive
    // turning away.
    EXPECT_EQ(ShowPage(800), first);
}

TEST_F(NotebookTest, OkWithOnlyTheAreaPageShownChangesOnlyItsFlags)
{
    // These two fields belong to pages 800 and 1500, which are not shown here. Values other than
    // the defaults would reveal an OK that wrote pages it had not loaded.
    StudentProfile.Flag801 = 1;
    StudentProfile.IntAddMaxA = 55;
    OpenNotebook();
    HWND area = PageWindow(0);
    ASSERT_NE(area, NULLHANDLE);
    Bytes before = ProfileBytes();
    Check(area, 204, 1);
    Check(area, 202, 1);
    Press(DID_OK);

    // The expected record is the one from before with just the two flags changed. Comparing all
    // its bytes also catches a write to a field no one thought of.
    StudentProfileRecord expected;
    memcpy(&expected, before.data(), sizeof(expected));
    expected.Flag204 = 1;
    expected.Flag202 = 1;
    EXPECT_EQ(memcmp(&expected, &StudentProfile, sizeof(expected)), 0);
    EXPECT_FALSE(WinIsWindowVisible(ProfileNotebook));
}

TEST_F(NotebookTest, OkStoresEveryPageThatWasShownAndNoOther)
{
    OpenNotebook();
    HWND logic = ShowPage(800);
    HWND integerAdd = ShowPage(1500);
    ASSERT_NE(logic, NULLHANDLE);
    ASSERT_NE(integerAdd, NULLHANDLE);
    Check(logic, 802, 1);
    SetSpin(integerAdd, 1501, 250);
    // Goes back to the first page, so neither edited page is in front when OK is pressed.
    TurnTo(0);
    StudentProfile.Flag1201 = 1;  // on a page never shown
    Press(DID_OK);
    EXPECT_EQ(StudentProfile.Flag802, 1);
    EXPECT_EQ(StudentProfile.IntAddMaxA, 250);
    EXPECT_EQ(StudentProfile.Flag1201, 1);
}

TEST_F(NotebookTest, CancelStoresNothingAndReopeningShowsTheProfile)
{
    OpenNotebook();
    HWND area = PageWindow(0);
    ASSERT_NE(area, NULLHANDLE);
    Bytes before = ProfileBytes();
    Check(area, 203, 1);
    Press(DID_CANCEL);
    EXPECT_EQ(ProfileBytes(), before);
    EXPECT_FALSE(WinIsWindowVisible(ProfileNotebook));
    EXPECT_EQ(Checked(area, 203), 1);  // the edit stays in the hidden page

    HWND notebook = ProfileNotebook;
    OpenNotebook();
    // Cancel only hides the dialog, so the window and its pages are the same ones as before. The
    // old edit disappears because reopening fills the pages from the profile.
    EXPECT_EQ(ProfileNotebook, notebook);
    EXPECT_TRUE(WinIsWindowVisible(ProfileNotebook));
    EXPECT_EQ(PageWindow(0), area);
    EXPECT_EQ(Checked(area, 203), 0);
}

TEST_F(NotebookTest, ReopeningKeepsThePageShownLastInFront)
{
    OpenNotebook();
    ShowPage(900);
    Press(DID_CANCEL);
    OpenNotebook();
    EXPECT_EQ(TopIndex(), static_cast<int>(IndexOfDialog(900)));
}

TEST_F(NotebookTest, ReopeningCentresTheDialogOnTheScreen)
{
    OpenNotebook();
    Press(DID_CANCEL);
    // Moves the hidden dialog off centre. With SWP_MOVE alone the two zeros for the size are
    // ignored, and the dialog keeps its own.
    WinSetWindowPos(ProfileNotebook, NULLHANDLE, 3, 5, 0, 0, SWP_MOVE);
    OpenNotebook();
    SWP desktop;
    SWP dialog;
    WinQueryWindowPos(HWND_DESKTOP, &desktop);
    WinQueryWindowPos(ProfileNotebook, &dialog);
    // Half of the space left over goes on each side: a dialog 600 wide on a desktop 1024 wide
    // starts 212 from the desktop's edge.
    EXPECT_EQ(dialog.x, desktop.x + (desktop.cx - dialog.cx) / 2);
    EXPECT_EQ(dialog.y, desktop.y + (desktop.cy - dialog.cy) / 2);
}

TEST_F(NotebookTest, OpeningAFileWhileHiddenShowsItsValuesOnReopening)
{
    OpenNotebook();
    HWND area = PageWindow(0);
    HWND integerAdd = ShowPage(1500);
    HWND powers = ShowPage(2900);
    ASSERT_TRUE(area && integerAdd && powers);
    Press(DID_CANCEL);

    Bytes image = ValidProfileImage();
    // The file image is changed at the offsets of the record's fields. The type has to match the
    // field, USHORT for a flag and LONG for a spin value, or neighbouring bytes would be
    // overwritten.
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, Flag203), 1);
    PutAt<LONG>(image, offsetof(StudentProfileRecord, IntAddMaxA), 77);
    PutAt<LONG>(image, offsetof(StudentProfileRecord, PowersMaxX), 5);
    std::string path = Path("opened.prf");
    WriteFile(path, image);
    ChooseFile(path);
    OpenProfile();

    OpenNotebook();
    // The three pages were loaded before the file was opened, so these values can only come from
    // filling them again.
    EXPECT_EQ(Checked(area, 203), 1);
    EXPECT_EQ(SpinValue(integerAdd, 1501), 77);
    EXPECT_EQ(SpinValue(powers, 2904), 5);
}

// OK writes back what the pages show, so the pages on screen take the
// profile that Open or New made current.
TEST_F(NotebookTest, OpeningAFileWhileShownShowsItsValuesAndOkKeepsThem)
{
    OpenNotebook();
    HWND area = PageWindow(0);
    HWND integerAdd = ShowPage(1500);
    ASSERT_TRUE(area && integerAdd);
    Bytes image = ValidProfileImage();
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, Flag205), 1);
    // Page 800 is not loaded in this test. Its flag has to come through OK just as the file set
    // it.
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, Flag801), 1);
    PutAt<LONG>(image, offsetof(StudentProfileRecord, IntAddMaxA), 55);
    std::string path = Path("opened.prf");
    WriteFile(path, image);
    ChooseFile(path);
    OpenProfile();
    // Read without closing the dialog: opening the file refreshes the pages on screen.
    EXPECT_EQ(Checked(area, 205), 1);
    EXPECT_EQ(SpinValue(integerAdd, 1501), 55);
    Press(DID_OK);
    EXPECT_EQ(StudentProfile.Flag205, 1);
    EXPECT_EQ(StudentProfile.Flag801, 1);
    EXPECT_EQ(StudentProfile.IntAddMaxA, 55);
}

TEST_F(NotebookTest, NewWhileShownShowsTheDefaultsAndOkKeepsThem)
{
    OpenNotebook();
    HWND integerAdd = ShowPage(1500);
    ASSERT_NE(integerAdd, NULLHANDLE);
    SetSpin(integerAdd, 1501, 55);
    // Storing 55 makes the profile differ from its saved state, and that is why New asks first.
    Press(DID_OK);
    ASSERT_EQ(StudentProfile.IntAddMaxA, 55);
    OpenNotebook();
    // The answer is set up before the command, because the box appears and is answered inside
    // NewProfile.
    AnswerBox(MBID_NO);  // the change is discarded
    NewProfile();
    // Compared with the profile itself, so the test does not depend on what the default is. The
    // last check only needs it to be something other than 55.
    EXPECT_EQ(SpinValue(integerAdd, 1501), StudentProfile.IntAddMaxA);
    Press(DID_OK);
    EXPECT_NE(StudentProfile.IntAddMaxA, 55);
}

TEST_F(NotebookTest, ReopeningAfterNewShowsTheDefaultsOnEveryPageShownBefore)
{
    OpenNotebook();
    std::vector<HWND> pages;
    for (ULONG i = 0; i < 29; i++) {
        // A dialog id of 0 marks the heading, which has no page to show.
        if (NotebookOrder[i] == 0) {
            continue;
        }
        HWND page = ShowPage(NotebookOrder[i]);
        ASSERT_NE(page, NULLHANDLE) << NotebookOrder[i];
    }
    // Every control is moved away from its usual value, spin buttons to their upper limit and
    // check boxes to 1. A control that is not refreshed after New would then stand out.
    for (const PageCase& page : AllPages()) {
        HWND window = PageWindow(IndexOfDialog(page.dialogId));
        for (const ControlCase& c : page.controls) {
            SetControl(window, c, c.spin ? c.upper : 1);
        }
    }
    Press(DID_OK);
    // Confirms that the limits really reached the profile; without that the comparison after New
    // would prove little.
    ASSERT_EQ(StudentProfile.IntAddMaxA, 10000);
    AnswerBox(MBID_NO);
    NewProfile();
    OpenNotebook();

    // Each control has to agree with its field in the profile after New, on every page and not
    // just the one in front.
    for (const PageCase& page : AllPages()) {
        SCOPED_TRACE(page.name);
        HWND window = PageWindow(IndexOfDialog(page.dialogId));
        for (const ControlCase& c : page.controls) {
            EXPECT_EQ(ControlValue(window, c), FieldValue(c)) << c.id;
        }
    }
    // Fixed numbers as well, because the loop above would also pass if the profile and the pages
    // were wrong in the same way.
    HWND powers = PageWindow(IndexOfDialog(2900));
    EXPECT_EQ(SpinValue(powers, 2901), 1);
    EXPECT_EQ(SpinValue(powers, 2902), 12);
    EXPECT_EQ(SpinValue(powers, 2903), 2);
    EXPECT_EQ(SpinValue(powers, 2904), 2);
    HWND fractionAdd = PageWindow(IndexOfDialog(2100));
    EXPECT_EQ(SpinValue(fractionAdd, 2102), 1);
    EXPECT_EQ(SpinValue(fractionAdd, 2101), 9);
    HWND integerSetup = PageWindow(IndexOfDialog(700));
    EXPECT_EQ(Checked(integerSetup, 703), 1);
    EXPECT_EQ(Checked(integerSetup, 706), 0);
}

TEST_F(NotebookTest, MinAboveMaxIsStoredAsEntered)
{
    OpenNotebook();
    HWND page = ShowPage(1600);
    ASSERT_NE(page, NULLHANDLE);
    // 1602 is the minimum and 1601 the maximum. 500 and -20 are stored as they are, neither
    // exchanged nor adjusted to each other.
    SetSpin(page, 1602, 500);
    SetSpin(page, 1601, -20);
    Press(DID_OK);
    EXPECT_EQ(StudentProfile.IntSubMinA, 500);
    EXPECT_EQ(StudentProfile.IntSubMaxA, -20);
}

TEST_F(NotebookTest, GeneralHelpShowsPanel7019)
{
    OpenNotebook();
    pmtest::Events().clear();
    // Button 3 is clicked itself, not sent as a command, so the whole way from the button to the
    // help panel is run.
    WinSendDlgItemMsg(ProfileNotebook, 3, BM_CLICK, MPFROMSHORT(FALSE), MPVOID());
    PumpMessages();
    EXPECT_TRUE(HasEvent("help panel 7019"));
    EXPECT_TRUE(WinIsWindowVisible(ProfileNotebook));  // a help request is not a command
}

TEST_F(NotebookTest, AnyOtherCommandHidesTheDialogWithoutStoring)
{
    OpenNotebook();
    HWND area = PageWindow(0);
    Check(area, 201, 1);
    // 77 is neither DID_OK nor DID_CANCEL. Only OK stores, so any other id has the effect of
    // Cancel.
    Press(77);
    EXPECT_FALSE(WinIsWindowVisible(ProfileNotebook));
    EXPECT_EQ(StudentProfile.Flag201, 0);
}

TEST_F(NotebookTest, NextQuestionFollowsTheKindsStoredByOk)
{
    OpenNotebook();
    HWND integer = ShowPage(700);
    ASSERT_NE(integer, NULLHANDLE);
    // Switches kind 703 off and 704 on. Both boxes are on the page with dialog id 700, and the
    // change counts only once OK has stored it.
    Check(integer, 703, 0);
    Check(integer, 704, 1);
    Press(DID_OK);
    // Asks for ten questions in a row, since a single one could be of the right kind by chance.
    for (int i = 0; i < 10; i++) {
        WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(1), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
        EXPECT_EQ(CurrentKind, 704);
    }
}

}  // namespace
