/*
 * Checks which windows WinSetFocus accepts and which error a refusal leaves behind. Each test
 * starts with a dialog loaded from DialogControls on top of the window system that CoreTest sets
 * up, and reaches its controls by id.
 */
#include "core_fixture.h"

namespace {

class CoreFocusTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, DialogControls, nullptr);
        ASSERT_NE(dialog, 0u);
    }

    HWND dialog = 0;
};

TEST_F(CoreFocusTest, FocusGoesToAShownControlAndIsReportedBack)
{
    const HWND spin = WinWindowFromID(dialog, IdSpin);
    ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, spin));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), spin) << "even though Qt focuses the spin box's inner line edit";
}

TEST_F(CoreFocusTest, HiddenOrUnfocusableWindowsRefuseWithTheirOwnCode)
{
    // The page is loaded inside the dialog and not shown, so its check box is refused until
    // WinShowWindow is called further down.
    const HWND page = WinLoadDlg(dialog, dialog, WinDefDlgProc, 0, DialogPage, nullptr);
    struct Refusal {
        const char* name;
        HWND hwnd;
    } refusals[] = {
        {"ControlOfAHiddenPage", WinWindowFromID(page, IdPageCheck)},
        {"StaticText", WinWindowFromID(dialog, IdText)},
        {"NoPointerFocusHelpButton", WinWindowFromID(dialog, IdHelp)},
    };
    for (const Refusal& r : refusals) {
        // Cleared for each row, so a code left by the row before cannot pass for this one's.
        SetLastError(0);
        EXPECT_FALSE(WinSetFocus(HWND_DESKTOP, r.hwnd)) << r.name;
        EXPECT_EQ(WinGetLastError(hab) & 0xFFFF, 0x1037u) << r.name;
    }
    WinEnableWindow(WinWindowFromID(dialog, IdOk), FALSE);
    EXPECT_FALSE(WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, IdOk))) << "disabled";
    WinShowWindow(page, TRUE);
    EXPECT_TRUE(WinSetFocus(HWND_DESKTOP, WinWindowFromID(page, IdPageCheck))) << "shown now";
}

TEST_F(CoreFocusTest, ControlsOfADialogNotYetShownCanTakeTheFocus)
{
    // Here the whole dialog is hidden, and its control is still accepted, unlike a control on a
    // hidden page within a dialog.
    WinShowWindow(dialog, FALSE);
    EXPECT_TRUE(WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, IdOther)));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dialog, IdOther));
}

TEST_F(CoreFocusTest, GoneWindowsAndForcedFailures)
{
    EXPECT_FALSE(WinSetFocus(HWND_DESKTOP, 0x4242));
    EXPECT_EQ(WinGetLastError(hab) & 0xFFFF, static_cast<ERRORID>(PMERR_INVALID_HWND));
    // Only the next call fails, and with a code other than the 0x1037 of an ordinary refusal; the
    // same call then succeeds.
    pmtest::FailCall("WinSetFocus", 1);
    EXPECT_FALSE(WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, IdCheck)));
    EXPECT_NE(WinGetLastError(hab) & 0xFFFF, 0x1037u) << "a failure the caller reports";
    EXPECT_TRUE(WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, IdCheck)));
}

}  // namespace
