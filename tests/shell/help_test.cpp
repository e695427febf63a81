/*
 * Checks the help menu, the help manager calls and the message boxes of the main window by sending
 * it messages and reading the event log of the test platform. A test that needs a start without
 * help makes the platform call fail before Start, and most others clear the log after Start so
 * that only the step under test is left in it. Modal windows that come up during Start are
 * inspected from onModal, which therefore has to be set first.
 */
#include <QAccessible>
#include <QWidget>

#include "ShellFixture.h"
#include "platform/win/Window.h"

namespace {

// TRUE makes the menu search its submenus, so an item of a pull-down can be asked for through the
// menu bar. The result holds just the bits named in mask.
USHORT ItemAttribute(USHORT item, USHORT mask)
{
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    return SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(item, TRUE), MPFROMLONG(mask)));
}

// Sends the message that comes before a pull-down is shown, the moment for a window to grey its
// items. The attributes have to be read after it.
void OpenHelpMenu()
{
    WinSendMsg(MainClient, WM_INITMENU, MPFROMSHORT(9000), MPFROMHWND(WinWindowFromID(MainFrame, FID_MENU)));
}

TEST_F(ShellTest, WithoutHelpTheStartWarnsOnceAndGreysTheHelpItems)
{
    // Has to come before Start, since the help instance is created there.
    pmtest::FailCall("WinCreateHelpInstance");
    Start();
    EXPECT_EQ(HelpAvailable, 0u);
    EXPECT_TRUE(EventSequence({"alarm WA_ERROR", "msgbox 1001 "}, {"msgbox"}));
    const std::string& shown = pmtest::Events()[EventIndex("msgbox 1001")];
    EXPECT_NE(shown.find("Failed to load help manager."), std::string::npos);
    // It says where the library was looked for: beside the program and in the installed places.
    EXPECT_NE(shown.find("Quizzle.HLP was looked for in these folders:"), std::string::npos) << shown;
    EXPECT_NE(shown.find("/share/quizzle\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("/usr/share/quizzle"), std::string::npos) << shown;

    OpenHelpMenu();
    for (USHORT item : {9100, 9200, 9400}) {
        EXPECT_EQ(ItemAttribute(item, MIA_DISABLED), MIA_DISABLED) << item;
    }
    // Product information is a dialog of the program and does not need the help manager, so its
    // item stays enabled.
    EXPECT_EQ(ItemAttribute(9600, MIA_DISABLED), 0);
    EXPECT_EQ(ItemAttribute(9600, MIA_DISABLED | MIA_CHECKED), 0);
}

TEST_F(ShellTest, HelpCommandsDoNothingWithoutHelp)
{
    pmtest::FailCall("WinCreateHelpInstance");
    Start();
    // Drops the warning of the start, which would otherwise make the check for an empty log fail.
    pmtest::Events().clear();
    // Sent straight to the window, past the greyed menu items, so the command handling itself has
    // to do nothing.
    for (USHORT command : {9100, 9200, 9300, 9400}) {
        WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(command), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    }
    EXPECT_TRUE(pmtest::Events().empty());
}

TEST_F(ShellTest, WithHelpTheHelpItemsAreEnabled)
{
    Start();
    ASSERT_EQ(HelpAvailable, 1u);
    OpenHelpMenu();
    for (USHORT item : {9100, 9200, 9400, 9600}) {
        EXPECT_EQ(ItemAttribute(item, MIA_DISABLED), 0) << item;
    }
}

struct HelpCommand {
    const char* name;
    USHORT command;
    const char* event;
};

const HelpCommand HelpCommands[] = {
    {"UsingHelp", 9100, "help using"},
    {"GeneralHelp", 9200, "help general 2100"},
    {"KeysHelp", 9300, "help keys 2950"},
    {"HelpIndex", 9400, "help index"},
};

class HelpCommandTest : public ShellTest, public ::testing::WithParamInterface<HelpCommand> {};

// The log is cleared after Start, so the expected event must come from the command.
TEST_P(HelpCommandTest, ReachesTheHelpManager)
{
    Start();
    pmtest::Events().clear();
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(GetParam().command), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    EXPECT_TRUE(EventSequence({GetParam().event}, {"msgbox"}));
}

INSTANTIATE_TEST_SUITE_P(Help, HelpCommandTest, ::testing::ValuesIn(HelpCommands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, MissingPanelIsReported)
{
    Start();
    pmtest::Events().clear();
    // A panel number that the help library is expected not to have.
    DisplayHelpPanel(65000);
    ASSERT_TRUE(EventSequence({"alarm WA_ERROR", "msgbox 1001"}));
    EXPECT_NE(pmtest::Events()[EventIndex("msgbox 1001")].find("Failed to display help panel."), std::string::npos);
}

TEST_F(ShellTest, ProductInformationFromTheMenuThenPanel2101)
{
    Start();
    pmtest::Events().clear();
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(9600), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    EXPECT_TRUE(EventSequence({"dialog 100", "help panel 2101"}));
}

TEST_F(ShellTest, ProductInformationKeepsOnlyMoveAndCloseAndClosesOnAnyCommand)
{
    std::vector<USHORT> items;
    ULONG closedWith = 0;
    // The dialog comes up during Start, and its menu can be read only while it exists, so the
    // items are collected here and compared afterwards.
    onModal = [&](const pmtest::ModalRequest& request) -> ULONG {
        if (request.kind != pmtest::ModalRequest::Dialog || request.id != 100) {
            return MBID_OK;
        }
        HWND sysMenu = WinWindowFromID(request.hwnd, FID_SYSMENU);
        MENUITEM item{};
        // The system menu holds a single item, SC_SYSMENU, whose submenu has the real entries; its
        // handle is needed for the queries that follow.
        WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPFROMP(&item));
        SHORT count = (SHORT)SHORT1FROMMR(WinSendMsg(item.hwndSubMenu, MM_QUERYITEMCOUNT, MPVOID(), MPVOID()));
        // Every position is recorded, so a leftover entry of any sort, a separator included,
        // breaks the comparison with Move and Close.
        for (SHORT i = 0; i < count; i++) {
            items.push_back(SHORT1FROMMR(WinSendMsg(item.hwndSubMenu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(i), MPVOID())));
        }
        WinSendMsg(request.hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
        // Stays 0 if the dialog does not come up or the command does not return, so the last check
        // shows that the handler got this far.
        closedWith = 1;
        return 77;
    };
    Start();
    EXPECT_EQ(items, (std::vector<USHORT>{SC_MOVE, SC_CLOSE}));
    EXPECT_EQ(closedWith, 1u);
}

TEST_F(ShellTest, TutorialShowsItsMessage)
{
    Start();
    pmtest::Events().clear();
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(9500), MPVOID());
    EXPECT_TRUE(HasEvent("msgbox 48 Tutorial|Your tutorial can replace this message."));
}

TEST_F(ShellTest, KeysHelpPanelIsAnsweredByTheMainWindow)
{
    Start();
    // The help manager sends this message to learn which panel explains the keys; the answer is
    // the panel number that the Keys help command shows as well.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(MainClient, HM_QUERY_KEYS_HELP, MPVOID(), MPVOID())), 2950u);
}

// ShowMessage: the alarm comes first when asked for; a missing text only beeps.
struct MessageCase {
    const char* name;
    ULONG id;
    BOOL alarm;
    bool alarmExpected;
    bool boxExpected;
};

// Message 3 has a text and 999 has none. In the last row the alarm is expected although FALSE was
// passed, because without a box the sound is the only sign of the message.
const MessageCase MessageCases[] = {
    {"WithAlarm", 3, TRUE, true, true},
    {"WithoutAlarm", 3, FALSE, false, true},
    {"MissingTextWithAlarm", 999, TRUE, true, false},
    {"MissingTextWithoutAlarm", 999, FALSE, true, false},
};

class ShowMessageTest : public ShellTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(ShowMessageTest, AlarmAndBox)
{
    Start();
    pmtest::Events().clear();
    const MessageCase& c = GetParam();
    ULONG result = ShowMessage(HWND_DESKTOP, c.id, MB_OK | MB_ICONHAND, c.alarm);
    // Filled in the order in which the events must appear, the alarm before the box.
    std::vector<std::string> expected;
    if (c.alarmExpected)
        expected.push_back("alarm WA_ERROR");
    if (c.boxExpected)
        expected.push_back("msgbox 1001");
    EXPECT_TRUE(EventSequence(expected, {"alarm", "msgbox"}));
    if (c.boxExpected) {
        EXPECT_EQ(result, (ULONG)MBID_OK);
        EXPECT_NE(pmtest::Events()[EventIndex("msgbox 1001")].find("Cannot open input file."), std::string::npos);
    } else {
        // MBID_ERROR lets a caller tell a box that was not shown from one that was answered.
        EXPECT_EQ(result, (ULONG)MBID_ERROR);
    }
}

INSTANTIATE_TEST_SUITE_P(Messages, ShowMessageTest, ::testing::ValuesIn(MessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_F(ShellTest, ProductInformationNamesItsPictures)
{
    std::vector<std::string> names;
    onModal = [&](const pmtest::ModalRequest& request) -> ULONG {
        if (request.kind == pmtest::ModalRequest::Dialog && request.id == 100)
            for (ULONG id : {101, 102}) {
                const Window* w = WindowFromHandle(WinWindowFromID(request.hwnd, id));
                QAccessibleInterface* iface = w ? QAccessible::queryAccessibleInterface(w->widget.data()) : nullptr;
                names.push_back(iface ? iface->text(QAccessible::Name).toStdString() : "<none>");
            }
        return DID_OK;
    };
    Start();
    EXPECT_EQ(names, (std::vector<std::string>{"Quizzle sun", "Quizzle sun"}));
}
