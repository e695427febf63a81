/*
 * Makes single window calls fail and checks what the notebook and the file dialogs do then: which
 * error is reported, what state is left, and whether a later try succeeds. Each failure is armed
 * with FailCall just before the step it is meant to hit, since an earlier call of the same
 * function would use it up.
 */
#include "NotebookFixture.h"

namespace {

// Searches from the newest request back and gives null when there was no message box. The pointer
// leads into the caller's vector and holds only until that vector changes.
const pmtest::ModalRequest* LastBox(const std::vector<pmtest::ModalRequest>& requests)
{
    for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
        if (it->kind == pmtest::ModalRequest::MessageBox) {
            return &*it;
        }
    }
    return nullptr;
}

TEST_F(NotebookTest, APageThatCannotBeLoadedIsReportedAndTriedAgain)
{
    OpenNotebook();
    pmtest::Events().clear();
    requests.clear();
    // Just one load fails, so the second visit to the page further down can succeed.
    pmtest::FailCall("WinLoadDlg", 1);
    TurnTo(IndexOfDialog(800));
    EXPECT_EQ(PageWindow(IndexOfDialog(800)), NULLHANDLE);

    // 0x1034: the window could not be created.
    EXPECT_EQ(NotebookErrors(), std::vector<std::string>{"LoadAndAssociate WinLoadDlg RC(1034)"});
    const pmtest::ModalRequest* box = LastBox(requests);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->caption, "Notebook Control Sample Program");
    EXPECT_EQ(box->id, 1u);
    EXPECT_EQ(box->style, static_cast<ULONG>(MB_OK | MB_MOVEABLE));
    ASSERT_FALSE(pmtest::Events().empty());
    EXPECT_EQ(pmtest::Events().front(), "alarm WA_WARNING");

    // Turning away and back selects the page afresh, which is what starts the second try.
    TurnTo(0);
    HWND page = ShowPage(800);
    ASSERT_NE(page, NULLHANDLE);
    EXPECT_EQ(WinQueryWindowUShort(page, QWS_ID), 800);
    // Still the one error from the first try: the second added none.
    EXPECT_EQ(NotebookErrors().size(), 1u);
}

TEST_F(NotebookTest, AFocusThatCannotBeSetIsReported)
{
    OpenNotebook();
    // The first visit loads the page, so on the second only setting the focus is left to fail.
    ShowPage(300);
    TurnTo(0);
    pmtest::Events().clear();
    pmtest::FailCall("WinSetFocus", 1);
    ShowPage(300);
    EXPECT_EQ(NotebookErrors(), std::vector<std::string>{"SetNBPage WinSetFocus RC(1036)"});
    EXPECT_NE(PageWindow(IndexOfDialog(300)), NULLHANDLE);
}

TEST_F(NotebookTest, ANotebookThatFailsToLoadIsTriedAgainByTheNextProfileCommand)
{
    pmtest::FailCall("WinLoadDlg", 1);
    OpenNotebook();
    // A failed load leaves the handle null, and that lets the next command load the dialog again.
    EXPECT_EQ(ProfileNotebook, NULLHANDLE);
    OpenNotebook();
    ASSERT_NE(ProfileNotebook, NULLHANDLE);
    EXPECT_EQ(TopIndex(), 0);
    EXPECT_NE(PageWindow(0), NULLHANDLE);
}

TEST_F(ProfileTest, AFileDialogThatCannotRunChangesNothing)
{
    // A value other than the default, so a profile reset by mistake would show in the byte
    // comparison.
    StudentProfile.Flag1003 = 1;
    Bytes before = ProfileBytes();
    // Two failures, one for Open and one for Save As.
    pmtest::FailCall("WinFileDlg", 2);
    OpenProfile();
    SaveProfileAs();
    EXPECT_EQ(ProfileBytes(), before);
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_STREQ(CurrentFileName, "");
    EXPECT_EQ(Title(), "Quizzle - New Student");
}

}  // namespace
