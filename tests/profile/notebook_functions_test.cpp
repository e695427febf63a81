/*
 * Calls the functions that fill and turn the notebook directly, with input the dialog itself would
 * not give them: null windows, an empty book, unknown page ids, and pages without data. The
 * fixture makes a separate notebook window, and each test passes it, or a null handle, to one
 * function. The result is read from the reported errors and from the book's own messages. Page
 * selection is tested by building the notification by hand.
 */
#include "NotebookFixture.h"
#include "profile/Notebook.h"

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// A notebook of our own, outside dialog 1400, for the pieces that fill and turn it.
class NotebookFunctionTest : public NotebookTest {
public:
    void SetUp() override
    {
        NotebookTest::SetUp();
        // A bare control straight on the main window's client area. It starts without pages, so
        // each test decides what is in it.
        book = WinCreateWindow(MainClient, WC_NOTEBOOK, "", WS_VISIBLE | BKS_MAJORTABRIGHT, 0, 0, 400, 300, MainClient,
                               HWND_TOP, 77, nullptr, nullptr);
        ASSERT_NE(book, NULLHANDLE);
        // Events from setting up are dropped, so the tests can count on seeing only their own
        // errors.
        pmtest::Events().clear();
    }

    // Appends one major page and returns its id. With null data the page exists but has no entry
    // attached, which is a different case from an id that no page has.
    ULONG Insert(const NotebookPage* data)
    {
        ULONG id = LONGFROMMR(
            WinSendMsg(book, BKM_INSERTPAGE, MPFROMLONG(0), MPFROM2SHORT(BKA_MAJOR | BKA_STATUSTEXTON, BKA_LAST)));
        if (data != nullptr) {
            WinSendMsg(book, BKM_SETPAGEDATA, MPFROMLONG(id), MPFROMP(data));
        }
        return id;
    }

    HWND book = NULLHANDLE;
};

TEST_F(NotebookFunctionTest, FillingWithoutANotebookIsReported)
{
    EXPECT_FALSE(FillNotebook(NULLHANDLE));
    auto errors = NotebookErrors();
    ASSERT_EQ(errors.size(), 1u);
    // Only the start of the text is compared, as the error code after it is not what the test is
    // about.
    EXPECT_TRUE(StartsWith(errors[0], "Notebook creation failed! RC(")) << errors[0];
}

TEST_F(NotebookFunctionTest, TabsWithoutAWindowAreReportedAndNoPageIsInserted)
{
    EXPECT_FALSE(SetTabDimensions(NULLHANDLE));
    EXPECT_EQ(NotebookErrors(), std::vector<std::string>{"SetTabDimensions WinGetPS RC(1001)"});
}

TEST_F(NotebookFunctionTest, InsertingIntoNoWindowIsReported)
{
    EXPECT_FALSE(InsertPage(NULLHANDLE, 0));
    auto errors = NotebookErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(StartsWith(errors[0], "BKM_INSERTPAGE RC(")) << errors[0];
}

TEST_F(NotebookFunctionTest, FillingInsertsAllPagesInOrderWithTheirEntries)
{
    EXPECT_TRUE(FillNotebook(book));
    EXPECT_TRUE(NotebookErrors().empty());
    // Walks the book from its first page along BKA_NEXT. An id of 0 means there is no further
    // page, so a 0 inside the loop is a page too few, and anything else after it is a page too
    // many.
    ULONG id = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, MPFROMLONG(0), MPFROM2SHORT(BKA_FIRST, 0)));
    for (ULONG i = 0; i < NotebookPageCount; i++) {
        ASSERT_NE(id, 0u) << i;
        // The page data has to be the address of the table's own entry, not an equal copy.
        EXPECT_EQ(PVOIDFROMMR(WinSendMsg(book, BKM_QUERYPAGEDATA, MPFROMLONG(id), MPVOID())), &NotebookPages[i]);
        EXPECT_EQ(NotebookPages[i].DialogId, NotebookOrder[i]);
        id = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, MPFROMLONG(id), MPFROM2SHORT(BKA_NEXT, 0)));
    }
    EXPECT_EQ(id, 0u);
}

TEST_F(NotebookFunctionTest, TurningAnEmptyNotebookIsReported)
{
    TurnToFirstPage(book);
    auto errors = NotebookErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(StartsWith(errors[0], "TurnToFirstPage BKM_QUERYPAGEID RC(")) << errors[0];
}

TEST_F(NotebookFunctionTest, SelectingAnUnknownPageIsReported)
{
    // The third member is the page being turned to. The book is empty, so 12345 belongs to no
    // page.
    PAGESELECTNOTIFY notify{book, 0, 12345, FALSE};
    SetNBPage(ProfileNotebook, &notify);
    EXPECT_EQ(NotebookErrors(), std::vector<std::string>{"SetNBPage BKM_QUERYPAGEDATA Invalid page id"});
}

TEST_F(NotebookFunctionTest, SelectingAPageWithoutDataDoesNothing)
{
    ULONG id = Insert(nullptr);
    PAGESELECTNOTIFY notify{book, 0, id, FALSE};
    SetNBPage(ProfileNotebook, &notify);
    EXPECT_TRUE(NotebookErrors().empty());
    // Without an entry there is no dialog to load, so the page stays without a window and no error
    // is reported.
    EXPECT_EQ(HWNDFROMMP(WinSendMsg(book, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(id), MPVOID())), NULLHANDLE);
}

TEST_F(NotebookFunctionTest, AHeadingWithNothingAroundItStaysQuiet)
{
    // Entry 11 is the Formulas heading, which has no dialog and passes the turn on to a neighbour.
    // Here it is the only page, so there is no neighbour to go to.
    ULONG id = Insert(&NotebookPages[11]);
    PAGESELECTNOTIFY notify{book, 0, id, FALSE};
    SetNBPage(ProfileNotebook, &notify);
    EXPECT_TRUE(NotebookErrors().empty());
}

TEST_F(NotebookFunctionTest, ErrorTextsAreCutTo1023Characters)
{
    // 3000 characters go in and exactly 1023 come out. The text is passed through "%s", so the cut
    // applies to the formatted result.
    std::string longText(3000, 'x');
    ReportNotebookError("%s", longText.c_str());
    auto errors = NotebookErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::string(1023, 'x'));
}

}  // namespace
