#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ShellFixture.h"
#include "resources/ids.h"
#include "shell/internal.h"

namespace {

HWND Menu() { return WinWindowFromID(MainFrame, FID_MENU); }

bool TeacherChecked()
{
    return SHORT1FROMMR(WinSendMsg(Menu(), MM_QUERYITEMATTR, MPFROM2SHORT(CmdTeacherAnswer, TRUE),
                                   MPFROMLONG(MIA_CHECKED))) != 0;
}

void Send(USHORT command)
{
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(command), MPFROM2SHORT(CMDSRC_MENU, FALSE));
}

class SettingsTest : public ShellTest {
protected:
    std::filesystem::path SettingsFile() const
    {
        return std::filesystem::path(settingsFolder) / "quizzle" / "quizzle.conf";
    }

    // A run of the program in a process of its own that does `body` and quits
    // through File > Exit; what it keeps is what the next start finds.
    void RunBefore(const std::function<void()>& body)
    {
        EXPECT_EXIT(
            {
                if (QuizzleStart() != 0)
                    std::exit(2);
                body();
                Send(CmdExit);
                std::exit(QuizzleRun());
            },
            ::testing::ExitedWithCode(0), "");
    }
};

TEST_F(SettingsTest, AFirstStartShowsTheTeacherWindowChecked)
{
    Start();
    EXPECT_TRUE(TeacherChecked());
    EXPECT_TRUE(WinIsWindowVisible(TeacherFrame));
    EXPECT_NE(TeacherShown, 0);
}

TEST_F(SettingsTest, TeacherAnswerHiddenStaysHiddenAtTheNextStart)
{
    RunBefore([] { Send(CmdTeacherAnswer); });
    Start();
    EXPECT_FALSE(TeacherChecked());
    EXPECT_FALSE(WinIsWindowVisible(TeacherFrame));
    EXPECT_EQ(TeacherShown, 0);
    // The menu and the window stay in step from there on.
    Send(CmdTeacherAnswer);
    EXPECT_TRUE(TeacherChecked());
    EXPECT_TRUE(WinIsWindowVisible(TeacherFrame));
}

TEST_F(SettingsTest, TheMainWindowComesBackWhereItWasLeft)
{
    RunBefore([] { WinSetWindowPos(MainFrame, NULLHANDLE, 40, 30, 520, 410, SWP_MOVE | SWP_SIZE); });
    Start();
    SWP swp{};
    WinQueryWindowPos(MainFrame, &swp);
    EXPECT_EQ(swp.x, 40);
    EXPECT_EQ(swp.y, 30);
    EXPECT_EQ(swp.cx, 520);
    EXPECT_EQ(swp.cy, 410);
    EXPECT_TRUE(WinIsWindowVisible(MainFrame));
}

// A place kept on a screen that is gone (or a damaged value) leaves the
// window where the desktop puts a new one.
struct KeptPlace {
    const char* name;
    const char* value;
};

const KeptPlace KeptPlaces[] = {
    {"FarRight", "5000 100 500 400 0"},
    {"FarAbove", "100 -3000 500 400 0"},
    {"Garbage", "left top width height"},
    {"NoSize", "100 100 0 0 0"},
};

class KeptPlaceTest : public SettingsTest, public ::testing::WithParamInterface<KeptPlace> {};

TEST_P(KeptPlaceTest, OffEveryScreenTheWindowTakesTheDesktopsPlace)
{
    ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, PRF_MAIN_WINDOW, PRF_MAIN_WINDOW_POSITION, GetParam().value));
    Start();
    SWP swp{};
    WinQueryWindowPos(MainFrame, &swp);
    // The offscreen desktop is one screen of 800 x 600.
    EXPECT_GE(swp.x, 0);
    EXPECT_LT(swp.x + swp.cx / 2, 800);
    EXPECT_GE(swp.y, 0);
    EXPECT_LT(swp.y + swp.cy / 2, 600);
    EXPECT_GE(swp.cx, 200);
    EXPECT_GE(swp.cy, 200);
    EXPECT_TRUE(WinIsWindowVisible(MainFrame));
}

INSTANTIATE_TEST_SUITE_P(Settings, KeptPlaceTest, ::testing::ValuesIn(KeptPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, ADamagedSettingsFileStartsFromTheDefaultsWithoutABox)
{
    std::filesystem::create_directories(SettingsFile().parent_path());
    std::ofstream(SettingsFile(), std::ios::binary) << std::string("\x00\xff[Teacher\nShown=\x01\x02", 17);
    Start();
    EXPECT_TRUE(TeacherChecked());
    EXPECT_TRUE(WinIsWindowVisible(TeacherFrame));
    EXPECT_TRUE(RequestsOf(pmtest::ModalRequest::MessageBox).empty());
    // The next choice is kept over it.
    Send(CmdTeacherAnswer);
    EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, PRF_TEACHER, PRF_TEACHER_SHOWN, 1), 0);
}

TEST_F(SettingsTest, AnUnwritableSettingsFileIsNeverReported)
{
    std::filesystem::create_directories(SettingsFile());
    Start();
    Send(CmdTeacherAnswer);
    EXPECT_FALSE(TeacherChecked());
    EXPECT_FALSE(WinIsWindowVisible(TeacherFrame));
    Send(CmdExit);
    EXPECT_EQ(QuizzleRun(), 0);
    EXPECT_TRUE(RequestsOf(pmtest::ModalRequest::MessageBox).empty());
    EXPECT_TRUE(std::filesystem::is_directory(SettingsFile()));
}

// The file dialogs keep their own history beside the program's settings,
// not in the toolkit's file that every program shares.
TEST_F(SettingsTest, NothingIsWrittenOutsideTheProgramsFolder)
{
    RunBefore([] { Send(CmdTeacherAnswer); });
    for (const auto& entry : std::filesystem::directory_iterator(settingsFolder))
        EXPECT_EQ(entry.path().filename(), "quizzle");
}

}  // namespace
