/*
 * Drives the help manager through its Win calls and HM_ messages and checks what it answers, what
 * it logs as events and what its viewer shows. The usual path is to create an instance from a
 * HELPINIT, associate it with the frame, and then send messages to the instance. Events() records
 * what was shown and is compared exactly, so a refused request has to leave no event behind. The
 * last group covers requests made while another window is not yet exposed: they are logged at once
 * but wait for the viewer to be made.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "support/HelpFixture.h"
#include "platform/help/Help.h"
#include "platform/help/HelpViewer.h"

namespace {

using helptest::HelpFixture;

using Strings = std::vector<std::string>;

class HelpManager : public HelpFixture {};

TEST_F(HelpManager, StartsWithTheLibraryBesideTheProgram)
{
    HELPINIT init = Init();
    // A stale value, so that success is seen to write 0 instead of leaving the field alone.
    init.ulReturnCode = 77;
    instance = WinCreateHelpInstance(hab, &init);
    ASSERT_NE(instance, 0u);
    EXPECT_EQ(init.ulReturnCode, 0u);
    EXPECT_TRUE(WinAssociateHelpInstance(instance, frame));
    EXPECT_EQ(WinQueryHelpInstance(frame), instance);
    EXPECT_EQ(WinQueryHelpInstance(client), instance) << "a child is served by its frame's instance";
    EXPECT_TRUE(Events().empty()) << "nothing is shown before it is asked for";
}

// A broken library is written beside the test; the help manager reads it
// under its absolute name.
struct BadStart {
    // Also goes into the name of the temporary file, so cases with different names do not touch
    // each other's file.
    const char* name;
    std::function<std::string()> library;  // file contents; empty function: no file at all
    // Id of the help table asked for. The cases with a bad library use 1000, so that the library
    // is the reason for the failure.
    USHORT table;
};

void PrintTo(const BadStart& c, std::ostream* os) { *os << c.name; }

// Reads the whole file in binary mode, without translating line ends. A file that cannot be opened
// gives an empty string, not an error.
std::string RealLibrary()
{
    std::ifstream in(helptest::ProgramDir() / "Quizzle.HLP", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Takes WithParamInterface instead of TestWithParam, because HelpFixture already brings in
// testing::Test and a second copy of that base would be ambiguous.
class HelpManagerRefuses : public HelpFixture, public testing::WithParamInterface<BadStart> {};

TEST_P(HelpManagerRefuses, ToStart)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("quizzle-help-" + std::string(GetParam().name) + ".HLP");
    // A file left by an interrupted run would otherwise give the MissingFile case something to
    // read.
    std::filesystem::remove(file);
    if (GetParam().library) {
        // The stream lives in this block so that it is flushed and closed before the help manager
        // opens the file.
        std::ofstream out(file, std::ios::binary);
        out << GetParam().library();
    }
    HELPINIT init = Init(file.c_str(), GetParam().table);
    const HWND made = WinCreateHelpInstance(hab, &init);
    std::filesystem::remove(file);
    EXPECT_EQ(made, 0u);
    // Any non-zero code will do here; a test below pins the exact code for a missing library.
    EXPECT_NE(init.ulReturnCode, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpManagerRefuses,
    testing::Values(BadStart{"MissingFile", nullptr, 1000},
                    BadStart{"EmptyFile", [] { return std::string(); }, 1000},
                    BadStart{"Garbage", [] { return std::string(4096, '\x5A'); }, 1000},
                    BadStart{"Truncated", [] { return RealLibrary().substr(0, RealLibrary().size() / 2); }, 1000},
                    BadStart{"Damaged",
                             [] {
                                 std::string bytes = RealLibrary();
                                 // One flipped bit leaves the length unchanged, so comparing sizes
                                 // would not reveal the damage.
                                 bytes[bytes.size() / 2] ^= 0x20;
                                 return bytes;
                             },
                             1000},
                    BadStart{"MissingHelpTable", [] { return RealLibrary(); }, 999}),
    [](const testing::TestParamInfo<BadStart>& info) { return info.param.name; });

TEST_F(HelpManager, MissingLibraryBesideTheProgramIsRefused)
{
    HELPINIT init = Init("NoSuchHelp.HLP");
    EXPECT_EQ(WinCreateHelpInstance(hab, &init), 0u);
    // The name has no folder, so the library is looked for in the usual places, and finding it in
    // none of them must give this particular code.
    EXPECT_EQ(init.ulReturnCode, HMERR_OPEN_LIB_FILE);
}

// A program started away from its tree finds the library in the desktop's
// data folders, and a failure can say where it looked.
TEST_F(HelpManager, TheDataFoldersOfTheDesktopAreSearchedToo)
{
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer. The finished
    // name can be taken from pattern only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "quizzle-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path data = pattern;
    std::filesystem::create_directories(data / "quizzle");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // search.
    std::ofstream(data / "quizzle" / "Elsewhere.HLP", std::ios::binary) << RealLibrary();
    // Entries are separated by colons, and the program's own folder is looked for under each:
    // /usr/share is expected as /usr/share/quizzle in the list. The final 1 replaces a value that
    // is already set.
    setenv("XDG_DATA_DIRS", (data.string() + ":/usr/share").c_str(), 1);

    CHAR places[2000] = "";
    WinQueryHelpLibraryPlaces("Elsewhere.HLP", places, sizeof(places));
    const std::string text = places;
    const std::string beside = QCoreApplication::applicationDirPath().toStdString();
    // rfind with position 0 can match at the start alone, so this asks that the program's own
    // folder be the first line.
    EXPECT_EQ(text.rfind(beside + "\n", 0), 0u) << text;
    // The newline ties the match to the end of a line, so a longer folder name would not count.
    EXPECT_NE(text.find("/share/quizzle\n"), std::string::npos) << text;
    EXPECT_NE(text.find((data / "quizzle").string()), std::string::npos) << text;
    EXPECT_NE(text.find("/usr/share/quizzle"), std::string::npos) << text;

    HELPINIT init = Init("Elsewhere.HLP");
    instance = WinCreateHelpInstance(hab, &init);
    EXPECT_NE(instance, 0u);
    EXPECT_EQ(init.ulReturnCode, 0u);
    std::filesystem::remove_all(data);
}

TEST_F(HelpManager, ForcedFailuresOfStartAndAssociation)
{
    // Makes the next call of this name fail; the call after it works again, as the second half of
    // each step shows.
    pmtest::FailCall("WinCreateHelpInstance", 1);
    HELPINIT init = Init();
    EXPECT_EQ(WinCreateHelpInstance(hab, &init), 0u);
    EXPECT_NE(init.ulReturnCode, 0u);

    // The failed call left its error code in init, so it is filled afresh.
    init = Init();
    instance = WinCreateHelpInstance(hab, &init);
    ASSERT_NE(instance, 0u);
    pmtest::FailCall("WinAssociateHelpInstance", 1);
    EXPECT_FALSE(WinAssociateHelpInstance(instance, frame));
    // A failed association must not leave the frame half connected.
    EXPECT_EQ(WinQueryHelpInstance(frame), 0u);
    EXPECT_TRUE(WinAssociateHelpInstance(instance, frame));
}

TEST_F(HelpManager, AssociationNeedsRealWindows)
{
    StartHelp();
    EXPECT_FALSE(WinAssociateHelpInstance(instance, 0));
    // A number that is not expected to belong to a window, tried first as the window and then as
    // the instance.
    EXPECT_FALSE(WinAssociateHelpInstance(instance, 0x7FFF1234));
    EXPECT_FALSE(WinAssociateHelpInstance(0x7FFF1234, frame));
    EXPECT_TRUE(WinAssociateHelpInstance(0, frame)) << "0 dissociates";
    EXPECT_EQ(WinQueryHelpInstance(frame), 0u);
}

TEST_F(HelpManager, DestroyedInstanceIsGone)
{
    StartHelp();
    EXPECT_TRUE(WinDestroyHelpInstance(instance));
    EXPECT_EQ(WinQueryHelpInstance(frame), 0u);
    // The handle is dead after the first call, so destroying it again must report failure.
    EXPECT_FALSE(WinDestroyHelpInstance(instance));
    // The fixture's handle no longer refers to an instance, so it is cleared.
    instance = 0;
}

struct Display {
    const char* name;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
    // 0 for success, otherwise the exact HMERR_ code.
    ULONG result;
    // The complete log expected after the message; empty when the request is refused.
    Strings events;
};

void PrintTo(const Display& c, std::ostream* os) { *os << c.name; }

class HelpManagerAnswers : public HelpFixture, public testing::WithParamInterface<Display> {};

TEST_P(HelpManagerAnswers, WithResultAndEvent)
{
    StartHelp();
    EXPECT_EQ(Send(GetParam().msg, GetParam().mp1, GetParam().mp2), GetParam().result);
    EXPECT_EQ(Events(), GetParam().events);
}

// MPFROM2SHORT(4163, 0) puts the id in the low half and 0 in the high half, so it equals the plain
// number 4163. PanelBeyondSixteenBits sends 67637, which cut to 16 bits would be 2101, a panel
// that exists; it must be refused instead. Without parameters, HM_DISPLAY_HELP asks for help on
// using help.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpManagerAnswers,
    testing::Values(
        Display{"OpeningPanel", HM_DISPLAY_HELP, MPFROMLONG(2101), MPFROMSHORT(HM_RESOURCEID), 0, {"help panel 2101"}},
        Display{"NotebookPanel", HM_DISPLAY_HELP, MPFROMLONG(7019), MPFROMSHORT(HM_RESOURCEID), 0, {"help panel 7019"}},
        Display{"FileDialogPanel", HM_DISPLAY_HELP, MPFROM2SHORT(4163, 0), MPFROMSHORT(HM_RESOURCEID), 0,
                {"help panel 4163"}},
        Display{"PanelNotInLibrary", HM_DISPLAY_HELP, MPFROMLONG(4242), MPFROMSHORT(HM_RESOURCEID),
                HMERR_RES_NOT_FOUND, {}},
        Display{"PanelBeyondSixteenBits", HM_DISPLAY_HELP, MPFROMLONG(0x10000 + 2101), MPFROMSHORT(HM_RESOURCEID),
                HMERR_RES_NOT_FOUND, {}},
        Display{"PanelByName", HM_DISPLAY_HELP, MPFROMP("Welcome"), MPFROMSHORT(HM_PANELNAME), HMERR_RES_NOT_FOUND,
                {}},
        Display{"UsingHelp", HM_DISPLAY_HELP, nullptr, nullptr, 0, {"help using"}},
        Display{"GeneralHelp", HM_EXT_HELP, nullptr, nullptr, 0, {"help general 2100"}},
        Display{"KeysHelp", HM_KEYS_HELP, nullptr, nullptr, 0, {"help keys 2950"}},
        Display{"HelpIndex", HM_HELP_INDEX, nullptr, nullptr, 0, {"help index"}},
        Display{"HelpContents", HM_HELP_CONTENTS, nullptr, nullptr, 0, {"help contents"}}),
    [](const testing::TestParamInfo<Display>& info) { return info.param.name; });

TEST_F(HelpManager, KeysHelpFailsWhenTheClientNamesNoPanel)
{
    StartHelp();
    // 0 stands for a client that names no panel, while 4242 below is a number the library does not
    // have. Both must fail without logging an event.
    helptest::KeysPanel = 0;
    EXPECT_NE(Send(HM_KEYS_HELP), 0u);
    helptest::KeysPanel = 4242;
    EXPECT_EQ(Send(HM_KEYS_HELP), HMERR_RES_NOT_FOUND);
    EXPECT_TRUE(Events().empty());
}

TEST_F(HelpManager, GeneralAndKeysHelpNeedAnAssociatedWindow)
{
    HELPINIT init = Init();
    // StartHelp() is not used, because it would also associate the frame. With no window to start
    // from, neither message can work out a panel.
    instance = WinCreateHelpInstance(hab, &init);
    ASSERT_NE(instance, 0u);
    EXPECT_NE(Send(HM_EXT_HELP), 0u);
    EXPECT_NE(Send(HM_KEYS_HELP), 0u);
    EXPECT_TRUE(Events().empty());
}

TEST_F(HelpManager, GeneralHelpFollowsTheActiveWindow)
{
    StartHelp();
    // The dialog is owned by the client and has its own general help panel, 3100, where the frame
    // has 2100. The order of the two events shows which window was asked each time.
    const HWND dialog = WinLoadDlg(HWND_DESKTOP, client, WinDefDlgProc, 0, 100, nullptr);
    ASSERT_NE(dialog, 0u);
    EXPECT_EQ(Send(HM_SET_ACTIVE_WINDOW, MPFROMHWND(dialog)), 0u);
    EXPECT_EQ(Send(HM_EXT_HELP), 0u);
    // The instance still has this dialog as its active window and must notice that the handle has
    // died.
    WinDestroyWindow(dialog);
    EXPECT_EQ(Send(HM_EXT_HELP), 0u) << "a destroyed active window gives way to the frame";
    EXPECT_EQ(Events(), (Strings{"help general 3100", "help general 2100"}));
}

TEST_F(HelpManager, ShownPanelIsInTheViewerTitledAsAsked)
{
    StartHelp();
    ASSERT_EQ(Send(HM_DISPLAY_HELP, MPFROMLONG(2101), MPFROMSHORT(HM_RESOURCEID)), 0u);
    help::Viewer* viewer = help::ViewerOf(instance);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), QString("Quizzle Help"));
    EXPECT_EQ(viewer->CurrentPanel(), 2101u);
    EXPECT_TRUE(viewer->PanelText().contains("Welcome to Quizzle"));
    EXPECT_TRUE(viewer->PanelText().contains("Next Question"));

    EXPECT_EQ(Send(HM_DISMISS_WINDOW), 0u);
    // The same pointer is used before and after the dismissal: the viewer is hidden, not deleted,
    // and the index request shows it again.
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(Send(HM_HELP_INDEX), 0u);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->CurrentTab(), help::Viewer::Tab::Index);
}

TEST_F(HelpManager, UsingHelpShowsTheLibrarysOwnPanel)
{
    StartHelp();
    ASSERT_EQ(Send(HM_DISPLAY_HELP), 0u);
    help::Viewer* viewer = help::ViewerOf(instance);
    ASSERT_NE(viewer, nullptr);
    // Compared with the number in the loaded library, so the test holds if the help text is
    // renumbered.
    EXPECT_EQ(viewer->CurrentPanel(), help::FindInstance(instance)->library.usingHelpPanel);
    EXPECT_TRUE(viewer->PanelText().contains("Back"));
}

TEST_F(HelpManager, DestroyingTheWindowEndsTheInstance)
{
    StartHelp();
    ASSERT_EQ(Send(HM_DISPLAY_HELP, MPFROMLONG(2101), MPFROMSHORT(HM_RESOURCEID)), 0u);
    // The instance handle is a window as well. Destroying it as one must undo the association and
    // the lookup just as WinDestroyHelpInstance does, which then has nothing left to destroy.
    EXPECT_TRUE(WinDestroyWindow(instance));
    EXPECT_EQ(help::FindInstance(instance), nullptr);
    EXPECT_EQ(WinQueryHelpInstance(frame), 0u);
    EXPECT_FALSE(WinDestroyHelpInstance(instance));
    instance = 0;
}

// The opening panel is asked for while the main window is still on its way
// to the screen: it is shown (and logged) at once, but the viewer is made
// only once that window is exposed, so that window paints first.
class HelpWhileWindowsAppear : public HelpFixture {
protected:
    void SetUp() override
    {
        // The base comes first because a QWidget cannot be made before the application exists.
        HelpFixture::SetUp();
        StartHelp();
        appearing = std::make_unique<QWidget>();
        appearing->resize(200, 100);
        // show() creates the native window, but its exposure arrives as an event. No events are
        // processed before the test body, so the window is still waiting there.
        appearing->show();
        ASSERT_NE(appearing->windowHandle(), nullptr);
        ASSERT_FALSE(appearing->windowHandle()->isExposed()) << "the window must still be on its way";
    }

    // Looks at the field directly, because help::ViewerOf would make the viewer and spoil the
    // question.
    bool ViewerMade() { return help::FindInstance(instance)->viewer != nullptr; }

    // Processes events in turns of up to 50 ms until the viewer exists or five seconds have
    // passed. Running out of time is not reported, so the caller has to check the result.
    void PumpUntilViewerMade()
    {
        const QDeadlineTimer deadline(std::chrono::seconds(5));
        while (!ViewerMade() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    void TearDown() override
    {
        // The widget has to go before the base class takes down what it depends on, in the reverse
        // order of SetUp.
        appearing.reset();
        HelpFixture::TearDown();
    }

    std::unique_ptr<QWidget> appearing;  // made once there is an application
};

TEST_F(HelpWhileWindowsAppear, PanelIsLoggedAtOnceAndTheViewerFollowsTheWindow)
{
    ASSERT_EQ(Send(HM_DISPLAY_HELP, MPFROMLONG(2101), MPFROMSHORT(HM_RESOURCEID)), 0u);
    EXPECT_EQ(Events(), (Strings{"help panel 2101"}));
    // No events have been processed since the request, so the viewer must still be missing
    // although the panel is already logged.
    EXPECT_FALSE(ViewerMade());
    PumpUntilViewerMade();
    ASSERT_TRUE(ViewerMade());
    EXPECT_TRUE(appearing->windowHandle()->isExposed()) << "the viewer came after the window's exposure";
    help::Viewer* viewer = help::ViewerOf(instance);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->CurrentPanel(), 2101u);
}

TEST_F(HelpWhileWindowsAppear, RequestsMadeWhileWaitingAreCarriedOutInOrder)
{
    ASSERT_EQ(Send(HM_DISPLAY_HELP, MPFROMLONG(2101), MPFROMSHORT(HM_RESOURCEID)), 0u);
    ASSERT_EQ(Send(HM_DISPLAY_HELP, MPFROMLONG(2100), MPFROMSHORT(HM_RESOURCEID)), 0u);
    ASSERT_EQ(Send(HM_HELP_INDEX), 0u);
    EXPECT_EQ(Events(), (Strings{"help panel 2101", "help panel 2100", "help index"}));
    PumpUntilViewerMade();
    help::Viewer* viewer = help::ViewerOf(instance);
    ASSERT_NE(viewer, nullptr);
    // The index request changes the tab and leaves the panel alone, so the second panel stays
    // current. Back() then reaches 2101, which shows that both panels were carried out in turn and
    // not just the last.
    EXPECT_EQ(viewer->CurrentPanel(), 2100u);
    EXPECT_EQ(viewer->CurrentTab(), help::Viewer::Tab::Index);
    EXPECT_TRUE(viewer->Back());
    EXPECT_EQ(viewer->CurrentPanel(), 2101u);
}

TEST_F(HelpWhileWindowsAppear, AskingForTheViewerMakesItAtOnce)
{
    ASSERT_EQ(Send(HM_DISPLAY_HELP, MPFROMLONG(2101), MPFROMSHORT(HM_RESOURCEID)), 0u);
    // No events are pumped here: the call itself makes the viewer and carries out the waiting
    // request.
    help::Viewer* viewer = help::ViewerOf(instance);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->CurrentPanel(), 2101u);
    EXPECT_TRUE(viewer->isVisible());
}

TEST_F(HelpWhileWindowsAppear, DismissingBeforeTheViewerIsMadeLeavesItHidden)
{
    ASSERT_EQ(Send(HM_DISPLAY_HELP, MPFROMLONG(2101), MPFROMSHORT(HM_RESOURCEID)), 0u);
    // The dismissal has to count against the request still waiting, or the viewer would pop up
    // after the user had closed help.
    ASSERT_EQ(Send(HM_DISMISS_WINDOW), 0u);
    PumpUntilViewerMade();
    help::Viewer* viewer = help::ViewerOf(instance);
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->isVisible());
}

}  // namespace
