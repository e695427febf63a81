/*
 * Turns the notebook to each listed page and checks that its title bar is visible, carries the
 * expected text and lies flush with the page's top edge. Each TitleCase becomes one test. Its name
 * labels that test, the failure printout and the optional screenshot, so it must be unique and
 * usable in a test name.
 */
#include <cstdlib>

#include "NotebookFixture.h"

namespace {

struct TitleCase {
    const char* name;
    ULONG dialogId;
    const char* title;
};

void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

// Pairs that look alike but for their title.
const TitleCase TitleCases[] = {
    {"AreaSetup", 200, "Area Setup"},
    {"PerimeterSetup", 1100, "Perimeter Setup"},
    {"FractionAddition", 2100, "Fraction Addition"},
    {"IntegerAdd", 1500, "Integer Add"},
    {"DateTime", 300, "Date / Time"},
    // The tallest pages, whose first controls sit nearest the title bar.
    {"AreaFormulas2D", 3200, "Area Formulas 2D"},
    {"Powers", 2900, "Powers"},
    {"FractionSetup", 500, "Fraction Setup"},
};

class PageTitleTest : public NotebookTest, public ::testing::WithParamInterface<TitleCase> {};

}  // namespace

TEST_P(PageTitleTest, TheShownPageHasItsTitleBar)
{
    const TitleCase& c = GetParam();
    OpenNotebook();
    const HWND page = ShowPage(c.dialogId);
    ASSERT_NE(page, 0u);
    const HWND titleBar = WinWindowFromID(page, FID_TITLEBAR);
    ASSERT_NE(titleBar, 0u);
    EXPECT_TRUE(WinIsWindowVisible(titleBar));
    CHAR text[64] = "";
    WinQueryWindowText(titleBar, sizeof(text), text);
    EXPECT_STREQ(text, c.title);
    // The bar lies along the page's top edge, above its controls.
    SWP bar{}, pageSize{}, help{};
    WinQueryWindowPos(titleBar, &bar);
    WinQueryWindowPos(page, &pageSize);
    WinQueryWindowPos(WinWindowFromID(page, 3), &help);
    // Presentation Manager measures y upward from the bottom edge, so the bar's y plus its height
    // must equal the page height, and the top of control 3 must stay below the bar's y.
    EXPECT_GT(bar.cy, 0);
    EXPECT_EQ(bar.y + bar.cy, pageSize.cy);
    EXPECT_LT(help.y + help.cy, bar.y);
    // The variable's value is a bare prefix with no separator added: "out/" gives
    // "out/Powers.png".
    if (const char* shot = std::getenv("QUIZZLE_PAGE_SHOT")) {
        pmtest::SaveWindowImage(ProfileNotebook, (std::string(shot) + c.name + ".png").c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageTitleTest, ::testing::ValuesIn(TitleCases),
                         [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });
