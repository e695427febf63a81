/*
 * Checks which help panel a window or menu item leads to. Tests create controls or dialogs with
 * chosen ids, ask for help directly or through WM_HELP and F1, and compare the requests logged in
 * Events(). The id is looked up in the table of the frame or dialog that holds the control, then
 * the ids of its parents, and failing those the general help is shown. The help instance has to be
 * created and associated with the frame before help is asked for.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <QApplication>
#include <QKeyEvent>

#include "support/HelpFixture.h"
#include "platform/win/HelpHook.h"
#include "platform/win/Window.h"

namespace {

using helptest::HelpFixture;

using Strings = std::vector<std::string>;

class HelpContext : public HelpFixture {
protected:
    // The parent is also passed as owner. The id is what matters to the lookup; the button is just
    // something to carry it.
    HWND Child(HWND parent, USHORT id)
    {
        const HWND hwnd = WinCreateWindow(parent, WC_BUTTON, "x", WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 20, 20, parent,
                                          HWND_TOP, id, nullptr, nullptr);
        // ASSERT cannot be used in a function that returns a value, so a failed creation is
        // reported and 0 is handed back.
        EXPECT_NE(hwnd, 0u);
        return hwnd;
    }

    HWND Dialog(ULONG id)
    {
        // The desktop is the parent and the client only the owner, so the tests destroy the dialog
        // themselves.
        const HWND hwnd = WinLoadDlg(HWND_DESKTOP, client, WinDefDlgProc, 0, id, nullptr);
        EXPECT_NE(hwnd, 0u);
        return hwnd;
    }
};

struct MainItem {
    const char* name;
    USHORT id;
    const char* event;
};

void PrintTo(const MainItem& c, std::ostream* os) { *os << c.name; }

class HelpContextMainWindow : public HelpContext, public testing::WithParamInterface<MainItem> {};

TEST_P(HelpContextMainWindow, FocusedControlGetsItsPanel)
{
    StartHelp();
    // The ids of menu commands work on a plain button too, since the lookup goes by number. Ids 1
    // and 26 have no panel and fall back to the general help.
    EXPECT_TRUE(HelpForWindow(Child(client, GetParam().id)));
    EXPECT_EQ(Events(), Strings{GetParam().event});
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpContextMainWindow,
                         testing::Values(MainItem{"FileMenu", 1000, "help panel 2210"},
                                         MainItem{"New", 1100, "help panel 2220"},
                                         MainItem{"SaveAs", 1400, "help panel 2250"},
                                         MainItem{"QuestionWindow", 2000, "help panel 2310"},
                                         MainItem{"DeleteKey", 2500, "help panel 2360"},
                                         MainItem{"Tutorial", 9500, "help panel 2960"},
                                         MainItem{"ProductInformation", 9600, "help panel 2970"},
                                         MainItem{"NextQuestionButton", 1, "help general 2100"},
                                         MainItem{"AnswerButton", 26, "help general 2100"}),
                         [](const testing::TestParamInfo<MainItem>& info) { return info.param.name; });

TEST_F(HelpContext, NearestNamedIdWinsOverItsParents)
{
    StartHelp();
    const HWND outer = Child(client, 1200);
    // 4321 is not in the table, so its parent's 1200 decides and gives 2230. 1300 has its own
    // entry, which wins over the same parent and gives 2240.
    EXPECT_TRUE(HelpForWindow(Child(outer, 4321)));
    EXPECT_TRUE(HelpForWindow(Child(outer, 1300)));
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(Events(), (Strings{"help panel 2230", "help panel 2240"}));
}

TEST_F(HelpContext, ClientAndFrameGetTheExtendedHelp)
{
    StartHelp();
    EXPECT_TRUE(HelpForWindow(client));
    EXPECT_TRUE(HelpForWindow(frame));
    EXPECT_EQ(Events(), (Strings{"help general 2100", "help general 2100"}));
}

TEST_F(HelpContext, ProductInformationDialogHasItsOwnTable)
{
    StartHelp();
    const HWND dialog = Dialog(100);
    // Control 1 has a panel here, while the same id in the main window gives only the general
    // help, so the dialog's own table must be the one used.
    EXPECT_TRUE(HelpForWindow(WinWindowFromID(dialog, 1)));
    EXPECT_TRUE(HelpForWindow(dialog));
    EXPECT_EQ(Events(), (Strings{"help panel 3110", "help general 3100"}));
    WinDestroyWindow(dialog);
}

TEST_F(HelpContext, DialogOutsideTheTableGetsItsOwnersHelp)
{
    StartHelp();
    // 1400 does lead to a panel, 2250, in the main window's table, but as the id of a dialog it
    // must not be looked up there. The owner contributes only its general help.
    const HWND dialog = Dialog(1400);
    EXPECT_TRUE(HelpForWindow(WinWindowFromID(dialog, 2)));
    EXPECT_EQ(Events(), Strings{"help general 2100"});
    WinDestroyWindow(dialog);
}

TEST_F(HelpContext, IdsOfAnotherDialogMeanNothingInTheFramesTable)
{
    StartHelp();
    const HWND dialog = Dialog(1400);
    // 1100 is New in the main window's table; inside the notebook dialog it is just a control.
    EXPECT_TRUE(HelpForWindow(Child(dialog, 1100)));
    EXPECT_EQ(Events(), Strings{"help general 2100"});
    WinDestroyWindow(dialog);
}

TEST_F(HelpContext, HighlightedMenuItemGetsItsPanel)
{
    StartHelp();
    const HWND menu = WinWindowFromID(frame, FID_MENU);
    ASSERT_NE(menu, 0u);
    EXPECT_TRUE(HelpForMenuItem(menu, 9400));
    EXPECT_TRUE(HelpForMenuItem(menu, 1300));
    // 3100 is a menu item here; the general help panel of the product information dialog has the
    // same number but is unrelated.
    EXPECT_TRUE(HelpForMenuItem(menu, 3100)) << "Teacher Answer has no panel of its own";
    EXPECT_EQ(Events(), (Strings{"help panel 2920", "help panel 2240", "help general 2100"}));
}

TEST_F(HelpContext, ItemOfAPullDownMenu)
{
    StartHelp();
    const HWND menu = WinWindowFromID(frame, FID_MENU);
    MENUITEM item{};
    // TRUE extends the search to submenus. The item's hwndSubMenu is the pull-down itself, so the
    // lookup has to find the frame's table from there as well as from the menu bar.
    ASSERT_TRUE(LONGFROMMR(WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(9000, TRUE), MPFROMP(&item))));
    ASSERT_NE(item.hwndSubMenu, 0u);
    EXPECT_TRUE(HelpForMenuItem(item.hwndSubMenu, 9100));
    EXPECT_EQ(Events(), Strings{"help panel 2940"});
}

TEST_F(HelpContext, WmHelpDefaultProcessingHelpsTheFocusedControl)
{
    StartHelp();
    const HWND button = Child(client, 1100);
    ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, button));
    // The message goes to the client, yet the panel must be that of the focused button, 2220, and
    // not the client's general 2100.
    WinSendMsg(client, WM_HELP, nullptr, nullptr);
    EXPECT_EQ(Events(), Strings{"help panel 2220"});
}

TEST_F(HelpContext, F1KeyHelpsTheFocusedControl)
{
    StartHelp();
    const HWND button = Child(client, 1300);
    ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, button));
    Window* w = WindowFromHandle(button);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->widget, nullptr);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // sendEvent delivers the key before it returns and does not take ownership, so the event can
    // live on the stack and the log can be read at once.
    QApplication::sendEvent(w->widget, &f1);
    EXPECT_EQ(Events(), Strings{"help panel 2240"});
}

TEST_F(HelpContext, NothingWithoutAnAssociatedInstance)
{
    HELPINIT init = Init();
    instance = WinCreateHelpInstance(hab, &init);
    ASSERT_NE(instance, 0u);
    // The instance exists but has not been tied to a window, so the request is turned down and
    // nothing is logged.
    EXPECT_FALSE(HelpForWindow(client));
    EXPECT_FALSE(HelpForMenuItem(WinWindowFromID(frame, FID_MENU), 9400));
    EXPECT_FALSE(HelpForWindow(0));
    EXPECT_TRUE(Events().empty());
}

TEST_F(HelpContext, NothingWithoutAHelpTable)
{
    HELPINIT init = Init();
    init.phtHelpTable = nullptr;
    instance = WinCreateHelpInstance(hab, &init);
    ASSERT_NE(instance, 0u);
    ASSERT_TRUE(WinAssociateHelpInstance(instance, frame));
    // 1100 normally leads to a panel; with no table even the general help is not shown.
    EXPECT_FALSE(HelpForWindow(Child(client, 1100)));
    EXPECT_TRUE(Events().empty());
}

}  // namespace
