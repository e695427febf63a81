/*
 * Runs one set of checks over every notebook page: controls load from the profile, OK stores them,
 * reopening refreshes them, and limits, help, focus and placement behave. The tests share the
 * global StudentProfile, which SetField and ProfileBytes work on, and compare it with values that
 * Distinct computes from a control's index and a salt. A test opens the notebook before it shows a
 * page, and sets fields before opening when it checks loading.
 */
#include "NotebookFixture.h"

namespace {

// A value within the control's limits that differs from its neighbours'.
LONG Distinct(const ControlCase& c, size_t i, LONG salt)
{
    // A check box has only two values, so they alternate by index. Salts 1 and 3 give the same
    // pattern and salt 2 the opposite one.
    if (!c.spin) {
        return static_cast<LONG>((i + static_cast<size_t>(salt)) % 2);
    }
    // Both limits count as values, and upper must not lie below lower because span is the divisor.
    // With limits 1 to 9 and salt 1, control 0 gets 1 + 14 % 9 = 6 and control 1 gets 1 + 21 % 9 =
    // 4, so swapped neighbours would show.
    LONG span = c.upper - c.lower + 1;
    return c.lower + static_cast<LONG>((i * 7 + 3 + static_cast<size_t>(salt) * 11) % static_cast<size_t>(span));
}

class PageTest : public NotebookTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageTest, LoadsEveryControlFromItsField)
{
    const PageCase& page = GetParam();
    for (size_t i = 0; i < page.controls.size(); i++) {
        SetField(page.controls[i], Distinct(page.controls[i], i, 1));
    }
    OpenNotebook();
    HWND window = ShowPage(page.dialogId);
    ASSERT_NE(window, NULLHANDLE);
    EXPECT_EQ(WinQueryWindowUShort(window, QWS_ID), page.dialogId);
    for (size_t i = 0; i < page.controls.size(); i++) {
        EXPECT_EQ(ControlValue(window, page.controls[i]), Distinct(page.controls[i], i, 1)) << page.controls[i].id;
    }
    EXPECT_TRUE(NotebookErrors().empty());
}

TEST_P(PageTest, OkStoresEveryControlIntoItsFieldAndNothingElse)
{
    const PageCase& page = GetParam();
    OpenNotebook();
    HWND window = ShowPage(page.dialogId);
    ASSERT_NE(window, NULLHANDLE);
    // Taken before any control is touched, so that it holds the profile as it stood before OK.
    Bytes before = ProfileBytes();
    for (size_t i = 0; i < page.controls.size(); i++) {
        SetControl(window, page.controls[i], Distinct(page.controls[i], i, 2));
    }
    Press(DID_OK);

    // The expected image is built in StudentProfile itself, because SetField writes there. The
    // result of OK is therefore set aside, the old bytes are put back and changed field by field,
    // and the result is restored for the comparison. Comparing whole images also catches a store
    // into a field that belongs to another page.
    StudentProfileRecord saved = StudentProfile;
    SetProfileBytes(before);
    for (size_t i = 0; i < page.controls.size(); i++) {
        SetField(page.controls[i], Distinct(page.controls[i], i, 2));
    }
    Bytes expected = ProfileBytes();
    StudentProfile = saved;
    EXPECT_EQ(ProfileBytes(), expected);
}

TEST_P(PageTest, ReopeningReloadsTheControlsFromTheProfile)
{
    const PageCase& page = GetParam();
    OpenNotebook();
    HWND window = ShowPage(page.dialogId);
    ASSERT_NE(window, NULLHANDLE);
    Press(DID_CANCEL);
    for (size_t i = 0; i < page.controls.size(); i++) {
        SetField(page.controls[i], Distinct(page.controls[i], i, 3));
    }
    OpenNotebook();
    // The page is not shown again: the handle from the first opening is read, so the page window
    // has to outlive Cancel and be refilled by OpenNotebook alone.
    for (size_t i = 0; i < page.controls.size(); i++) {
        EXPECT_EQ(ControlValue(window, page.controls[i]), Distinct(page.controls[i], i, 3)) << page.controls[i].id;
    }
}

TEST_P(PageTest, SpinButtonsStopAtTheirLimits)
{
    const PageCase& page = GetParam();
    OpenNotebook();
    HWND window = ShowPage(page.dialogId);
    ASSERT_NE(window, NULLHANDLE);
    for (const ControlCase& c : page.controls) {
        if (!c.spin) {
            continue;
        }
        SCOPED_TRACE(c.id);
        // Starting one step inside the limit tells a working step from a stuck button, and the
        // second step shows that the value does not wrap round. With limits 1 to 9 the values go
        // 8, 9, 9 and then 2, 1, 1.
        SetSpin(window, c.id, c.upper - 1);
        WinSendDlgItemMsg(window, c.id, SPBM_SPINUP, MPFROMLONG(1), MPVOID());
        EXPECT_EQ(SpinValue(window, c.id), c.upper);
        WinSendDlgItemMsg(window, c.id, SPBM_SPINUP, MPFROMLONG(1), MPVOID());
        EXPECT_EQ(SpinValue(window, c.id), c.upper);
        SetSpin(window, c.id, c.lower + 1);
        WinSendDlgItemMsg(window, c.id, SPBM_SPINDOWN, MPFROMLONG(1), MPVOID());
        EXPECT_EQ(SpinValue(window, c.id), c.lower);
        WinSendDlgItemMsg(window, c.id, SPBM_SPINDOWN, MPFROMLONG(1), MPVOID());
        EXPECT_EQ(SpinValue(window, c.id), c.lower);
    }
}

TEST_P(PageTest, HelpForThisPageShowsItsPanel)
{
    const PageCase& page = GetParam();
    OpenNotebook();
    HWND window = ShowPage(page.dialogId);
    ASSERT_NE(window, NULLHANDLE);
    // Events from opening the notebook and turning the page are dropped, so that a match can only
    // come from the click on control 3.
    pmtest::Events().clear();
    WinSendDlgItemMsg(window, 3, BM_CLICK, MPFROMSHORT(FALSE), MPVOID());
    PumpMessages();
    EXPECT_TRUE(HasEvent("help panel " + std::to_string(page.helpPanel)));
    EXPECT_TRUE(WinIsWindowVisible(ProfileNotebook));
}

TEST_P(PageTest, TurningToThePageFocusesItsFirstControl)
{
    const PageCase& page = GetParam();
    OpenNotebook();
    HWND window = ShowPage(page.dialogId);
    ASSERT_NE(window, NULLHANDLE);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(window, page.focusId));
}

// The integer pages stay where they are; the others centre themselves on their parent.
TEST_P(PageTest, CentresItselfOnLoadUnlessAnIntegerPage)
{
    const PageCase& page = GetParam();
    OpenNotebook();
    HWND window = ShowPage(page.dialogId);
    ASSERT_NE(window, NULLHANDLE);
    // Moves the page off its place without resizing it, then sends WM_INITDLG by hand so that the
    // effect of loading can be seen alone.
    WinSetWindowPos(window, NULLHANDLE, 1, 2, 0, 0, SWP_MOVE);
    SWP parent;
    SWP before;
    WinQueryWindowPos(WinQueryWindow(window, QW_PARENT), &parent);
    WinQueryWindowPos(window, &before);
    WinSendMsg(window, WM_INITDLG, MPFROMLONG(1), MPVOID());
    SWP after;
    WinQueryWindowPos(window, &after);
    if (page.centres) {
        // The parent's own position is part of the sum: a parent at x 10 that is 400 wide puts a
        // page 300 wide at 10 + 50 = 60.
        EXPECT_EQ(after.x, parent.x + (parent.cx - before.cx) / 2);
        EXPECT_EQ(after.y, parent.y + (parent.cy - before.cy) / 2);
    } else {
        EXPECT_EQ(after.x, 1);
        EXPECT_EQ(after.y, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageTest, ::testing::ValuesIn(AllPages()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotebookTest, OptionBoxesAreIndependentOfTheirKinds)
{
    OpenNotebook();
    HWND page = ShowPage(500);
    ASSERT_NE(page, NULLHANDLE);
    // Boxes 502 and 506 go on while 501 is cleared and 505 is left alone, so an option must be
    // stored even when the flag beside it stays 0.
    Check(page, 502, 1);
    Check(page, 501, 0);
    Check(page, 506, 1);
    Press(DID_OK);
    EXPECT_EQ(StudentProfile.FracAddMixed, 1);
    EXPECT_EQ(StudentProfile.Flag501, 0);
    EXPECT_EQ(StudentProfile.FracEqvImproper, 1);
    EXPECT_EQ(StudentProfile.Flag505, 0);
}

}  // namespace
