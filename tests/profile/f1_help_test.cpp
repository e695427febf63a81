/*
 * Checks which help panel appears when F1 is pressed on a notebook page, on the notebook's own
 * buttons and in the calculator. Each test opens its window, clears the recorded events, sends the
 * key to a focused control and reads back the events that begin with "help ". The clearing has to
 * come after the window is open, so that only the key's own effect is compared.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "NotebookFixture.h"
#include "platform/win/Window.h"

namespace {

// F1 as the keyboard gives it: to the widget of the window with the focus.
void PressF1On(HWND hwnd)
{
    // Focus comes first, because the help shown depends on the window that has it. A failed ASSERT
    // leaves only this helper; the calling test goes on and then fails on its empty list of help
    // events.
    ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, hwnd));
    const Window* w = WindowFromHandle(hwnd);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->widget, nullptr);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // sendEvent delivers the key at once instead of queueing it, so the caller can read the events
    // as soon as this returns.
    QApplication::sendEvent(w->widget, &f1);
}

std::vector<std::string> HelpEvents()
{
    std::vector<std::string> shown;
    for (const std::string& event : pmtest::Events()) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. It lets both "help panel" and "help general" through.
        if (event.rfind("help ", 0) == 0)
            shown.push_back(event);
    }
    return shown;
}

struct PageHelpCase {
    const char* name;
    ULONG dialogId;
    ULONG focusId;  // a control of the page
    const char* panel;
};

// googletest finds this through the type of its argument, so it must stay in the namespace of
// PageHelpCase. Without it a failure would print the raw bytes of the row.
void PrintTo(const PageHelpCase& c, std::ostream* out) { *out << c.name; }

const PageHelpCase PageHelpCases[] = {
    {"AreaSetupCheckBox", 200, 203, "help panel 7001"},
    {"PerimeterSetupHelpButton", 1100, 3, "help panel 7021"},
    {"FractionAdditionSpinButton", 2100, 2101, "help panel 7004"},
    {"IntegerAddHelpButton", 1500, 3, "help panel 7012"},
    {"FormulasPageOfNoPanelOfItsOwn", 3200, 3, "help panel 7000"},
};

class PageF1Test : public NotebookTest, public ::testing::WithParamInterface<PageHelpCase> {};

}  // namespace

TEST_P(PageF1Test, ShowsThePanelOfThePageWithTheFocus)
{
    const PageHelpCase& c = GetParam();
    OpenNotebook();
    const HWND page = ShowPage(c.dialogId);
    ASSERT_NE(page, 0u);
    pmtest::Events().clear();
    PressF1On(WinWindowFromID(page, c.focusId));
    EXPECT_EQ(HelpEvents(), std::vector<std::string>{c.panel});
}

INSTANTIATE_TEST_SUITE_P(Pages, PageF1Test, ::testing::ValuesIn(PageHelpCases),
                         [](const ::testing::TestParamInfo<PageHelpCase>& info) { return std::string(info.param.name); });

TEST_F(NotebookTest, F1OnTheNotebooksOwnButtonsShowsItsPanel)
{
    OpenNotebook();
    pmtest::Events().clear();
    PressF1On(WinWindowFromID(ProfileNotebook, DID_OK));
    EXPECT_EQ(HelpEvents(), std::vector<std::string>{"help panel 7019"});
}

// F1 and the Help button of the calculator both reach its panel.
TEST_F(ProfileTest, F1InTheCalculatorShowsTheCalculatorsPanel)
{
    std::vector<std::string> byKey, byButton;
    // The calculator is modal, so the WM_COMMAND below does not return while it is open. Key and
    // button are therefore both tried in here, and DID_CANCEL then closes it. If the dialog never
    // comes up, both lists stay empty and the checks at the end fail.
    pmtest::SetModalHandler([&](const pmtest::ModalRequest& request) -> ULONG {
        if (request.kind == pmtest::ModalRequest::Dialog && request.id == 3000) {
            pmtest::Events().clear();
            PressF1On(WinWindowFromID(request.hwnd, 3001));
            byKey = HelpEvents();
            pmtest::Events().clear();
            WinSendMsg(request.hwnd, WM_HELP, MPFROMSHORT(3013), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
            byButton = HelpEvents();
            return DID_CANCEL;
        }
        return request.kind == pmtest::ModalRequest::MessageBox ? MBID_OK : DID_OK;
    });
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(4100), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    EXPECT_EQ(byKey, std::vector<std::string>{"help general 2510"});
    EXPECT_EQ(byButton, std::vector<std::string>{"help general 2510"});
}
