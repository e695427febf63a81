/*
 * Checks where the main window puts its parts and what its menu commands change. ExpectLayout
 * works out the expected places from the font and the current client area, so it holds after any
 * resize. The toggle tests attach a journal to MainPS, send the command and pump the messages so
 * that the repaint happens, then compare the check mark, the program's own state and what was
 * drawn. The journals are local variables, so they are detached at the end of the test.
 */
#include "ShellFixture.h"
#include <cstdlib>

namespace {

SWP PositionOf(HWND hwnd)
{
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    return swp;
}

void ResizeMainFrame(LONG cx, LONG cy)
{
    // Sets the size of the frame, not of the client area, which is smaller by the borders, title
    // bar and menu.
    WinSetWindowPos(MainFrame, NULLHANDLE, 50, 50, cx, cy, SWP_SIZE | SWP_MOVE);
    // The repaint a resize causes waits in the queue, so it is worked off before anything is
    // measured.
    PumpMessages();
}

// The layout values the main window computes at creation and resize; a paint
// leaves the plain font metrics in CharHeight and CharWidth afterwards.
struct Layout {
    LONG charHeight;
    LONG charWidth;
};

// Works the layout values out again from the window's font, independently of the globals, which a
// paint changes.
Layout LayoutValues()
{
    HPS hps = WinGetPS(MainClient);
    FONTMETRICS metrics{};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    WinReleasePS(hps);
    // A row is one and a half times the font's height in whole numbers: 16 gives 16 + 8 = 24, and
    // 15 gives 15 + 7 = 22.
    return {metrics.lMaxBaselineExt + metrics.lMaxBaselineExt / 2, metrics.lEmInc};
}

void ExpectLayout()
{
    // These hide the globals of the same names, which no longer hold the layout values once the
    // window has painted.
    const auto [CharHeight, CharWidth] = LayoutValues();
    RECTL client{};
    WinQueryWindowRect(MainClient, &client);
    SWP next = PositionOf(WinWindowFromID(MainClient, 1));
    SWP answer = PositionOf(WinWindowFromID(MainClient, 26));
    SWP teacher = PositionOf(TeacherFrame);

    EXPECT_EQ(next.x, client.xLeft);
    // Coordinates grow upwards from the bottom left, so a control's y is its lower edge and this
    // places the row right under the top.
    EXPECT_EQ(next.y, client.yTop - CharHeight);
    // Whole-number halves: a client area 701 wide gives two buttons of 350 and leaves one column
    // free at the right.
    EXPECT_EQ(next.cx, client.xRight / 2);
    EXPECT_EQ(next.cy, CharHeight);
    EXPECT_EQ(answer.x, client.xRight / 2);
    EXPECT_EQ(answer.y, client.yTop - CharHeight);
    EXPECT_EQ(answer.cx, client.xRight / 2);
    EXPECT_EQ(answer.cy, CharHeight);
    // The teacher window sits in the bottom right corner: with a character width of 13 it is 117
    // wide and starts 117 left of the edge.
    EXPECT_EQ(teacher.x, client.xRight - 9 * CharWidth);
    EXPECT_EQ(teacher.y, client.yBottom);
    EXPECT_EQ(teacher.cx, 9 * CharWidth);
    EXPECT_EQ(teacher.cy, 4 * CharHeight);
}

TEST_F(ShellTest, LayoutValuesComeFromTheDefaultFontAndPaintingLeavesItsMetrics)
{
    // The globals are compared before the test sends a paint, which would replace the layout
    // values.
    ASSERT_EQ(QuizzleStart(), 0);
    EXPECT_EQ(CharHeight, LayoutValues().charHeight);
    EXPECT_EQ(CharWidth, LayoutValues().charWidth);
    WinSendMsg(MainClient, WM_PAINT, MPVOID(), MPVOID());
    HPS hps = WinGetPS(MainClient);
    FONTMETRICS metrics{};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    WinReleasePS(hps);
    // The height is now the plain one, without the extra half: 16 where the layout had 24.
    EXPECT_EQ(CharHeight, metrics.lMaxBaselineExt);
}

TEST_F(ShellTest, ButtonsAndTeacherWindowArePlacedAtStart)
{
    Start();
    ExpectLayout();
    EXPECT_TRUE(WinIsWindowVisible(TeacherFrame));
}

TEST_F(ShellTest, ResizingKeepsTheLayoutEvenForAnOddWidth)
{
    Start();
    // Odd on purpose, to exercise the rounding of the halves; the second size then shrinks the
    // window.
    ResizeMainFrame(701, 503);
    ExpectLayout();
    ResizeMainFrame(420, 300);
    ExpectLayout();
}

TEST_F(ShellTest, ResizingBringsAMovedTeacherWindowBackToTheCorner)
{
    Start();
    // Both place and size are changed, so the resize has to restore the two of them.
    WinSetWindowPos(TeacherFrame, NULLHANDLE, 10, 40, 200, 150, SWP_MOVE | SWP_SIZE);
    PumpMessages();
    ResizeMainFrame(640, 480);
    ExpectLayout();
}

// A command the window carries out but no menu offers is out of reach of
// anyone who does not know its shortcut.
TEST_F(ShellTest, EveryCommandOfTheWindowIsOnTheMenu)
{
    Start();
    const HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    const struct {
        const char* name;
        USHORT id;
    } commands[] = {
        {"Profile", CmdProfile},           {"New", CmdNew},
        {"Open", CmdOpen},                 {"Save", CmdSave},
        {"Save as", CmdSaveAs},            {"Exit", CmdExit},
        {"Teacher Answer", CmdTeacherAnswer}, {"Answer Box", CmdAnswerBox},
        {"Large Questions", CmdLargeQuestions}, {"Fraction Calc", CmdFractionCalc},
        {"Worksheet", CmdWorksheet},       {"Progress", CmdProgress},
        {"Help index", CmdHelpIndex},      {"General help", CmdGeneralHelp},
        {"Using help", CmdUsingHelp},      {"Product information", CmdProductInformation},
    };
    for (const auto& command : commands) {
        MENUITEM item = {};
        // TRUE makes the menu search its submenus as well, where these commands sit; the answer is
        // FALSE for an id it does not find.
        EXPECT_TRUE(WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(command.id, TRUE), MPFROMP(&item))) << command.name;
    }
}

TEST_F(ShellTest, TeacherAnswerTogglesTheWindowTheCheckMarkAndRepaints)
{
    Start();
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    // Gives the attribute bit itself, MIA_CHECKED or 0, not TRUE or FALSE.
    auto checked = [&] {
        return SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(3100, TRUE), MPFROMLONG(MIA_CHECKED)));
    };
    pmtest::Journal journal;
    pmtest::AttachJournal(MainPS, "main", &journal);
    EXPECT_EQ(checked(), MIA_CHECKED);

    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(3100), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    // The command's repaint is only in the journal once the waiting messages are handled.
    PumpMessages();
    EXPECT_EQ(checked(), 0);
    EXPECT_EQ(TeacherShown, 0);
    EXPECT_FALSE(WinIsWindowVisible(TeacherFrame));
    EXPECT_FALSE(journal.entries.empty());

    // Emptied so that the entries found below prove a second repaint.
    journal.Clear();
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(3100), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    PumpMessages();
    EXPECT_EQ(checked(), MIA_CHECKED);
    // The variable holds the menu's attribute bit rather than 1.
    EXPECT_EQ(TeacherShown, MIA_CHECKED);
    EXPECT_TRUE(WinIsWindowVisible(TeacherFrame));
    EXPECT_FALSE(journal.entries.empty());
    pmtest::AttachJournal(MainPS, "main", nullptr);
}

TEST_F(ShellTest, EditingAcceleratorsChangeNothing)
{
    Start();
    // A question is asked first, so there is something on the screen that the commands could
    // disturb.
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(1), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    PumpMessages();
    SHORT kind = CurrentKind;
    pmtest::Journal journal;
    // Attached after the question has been painted, so one entry is enough to show an unwanted
    // repaint.
    pmtest::AttachJournal(MainPS, "main", &journal);
    pmtest::Events().clear();
    for (USHORT command : {2100, 2200, 2300, 2400, 2500}) {
        WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(command), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
    }
    // Any repaint the commands had asked for would happen here, before the journal is checked.
    PumpMessages();
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_TRUE(pmtest::Events().empty());
    EXPECT_EQ(CurrentKind, kind);
    EXPECT_EQ(ShowAnswer, 0);
    pmtest::AttachJournal(MainPS, "main", nullptr);
}

TEST_F(ShellTest, AnswerBeforeAnyQuestionRepaintsAnEmptyArea)
{
    Start();
    pmtest::Journal journal;
    pmtest::AttachJournal(MainPS, "main", &journal);
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(26), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    PumpMessages();
    EXPECT_EQ(ShowAnswer, 1);
    ASSERT_FALSE(journal.entries.empty());
    // With no question the repaint only fills the area with white; a text or line would show up as
    // another op.
    for (const auto& entry : journal.entries) {
        EXPECT_EQ(entry.op, "fillrect");
        EXPECT_EQ(entry.color, "CLR_WHITE");
    }
    pmtest::AttachJournal(MainPS, "main", nullptr);
}

TEST_F(ShellTest, NextQuestionWithTheDefaultProfileAsksAnAddition)
{
    Start();
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(1), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    PumpMessages();
    // The start sets Flag703 in the default profile, and that is the kind the first question
    // takes.
    EXPECT_EQ(CurrentKind, 703);
    EXPECT_EQ(NewQuestion, 0u);
}

}  // namespace

// The notebook opens over the middle of the main window, the first time as
// every later time.
TEST_F(ProgramTest, TheNotebookOpensCentredOnTheMainWindow)
{
    SWP main = {};
    WinQueryWindowPos(MainFrame, &main);
    // The second pass opens a notebook that was only hidden, which could otherwise come back in
    // another place.
    for (int opening = 0; opening < 2; opening++) {
        Command(600);
        Pump();
        ASSERT_NE(ProfileNotebook, NULLHANDLE);
        SWP notebook = {};
        WinQueryWindowPos(ProfileNotebook, &notebook);
        // Centres are compared in halves, so an odd width loses nothing: 401 wide at x 100 has its
        // centre at 300.5. One pixel either way is allowed for rounding.
        EXPECT_NEAR(notebook.x + notebook.cx / 2.0, main.x + main.cx / 2.0, 1.0) << opening;
        EXPECT_NEAR(notebook.y + notebook.cy / 2.0, main.y + main.cy / 2.0, 1.0) << opening;
        WinShowWindow(ProfileNotebook, FALSE);
    }
}

// Options > High Contrast starts unchecked on a desktop that does not ask
// for it; choosing it switches the palette on, repaints, and is kept for the
// next start; choosing it again switches it off.
TEST_F(ShellTest, HighContrastTogglesThePaletteAndIsRemembered)
{
    // A theme set in the environment of the test run could switch high contrast on by itself, so
    // it is removed before the start.
    unsetenv("GTK_THEME");
    Start();
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    auto checked = [&] {
        return SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(CmdHighContrast, TRUE), MPFROMLONG(MIA_CHECKED)));
    };
    EXPECT_EQ(checked(), 0);
    EXPECT_EQ(GpiQueryRGBColor(MainPS, 0, CLR_BACKGROUND), 0xFFFFFF);

    pmtest::Journal journal;
    pmtest::AttachJournal(MainPS, "main", &journal);
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(CmdHighContrast), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    PumpMessages();
    EXPECT_EQ(checked(), MIA_CHECKED);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_HIGHCONTRAST), TRUE);
    EXPECT_EQ(GpiQueryRGBColor(MainPS, 0, CLR_BACKGROUND), 0x000000);
    // What is drawn in black turns white, or it would vanish on the black background.
    EXPECT_EQ(GpiQueryRGBColor(MainPS, 0, CLR_BLACK), 0xFFFFFF);
    EXPECT_FALSE(journal.entries.empty());
    // The default of -1 tells a value that was never written from a stored 0.
    EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, "Options", "HighContrast", -1), 1);

    journal.Clear();
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(CmdHighContrast), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    PumpMessages();
    EXPECT_EQ(checked(), 0);
    EXPECT_EQ(GpiQueryRGBColor(MainPS, 0, CLR_BACKGROUND), 0xFFFFFF);
    // A colour other than the background shows that the whole palette is back, not just the white.
    EXPECT_EQ(GpiQueryRGBColor(MainPS, 0, CLR_RED), 0xE00000);
    EXPECT_FALSE(journal.entries.empty());
    EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, "Options", "HighContrast", -1), 0);
    pmtest::AttachJournal(MainPS, "main", nullptr);
}

// A choice kept from an earlier run wins over the desktop's theme.
TEST_F(ShellTest, HighContrastKeptFromAnEarlierRunIsOnAtStart)
{
    unsetenv("GTK_THEME");
    // Written before the start, which is when the kept choice has to take effect.
    PrfWriteProfileInt(HINI_USERPROFILE, "Options", "HighContrast", 1);
    Start();
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(CmdHighContrast, TRUE), MPFROMLONG(MIA_CHECKED))),
              MIA_CHECKED);
    EXPECT_EQ(GpiQueryRGBColor(MainPS, 0, CLR_BACKGROUND), 0x000000);
}

// Options > Large Questions starts checked; choosing it unchecks it, stops
// the question growing and repaints; choosing it again brings both back.
TEST_F(ShellTest, LargeQuestionsTogglesTheCheckMarkAndTheGrowthAndRepaints)
{
    Start();
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    auto checked = [&] {
        return SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(CmdLargeQuestions, TRUE), MPFROMLONG(MIA_CHECKED)));
    };
    pmtest::Journal journal;
    pmtest::AttachJournal(MainPS, "main", &journal);
    EXPECT_EQ(checked(), MIA_CHECKED);
    // Kept as a plain 1 or 0, unlike TeacherShown, which holds MIA_CHECKED.
    EXPECT_EQ(LargeQuestions, 1);

    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(CmdLargeQuestions), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    PumpMessages();
    EXPECT_EQ(checked(), 0);
    EXPECT_EQ(LargeQuestions, 0);
    EXPECT_FALSE(journal.entries.empty());

    // Without this the first repaint's entries would satisfy the last check.
    journal.Clear();
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(CmdLargeQuestions), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    PumpMessages();
    EXPECT_EQ(checked(), MIA_CHECKED);
    EXPECT_EQ(LargeQuestions, 1);
    EXPECT_FALSE(journal.entries.empty());
    pmtest::AttachJournal(MainPS, "main", nullptr);
}
