/*
 * Checks where the notebook puts its tabs, buttons, page area and status line. Most of the work is
 * done on a bare model passed to LayoutNotebook with explicit dimensions, size and text height, so
 * those results depend on no window or font. One table runs the same rules over sizes from roomy
 * down to nothing. The last test goes through a real notebook window to show that dimensions set
 * by message arrive in its layout.
 */
#include <ostream>
#include <string>

#include "book_notebook.h"

namespace {

// Stands in for a measured font height, so the expected numbers do not vary with the machine's
// fonts.
constexpr int TextHeight = 15;

TEST(NotebookLayout, TabsAndButtonsTakeTheGivenDimensions)
{
    NotebookModel model;
    model.Insert(0, BKA_MAJOR, BKA_LAST);
    model.Insert(0, BKA_MINOR, BKA_LAST);
    model.Insert(0, BKA_MAJOR, BKA_LAST);
    NotebookDimensions dims;
    dims.majorTab = {90, 30};
    dims.minorTab = {50, 20};
    dims.pageButton = {11, 22};
    const NotebookLayout layout = LayoutNotebook(model, dims, {500, 400}, TextHeight);
    ASSERT_EQ(layout.majorTabs.size(), 2u);
    for (const NotebookTab& tab : layout.majorTabs) {
        // Tabs reach across the edges of the back pages, so a major tab gains that depth in width
        // and a minor tab gains it in height. The other dimension stays as given.
        EXPECT_EQ(tab.rect.width(), 90 + NotebookBackPagesDepth);
        EXPECT_EQ(tab.rect.height(), 30);
    }
    ASSERT_EQ(layout.minorTabs.size(), 1u);
    EXPECT_EQ(layout.minorTabs[0].rect.width(), 50);
    EXPECT_EQ(layout.minorTabs[0].rect.height(), 20 + NotebookBackPagesDepth);
    EXPECT_EQ(layout.prevButton.size(), QSize(11, 22));
    EXPECT_EQ(layout.nextButton.size(), QSize(11, 22));
    // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the first row below
    // it: the tabs touch without a gap.
    EXPECT_EQ(layout.majorTabs[1].rect.top(), layout.majorTabs[0].rect.bottom() + 1);
}

// GoogleTest finds PrintTo through the argument's type and prints the case's name on a failure
// instead of its raw bytes.
struct SizeCase {
    friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    QSize size;
    int majors;
    int minorsUnderFirst;
};

class NotebookLayoutAtSize : public ::testing::TestWithParam<SizeCase> {};

// Whatever the size: nothing outside the notebook, tabs of one kind alike
// and apart, the top page's tabs shown, buttons and status line on the page.
TEST_P(NotebookLayoutAtSize, StaysInsideAndShowsTheTopPage)
{
    const SizeCase& c = GetParam();
    NotebookModel model;
    for (int i = 0; i < c.majors; ++i) {
        model.Insert(0, BKA_MAJOR, BKA_LAST);
        // Only the first major tab gets minor pages. With 5 majors and 3 minors the order is one
        // major, three minors and four more majors: 8 pages.
        for (int j = 0; i == 0 && j < c.minorsUnderFirst; ++j)
            model.Insert(0, BKA_MINOR, BKA_LAST);
    }
    const auto& pages = model.Pages();
    // Tries the first page, the last minor under the first tab, and the last page of the book. For
    // 5 majors and 3 minors these are indices 0, 3 and 7.
    for (const int topIndex : {0, c.minorsUnderFirst, static_cast<int>(pages.size()) - 1}) {
        model.SetTop(pages[static_cast<size_t>(topIndex)].id);
        NotebookDimensions dims;
        dims.majorTab = {80, 26};
        dims.minorTab = {36, 26};
        const NotebookLayout layout = LayoutNotebook(model, dims, c.size, TextHeight);
        const QRect bounds(QPoint(0, 0), c.size);
        // At very small sizes no room may be left for a frame or page area, so an empty rectangle
        // is accepted.
        EXPECT_TRUE(layout.pageFrame.isEmpty() || bounds.contains(layout.pageFrame)) << topIndex;
        EXPECT_TRUE(layout.pageArea.isEmpty() || layout.pageFrame.contains(layout.pageArea)) << topIndex;
        if (!layout.pageArea.isEmpty()) {
            EXPECT_FALSE(layout.pageArea.intersects(layout.nextButton));
            EXPECT_FALSE(layout.statusLine.intersects(layout.prevButton));
        }

        bool topMajorShown = false;
        // Finds the major tab the top page belongs to: the last major page at or before it. With 5
        // majors and 3 minors, top index 3 gives 0 and top index 7 gives 7.
        int expectedMajor = 0;
        for (int i = 0; i <= topIndex; ++i)
            if (pages[static_cast<size_t>(i)].style & BKA_MAJOR)
                expectedMajor = i;
        for (size_t i = 0; i < layout.majorTabs.size(); ++i) {
            const QRect& r = layout.majorTabs[i].rect;
            EXPECT_EQ(r.height(), layout.majorTabs[0].rect.height());
            EXPECT_LE(r.bottom(), layout.pageFrame.bottom());
            if (i > 0) {
                EXPECT_GT(r.top(), layout.majorTabs[i - 1].rect.bottom() - 1);
            }
            topMajorShown |= layout.majorTabs[i].index == expectedMajor;
        }
        // Below this height, 30 with the text height used here, the top page's major tab is not
        // required to show.
        if (layout.pageFrame.height() > 2 * TextHeight) {
            EXPECT_TRUE(topMajorShown) << c.name << " top " << topIndex;
        }
        for (const NotebookTab& tab : layout.minorTabs)
            EXPECT_LE(tab.rect.right(), layout.pageFrame.right());
        const bool allMajorsShown = static_cast<int>(layout.majorTabs.size()) == c.majors;
        if (allMajorsShown) {
            // A null rectangle means that there is no scroll button, which is right only while no
            // major tab is hidden.
            EXPECT_TRUE(layout.majorBack.isNull()) << topIndex;
        } else if (layout.pageFrame.height() >= 8 + 2 * 14 + 26) {
            // Hidden tabs must bring scroll buttons once the frame is at least 62 high. The 26 in
            // that sum is the major tab height set above.
            EXPECT_FALSE(layout.majorBack.isNull()) << topIndex;
        }
        if (!layout.majorBack.isNull()) {
            EXPECT_LE(layout.majorForward.bottom(), layout.pageFrame.bottom());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Book, NotebookLayoutAtSize,
                         ::testing::Values(SizeCase{"Roomy", {552, 342}, 5, 3},
                                           SizeCase{"TwelveTabsInTheProfileSize", {552, 342}, 12, 7},
                                           SizeCase{"Short", {552, 160}, 12, 7},
                                           SizeCase{"Narrow", {160, 342}, 12, 7},
                                           SizeCase{"Tiny", {40, 30}, 12, 7},
                                           SizeCase{"Nothing", {0, 0}, 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Twelve tabs of 26 need 312, more than the 300 available, so they must shrink, but to no less
// than the text height plus 4, which is 19. At that height they need 228, which fits in 300 but
// not in 150, so only the second layout hides some.
TEST(NotebookLayout, TabsShrinkToFitBeforeAnyAreHidden)
{
    NotebookModel model;
    for (int i = 0; i < 12; ++i)
        model.Insert(0, BKA_MAJOR, BKA_LAST);
    NotebookDimensions dims;
    dims.majorTab = {80, 26};
    const NotebookLayout fits = LayoutNotebook(model, dims, {552, 300}, TextHeight);
    ASSERT_EQ(fits.majorTabs.size(), 12u);
    EXPECT_LT(fits.majorTabs[0].rect.height(), 26);
    EXPECT_GE(fits.majorTabs[0].rect.height(), TextHeight + 4);
    EXPECT_EQ(fits.majorTabs[0].rect.width(), 80 + NotebookBackPagesDepth);

    // With the last page on top, the shown tabs must end at index 11 and a button must lead back
    // to the hidden ones.
    model.SetTop(model.Pages().back().id);
    const NotebookLayout scrolled = LayoutNotebook(model, dims, {552, 150}, TextHeight);
    EXPECT_LT(scrolled.majorTabs.size(), 12u);
    EXPECT_EQ(scrolled.majorTabs.back().index, 11);
    EXPECT_FALSE(scrolled.majorBack.isNull());
}

TEST_F(NotebookTest, SetDimensionsReachesTheLayout)
{
    WinSendMsg(book, BKM_INSERTPAGE, 0, MPFROM2SHORT(BKA_MAJOR, BKA_LAST));
    WinSendMsg(book, BKM_INSERTPAGE, 0, MPFROM2SHORT(BKA_MINOR, BKA_LAST));
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(book, BKM_SETDIMENSIONS, MPFROM2SHORT(97, 28), MPFROMSHORT(BKA_MAJORTAB))));
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(book, BKM_SETDIMENSIONS, MPFROM2SHORT(43, 21), MPFROMSHORT(BKA_MINORTAB))));
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(book, BKM_SETDIMENSIONS, MPFROM2SHORT(16, 33), MPFROMSHORT(BKA_PAGEBUTTON))));
    const NotebookLayout layout = Layout();
    ASSERT_EQ(layout.majorTabs.size(), 1u);
    // The major tab's width and the minor tab's height again include the depth of the back pages,
    // while the page button is exactly as set.
    EXPECT_EQ(layout.majorTabs[0].rect.size(), QSize(97 + NotebookBackPagesDepth, 28));
    ASSERT_EQ(layout.minorTabs.size(), 1u);
    EXPECT_EQ(layout.minorTabs[0].rect.size(), QSize(43, 21 + NotebookBackPagesDepth));
    EXPECT_EQ(layout.nextButton.size(), QSize(16, 33));
    // The value 0x0040 is none of the three parts set above. The request must return FALSE and
    // leave an error code.
    EXPECT_FALSE(LONGFROMMR(WinSendMsg(book, BKM_SETDIMENSIONS, MPFROM2SHORT(1, 1), MPFROMSHORT(0x0040))));
    EXPECT_EQ(LastError(), PMERR_INVALID_PARAMETER);
}

}  // namespace
