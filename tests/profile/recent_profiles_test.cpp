/*
 * Drives File > Recent through opening, saving and choosing profiles, and checks it in two places:
 * the menu items and the list kept in the user's profile settings. The helpers read the menu with
 * messages, while Kept reads the stored entries, numbered from 1. Menu ids follow position rather
 * than file, so CmdRecentFirst + 1 is whatever stands second at that moment.
 */
#include "ProfileFixture.h"
#include "resources/ids.h"

namespace {

HWND RecentMenu()
{
    MENUITEM item{};
    // TRUE makes the menu bar search its submenus too, since the Recent item is not on the bar
    // itself.
    WinSendMsg(WinWindowFromID(MainFrame, FID_MENU), MM_QUERYITEM, MPFROM2SHORT(MenuRecent, TRUE), MPFROMP(&item));
    return item.hwndSubMenu;
}

// The ids of File > Recent's items, in menu order.
std::vector<USHORT> RecentItems()
{
    std::vector<USHORT> ids;
    const HWND menu = RecentMenu();
    const SHORT count = SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, MPVOID(), MPVOID()));
    for (SHORT i = 0; i < count; i++)
        ids.push_back(SHORT1FROMMR(WinSendMsg(menu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(i), MPVOID())));
    return ids;
}

bool RecentGreyed()
{
    return SHORT1FROMMR(WinSendMsg(WinWindowFromID(MainFrame, FID_MENU), MM_QUERYITEMATTR,
                                   MPFROM2SHORT(MenuRecent, TRUE), MPFROMLONG(MIA_DISABLED))) != 0;
}

class RecentTest : public ProfileTest {
protected:
    // Only writes a valid file; it neither opens nor lists it.
    std::string Saved(const std::string& name)
    {
        const std::string path = Path(name);
        WriteFile(path, ValidProfileImage());
        return path;
    }

    void Open(const std::string& path)
    {
        // The path must be chosen first, because OpenProfile takes no argument.
        ChooseFile(path);
        OpenProfile();
    }

    static void Choose(USHORT id)
    {
        WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    }

    static std::string Kept(int position)
    {
        CHAR name[ProfilePathSize] = "";
        // A missing key yields the empty default, so "" means that nothing is kept at that
        // position.
        PrfQueryProfileString(HINI_USERPROFILE, "Recent", std::to_string(position).c_str(), "", name, sizeof(name));
        return name;
    }
};

TEST_F(RecentTest, AFirstStartHasAGreyedEmptyList)
{
    EXPECT_TRUE(RecentItems().empty());
    EXPECT_TRUE(RecentGreyed());
}

TEST_F(RecentTest, OpenedAndSavedProfilesComeFirstWithoutRepeats)
{
    const std::string a = Saved("a.prf");
    const std::string b = Saved("b.prf");
    Open(a);
    Open(b);
    ChooseFile(Path("c.prf"));
    SaveProfileAs();
    // The list grows as a, then b a, then c b a. Opening a again moves it to the front instead of
    // adding it twice, leaving a c b.
    Open(a);
    EXPECT_EQ(RecentItems(), (std::vector<USHORT>{CmdRecentFirst, CmdRecentFirst + 1, CmdRecentFirst + 2}));
    EXPECT_FALSE(RecentGreyed());
    EXPECT_EQ(Kept(1), a);
    EXPECT_EQ(Kept(2), Path("c.prf"));
    EXPECT_EQ(Kept(3), b);

    // The third item is b, which becomes current and moves to the front.
    Choose(CmdRecentFirst + 2);
    EXPECT_STREQ(CurrentFileName, b.c_str());
    EXPECT_EQ(Kept(1), b);
}

TEST_F(RecentTest, OnlyTheLastEightAreKept)
{
    // Ten openings leave p10 down to p3, so p1 and p2 drop off the end.
    for (int i = 1; i <= 10; i++)
        Open(Saved("p" + std::to_string(i) + ".prf"));
    EXPECT_EQ(RecentItems().size(), 8u);
    EXPECT_EQ(Kept(1), Path("p10.prf"));
    EXPECT_EQ(Kept(8), Path("p3.prf"));
    EXPECT_EQ(Kept(9), "");
}

TEST_F(RecentTest, AProfileNoLongerThereIsTakenOffWithAMessage)
{
    const std::string a = Saved("a.prf");
    const std::string gone = Saved("gone.prf");
    Open(gone);
    Open(a);
    std::filesystem::remove(gone);
    // Forgets earlier message boxes, so that MessageTexts holds just what choosing the missing
    // file brings up.
    requests.clear();
    Choose(CmdRecentFirst + 1);
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"gone.prf is no longer in " + folder + ". It is taken off File > Recent."});
    EXPECT_STREQ(CurrentFileName, a.c_str());
    EXPECT_EQ(RecentItems(), std::vector<USHORT>{CmdRecentFirst});
    // The stored list must shrink with the menu, or the entry would return at the next start.
    EXPECT_EQ(Kept(2), "");
}

TEST_F(RecentTest, AFileThatIsNoProfileIsNotListed)
{
    const std::string text = Path("notes.txt");
    WriteFile(text, Bytes{'h', 'e', 'l', 'l', 'o'});
    Open(text);
    EXPECT_TRUE(RecentItems().empty());
}

}  // namespace

namespace {

// A preset is taken as a copy: a new student with its values, no file of
// her own, nothing on File > Recent, and a changed profile asked about first.
TEST_F(RecentTest, ACopyOfAFileIsANewUnnamedProfileOffTheList)
{
    const std::string kept = Saved("anna.prf");
    Open(kept);
    // Written but not opened, so only OpenProfileCopy could put it on the list.
    const std::string preset = Saved("year-3.prf");
    // The changed mark makes OpenProfileCopy ask first. Cancel returns FALSE with the current name
    // kept, and the second call asks again, where No lets the copy go ahead.
    SetProfileChanged(TRUE);
    AnswerBox(MBID_CANCEL);
    EXPECT_FALSE(OpenProfileCopy(preset.c_str()));
    EXPECT_EQ(std::string(CurrentFileName), kept);

    AnswerBox(MBID_NO);
    EXPECT_TRUE(OpenProfileCopy(preset.c_str()));
    EXPECT_STREQ(CurrentFileName, "");
    EXPECT_EQ(Kept(1), kept);
    EXPECT_EQ(Kept(2), "");
}

}  // namespace
