/*
 * Drives a frame's menu bar and a dialog's system menu through MM_ messages and checks that the Qt
 * menus show the same state. The first fixture builds a standard window with a menu, and its
 * helpers reach an item from both sides: by id through PM and by text through the QAction.
 * Attribute changes travel from PM to Qt, while a triggered action or an opening pull-down travels
 * back as a message to the client window. The system menu tests load a dialog instead and work on
 * the pull-down under its single SC_SYSMENU item.
 */
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QToolButton>

#include "core_fixture.h"

namespace {

// Holds a visible frame, its client and its menu bar. The client uses RecordingProc, so the
// commands the menu sends can be read from the shared log.
class CoreMenuTest : public CoreTest {
protected:
    void SetUp() override
    {
        // The base class has to run first, since the calls below use its hab.
        CoreTest::SetUp();
        ASSERT_TRUE(WinRegisterClass(hab, "MenuClient", RecordingProc, 0, 0));
        // FCF_STANDARD includes a menu, which WinCreateStdWindow loads from the resource whose id
        // is passed as 1. The frame owns the bar as its FID_MENU child.
        ULONG flags = FCF_STANDARD;
        frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "MenuClient", "", WS_VISIBLE, 0, 1, &client);
        ASSERT_NE(frame, 0u);
        menu = WinWindowFromID(frame, FID_MENU);
        ASSERT_NE(menu, 0u);
    }

    // Returns the item's attributes cut down to mask. With submenus false the search stays on the
    // bar itself; an item that is not found gives 0, the same as an item with no attribute set.
    USHORT QueryAttr(USHORT id, bool submenus, USHORT mask)
    {
        return SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(id, submenus), MPFROMSHORT(mask)));
    }

    QMenuBar* Bar() { return qobject_cast<QMenuBar*>(WidgetOf(menu)); }

    // The Qt action that shows an item of the bar or of one of its pull-downs.
    QAction* ActionFor(const QString& text)
    {
        // The search covers the bar and one level of pull-downs, and the first match wins. The
        // text has to include the & of the mnemonic, as in "&New".
        for (QAction* top : Bar()->actions()) {
            if (top->text() == text)
                return top;
            if (top->menu()) {
                for (QAction* inner : top->menu()->actions())
                    if (inner->text() == text)
                        return inner;
            }
        }
        // Tests use the null result to show that an item is gone.
        return nullptr;
    }

    HWND frame = 0;
    HWND client = 0;
    HWND menu = 0;
};

// One attribute query; submenus says whether pull-downs are searched too.
struct AttrCase {
    const char* name;
    USHORT id;
    bool submenus;
    USHORT mask;
    USHORT expected;
};

// Item 3100 starts checked, 1300 disabled and 1100 plain, all inside pull-downs. The expected
// value is the item's attributes ANDed with the mask: a checked item asked for MIA_CHECKED |
// MIA_DISABLED gives MIA_CHECKED, and asked for MIA_DISABLED gives 0.
const AttrCase AttrCases[] = {
    {"CheckedAskedForChecked", 3100, true, MIA_CHECKED, MIA_CHECKED},
    {"CheckedAskedForDisabled", 3100, true, MIA_DISABLED, 0},
    {"CheckedAskedForBoth", 3100, true, MIA_CHECKED | MIA_DISABLED, MIA_CHECKED},
    {"DisabledAskedForBoth", 1300, true, MIA_CHECKED | MIA_DISABLED, MIA_DISABLED},
    {"PlainItemAskedForAll", 1100, true, 0xFFFF, 0},
    {"SubmenuItemWithoutSearching", 3100, false, MIA_CHECKED, 0},
    {"UnknownItem", 9999, true, 0xFFFF, 0},
};

class CoreMenuAttrTest : public CoreMenuTest, public ::testing::WithParamInterface<AttrCase> {};

TEST_P(CoreMenuAttrTest, QueryGivesOnlyTheBitsAskedFor)
{
    const AttrCase& c = GetParam();
    EXPECT_EQ(QueryAttr(c.id, c.submenus, c.mask), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoreMenuAttrTest, ::testing::ValuesIn(AttrCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreMenuTest, SettingAttributesChangesOnlyTheMaskedBitsAndTheShownItem)
{
    ASSERT_TRUE(ActionFor("&Teacher Answer")->isChecked());
    // The second parameter packs the mask first and the new value second, so a mask of MIA_CHECKED
    // with a value of 0 clears the check mark.
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(3100, TRUE), MPFROM2SHORT(MIA_CHECKED, 0))));
    EXPECT_EQ(QueryAttr(3100, true, 0xFFFF), 0);
    EXPECT_FALSE(ActionFor("&Teacher Answer")->isChecked());

    // The value also carries MIA_CHECKED, but the mask does not, so that bit must be dropped and
    // the item ends up disabled and unchecked.
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(1100, TRUE),
               MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED | MIA_CHECKED));
    EXPECT_EQ(QueryAttr(1100, true, 0xFFFF), MIA_DISABLED) << "only the masked bit";
    EXPECT_FALSE(ActionFor("&New")->isEnabled());
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(1300, TRUE), MPFROM2SHORT(MIA_DISABLED, 0));
    EXPECT_TRUE(ActionFor("&Save")->isEnabled());

    // Item 3100 sits in a pull-down, so without the search flag it is not found and the call
    // reports FALSE.
    EXPECT_FALSE(LONGFROMMR(WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(3100, FALSE), MPFROM2SHORT(MIA_CHECKED, 0))))
        << "not on the bar itself";
}

TEST_F(CoreMenuTest, ItemsPullDownsCountsAndPositions)
{
    MENUITEM item{};
    ASSERT_TRUE(LONGFROMMR(WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(1000, FALSE), MPFROMP(&item))));
    EXPECT_EQ(item.id, 1000);
    EXPECT_EQ(item.iPosition, 0);
    EXPECT_TRUE(item.afStyle & MIS_SUBMENU);
    // The pull-down is a menu window of its own and takes the same messages as the bar, with
    // positions counted from 0 inside it.
    const HWND file = item.hwndSubMenu;
    ASSERT_NE(file, 0u);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(file, MM_QUERYITEMCOUNT, nullptr, nullptr)), 3);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(file, MM_ITEMIDFROMPOSITION, MPFROMSHORT(0), nullptr)), 1100);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(file, MM_ITEMIDFROMPOSITION, MPFROMSHORT(2), nullptr)), 1300);
    // Three items fill positions 0 to 2, so 3 is past the end. MIT_ERROR is negative while
    // SHORT1FROMMR yields an unsigned value, hence the cast to SHORT before comparing.
    EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(file, MM_ITEMIDFROMPOSITION, MPFROMSHORT(3), nullptr))),
              MIT_ERROR);
    ASSERT_TRUE(LONGFROMMR(WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(1300, TRUE), MPFROMP(&item))));
    EXPECT_EQ(item.iPosition, 2) << "the position within its own pull-down";
    EXPECT_EQ(item.afAttribute, MIA_DISABLED);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, nullptr, nullptr)), 3);
}

// The overflow button's icon is read only when the button is first drawn;
// it must then be the style's own.
TEST_F(CoreMenuTest, ABarTooNarrowForItsItemsShowsTheOverflowButtonWithTheStylesIcon)
{
    // A width of 60 cannot hold the three titles, which makes QMenuBar show its extension button.
    // The layout happens in the event loop, so Pump has to run before the button is looked up.
    WinSetWindowPos(frame, 0, 0, 0, 60, 200, SWP_SIZE);
    Pump();
    auto* overflow = Bar()->findChild<QToolButton*>();
    ASSERT_NE(overflow, nullptr);
    EXPECT_TRUE(overflow->isVisible());
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    // The expected icon comes from the base style, beneath the proxy, so the comparison does not
    // depend on what the proxy itself returns. Both icons are rendered at 16 pixels.
    const QImage expected =
        style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage();
    const QImage shown = overflow->icon().pixmap(16).toImage();
    // Two null images would compare equal, so the check below means something only if there is a
    // real icon to compare with.
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(shown, expected);
}

TEST_F(CoreMenuTest, TheBarTakesTheDialogsFaceWhereTheDesktopNamesNone)
{
    EXPECT_EQ(Bar()->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(Bar()->font().pointSize(), 9);
}

TEST_F(CoreMenuTest, DeletingAPullDownTakesItOffTheBar)
{
    MENUITEM item{};
    // The pull-down's handle is fetched now because the item can no longer be queried after its
    // deletion.
    WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(1000, FALSE), MPFROMP(&item));
    // MM_DELETEITEM returns the number of items left, here 3 - 1 = 2. The pull-down's window and
    // the actions in it must go with the item.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_DELETEITEM, MPFROM2SHORT(1000, FALSE), nullptr)), 2);
    EXPECT_FALSE(WinIsWindow(hab, item.hwndSubMenu));
    EXPECT_EQ(ActionFor("&File"), nullptr);
    EXPECT_EQ(ActionFor("&New"), nullptr);
    EXPECT_NE(ActionFor("&Profile"), nullptr);
}

TEST_F(CoreMenuTest, ChoosingAnItemSendsItsCommandToTheClient)
{
    Log().clear();
    ActionFor("&New")->trigger();
    ActionFor("&Profile")->trigger();
    ActionFor("&Teacher Answer")->trigger();
    std::vector<USHORT> commands;
    for (const Seen& s : Log()) {
        // Other messages may reach the client too, so only its WM_COMMAND entries are collected,
        // in the order of arrival.
        if (s.hwnd == client && s.msg == WM_COMMAND) {
            commands.push_back(SHORT1FROMMP(s.mp1));
            EXPECT_EQ(SHORT1FROMMP(s.mp2), CMDSRC_MENU);
        }
    }
    EXPECT_EQ(commands, (std::vector<USHORT>{1100, 600, 3100}));
    // A checkable QAction flips its own mark when triggered, so the mark has to be brought back in
    // line with the PM attribute, which choosing an item leaves alone.
    EXPECT_TRUE(ActionFor("&Teacher Answer")->isChecked()) << "the check mark is the program's to change";
    EXPECT_EQ(QueryAttr(3100, true, MIA_CHECKED), MIA_CHECKED);
}

TEST_F(CoreMenuTest, OpeningAPullDownTellsTheClientFirst)
{
    MENUITEM item{};
    WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(3000, FALSE), MPFROMP(&item));
    Log().clear();
    // Emitting the signal directly runs the same handler as opening the menu, without putting a
    // pop-up on the screen.
    emit ActionFor("&Options")->menu()->aboutToShow();
    ASSERT_TRUE(Sequence({{WM_INITMENU, client}}));
    // The message names the pull-down twice: by the id of its item on the bar and by its window
    // handle.
    EXPECT_EQ(SHORT1FROMMP(Log().back().mp1), 3000);
    EXPECT_EQ(HWNDFROMMP(Log().back().mp2), item.hwndSubMenu);
}

// The loop the product information dialog trims its system menu with.
std::vector<USHORT> TrimToMoveAndClose(HWND dialog)
{
    // Deleting an item moves the next one into its position, so position advances past kept items
    // alone, while i counts the original entries. With the seven entries checked below, Restore is
    // deleted at 0, Move is kept there, the next four are deleted at 1, and Close is kept at 1.
    MENUITEM item{};
    WinSendMsg(WinWindowFromID(dialog, FID_SYSMENU), MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPFROMP(&item));
    const HWND pullDown = item.hwndSubMenu;
    // The count is taken once, before anything is deleted. Asking again in the loop condition
    // would end the loop before the last entries were seen.
    const SHORT count = static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(pullDown, MM_QUERYITEMCOUNT, nullptr, nullptr)));
    SHORT position = 0;
    for (SHORT i = 0; i < count; ++i) {
        const USHORT id = SHORT1FROMMR(WinSendMsg(pullDown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(position), nullptr));
        if (id == SC_MOVE || id == SC_CLOSE)
            ++position;
        else
            WinSendMsg(pullDown, MM_DELETEITEM, MPFROM2SHORT(id, TRUE), nullptr);
    }
    std::vector<USHORT> left;
    const SHORT remaining = static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(pullDown, MM_QUERYITEMCOUNT, nullptr, nullptr)));
    for (SHORT p = 0; p < remaining; ++p)
        left.push_back(SHORT1FROMMR(WinSendMsg(pullDown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(p), nullptr)));
    return left;
}

using CoreSystemMenuTest = CoreTest;

TEST_F(CoreSystemMenuTest, HoldsTheWindowCommandsUnderOneItem)
{
    const HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, DialogControls, nullptr);
    const HWND sysMenu = WinWindowFromID(dialog, FID_SYSMENU);
    ASSERT_NE(sysMenu, 0u);
    MENUITEM item{};
    // The system menu is itself a bar with one item, and the window commands are in that item's
    // pull-down.
    ASSERT_TRUE(LONGFROMMR(WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPFROMP(&item))));
    std::vector<USHORT> ids;
    const SHORT count = static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(item.hwndSubMenu, MM_QUERYITEMCOUNT, nullptr, nullptr)));
    for (SHORT p = 0; p < count; ++p)
        ids.push_back(SHORT1FROMMR(WinSendMsg(item.hwndSubMenu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(p), nullptr)));
    // The ids are indexed below, so a wrong count must stop the test here. The entry at index 5
    // counts towards the seven but its id is not compared.
    ASSERT_EQ(ids.size(), 7u);
    EXPECT_EQ(ids[0], SC_RESTORE);
    EXPECT_EQ(ids[1], SC_MOVE);
    EXPECT_EQ(ids[2], SC_SIZE);
    EXPECT_EQ(ids[3], SC_MINIMIZE);
    EXPECT_EQ(ids[4], SC_MAXIMIZE);
    EXPECT_EQ(ids[6], SC_CLOSE);
}

TEST_F(CoreSystemMenuTest, TrimmingByPositionLeavesMoveAndCloseInOrder)
{
    const HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, DialogControls, nullptr);
    EXPECT_EQ(TrimToMoveAndClose(dialog), (std::vector<USHORT>{SC_MOVE, SC_CLOSE}));
    // The dialog may own several menus, so the trimmed pop-up is recognised by having exactly two
    // actions left.
    QMenu* popup = nullptr;
    for (QMenu* m : WidgetOf(dialog)->findChildren<QMenu*>())
        if (m->actions().size() == 2)
            popup = m;
    ASSERT_NE(popup, nullptr) << "the pop-up shows what is left";
    EXPECT_EQ(popup->actions()[0]->text(), QString("&Move"));
    EXPECT_EQ(popup->actions()[1]->text(), QString("&Close"));
    // One matching shortcut among all those in the dialog is enough.
    bool altSpace = false;
    for (QShortcut* s : WidgetOf(dialog)->findChildren<QShortcut*>())
        altSpace |= s->key() == QKeySequence(Qt::ALT | Qt::Key_Space);
    EXPECT_TRUE(altSpace) << "Alt+Space pops it up";
}

}  // namespace
