/*
 * Follows the program's own calls for help down to the panel shown. The fixture starts help and
 * points the program's globals at the fixture's windows, then each test calls DisplayHelpPanel or
 * ShowPageHelp and reads the event log. A panel that is found leaves a help panel event; a missing
 * one must raise a message box.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/HelpFixture.h"
#include "profile/profile.h"
#include "shell/shell.h"

namespace {

using helptest::HelpFixture;

// The program's own routes to the help library: DisplayHelpPanel and the
// notebook's ShowPageHelp, with the program's help instance.
class HelpPanels : public HelpFixture {
protected:
    void SetUp() override
    {
        HelpFixture::SetUp();
        StartHelp();
        HelpInstance = instance;
        MainFrame = frame;
        MainClient = client;
    }
    // The globals are cleared before the base class takes down its windows, so none of them keeps
    // a handle to a destroyed one.
    void TearDown() override
    {
        HelpInstance = 0;
        MainFrame = 0;
        MainClient = 0;
        HelpFixture::TearDown();
    }

    bool AnyMessageBox() const
    {
        for (const std::string& e : pmtest::Events()) {
            if (e.rfind("msgbox", 0) == 0)
                return true;
        }
        return false;
    }
};

TEST_F(HelpPanels, FileDialogPanelsAndTheOpeningPanelAreShown)
{
    for (ULONG panel : {2101u, 4163u, 4210u, 2950u}) {
        Events().clear();
        DisplayHelpPanel(panel);
        EXPECT_EQ(Events(), std::vector<std::string>{"help panel " + std::to_string(panel)});
    }
}

TEST_F(HelpPanels, PanelMissingFromTheLibraryIsReported)
{
    DisplayHelpPanel(4242);
    EXPECT_TRUE(AnyMessageBox());
}

TEST_F(HelpPanels, EveryNotebookPageShowsAPanelOfTheNotebook)
{
    const USHORT pages[] = {200,  300,  400,  500,  600,  700,  800,  900,  1000, 1100, 1200, 1400, 1500, 1600, 1700,
                            1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500, 2800, 2900, 3200, 3300, 3400, 3500};
    for (USHORT id : pages) {
        // A bare window carrying the page's id stands in for the notebook page, since ShowPageHelp
        // is given nothing but the window.
        const HWND page = WinCreateWindow(HWND_DESKTOP, "HelpTestClient", "", 0, 0, 0, 10, 10, 0, HWND_TOP, id, nullptr,
                                          nullptr);
        ASSERT_NE(page, 0u);
        Events().clear();
        ShowPageHelp(page);
        ASSERT_EQ(Events().size(), 1u) << id;
        const std::string& event = Events()[0];
        // Ensures that digits follow before they are converted: the text "help panel " is 11
        // characters long, so "help panel 7012" yields 7012.
        ASSERT_EQ(event.rfind("help panel 70", 0), 0u) << id << ": " << event;
        const int panel = std::stoi(event.substr(11));
        EXPECT_GE(panel, 7000) << id;
        EXPECT_LE(panel, 7024) << id;
        WinDestroyWindow(page);
    }
}

}  // namespace
