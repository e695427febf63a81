/*
 * Checks dialog templates as plain data, without opening a window. A template is looked up by its
 * id, its controls by id or by label, and then classes, styles and rectangles are compared. The
 * page suites take their expectations from the table in PageTable.h, and each suite runs on the
 * pages whose layout it describes. Positions follow the Presentation Manager rule that x and y
 * give the lower left corner and y grows upward, so a larger y means higher on the page.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "PageTable.h"
#include "platform/platform.h"

namespace {

// Returns the first control with this id, or null. The pointer leads into the template's own
// array, so the caller frees nothing.
const DLGCONTROL* FindControl(const DLGTEMPLATE& dialog, USHORT id)
{
    for (ULONG i = 0; i < dialog.cControls; i++) {
        if (dialog.pControls[i].id == id) {
            return &dialog.pControls[i];
        }
    }
    return nullptr;
}

// Looks at static controls only, so a button or check box with the same text is not taken for a
// label. The whole text must match, and the first match wins.
const DLGCONTROL* FindText(const DLGTEMPLATE& dialog, const std::string& text)
{
    for (ULONG i = 0; i < dialog.cControls; i++) {
        const DLGCONTROL& control = dialog.pControls[i];
        // The null test has to come before the comparison, because comparing a std::string with a
        // null pointer is undefined.
        if (control.pszClass == WC_STATIC && control.pszText != nullptr && text == control.pszText) {
            return &control;
        }
    }
    return nullptr;
}

// Shared edges count as inside: a box at x 10 with width 20 ends at 30 and still fits a frame that
// ends at 30.
bool Inside(const DLGCONTROL& inner, const DLGCONTROL& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

// The notebook fills the dialog's width above one row of buttons, which
// stand left to right inside the dialog without touching one another.
TEST(ProfileNotebookTemplate, HasTheNotebookAboveARowOfThreeButtons)
{
    const DLGTEMPLATE* dialog = FindDialogTemplate(1400);
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->pszTitle, "Student Profile");
    EXPECT_EQ(dialog->flCreateFlags, FCF_TITLEBAR | FCF_DLGBORDER);
    EXPECT_TRUE(dialog->flStyle & WS_VISIBLE);

    const DLGCONTROL* notebook = FindControl(*dialog, 1401);
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(notebook->pszClass, WC_NOTEBOOK);
    EXPECT_EQ(notebook->x, 0);
    EXPECT_EQ(notebook->cx, dialog->cx);
    // Equal sums mean that the top edges meet. The space from 0 up to notebook->y is what remains
    // for the buttons.
    EXPECT_EQ(notebook->y + notebook->cy, dialog->cy);
    const ULONG bookStyles =
        BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | BKS_ROUNDEDTABS | BKS_STATUSTEXTRIGHT | WS_GROUP | WS_TABSTOP;
    // Masking first demands that all the listed bits are set and lets the notebook have others
    // besides.
    EXPECT_EQ(notebook->flStyle & bookStyles, bookStyles);

    struct Button {
        USHORT id;
        const char* text;
        // Bits that must be present. With 0, as for Cancel, the check below becomes 0 == 0 and
        // asks for nothing.
        ULONG styles;
    };
    const Button buttons[] = {
        {1, "~OK", BS_DEFAULT | WS_GROUP | WS_TABSTOP},
        {2, "Cancel", 0},
        {3, "General Help", BS_HELP | BS_NOPOINTERFOCUS},
    };
    // The button checked just before, null for the first one. The table must therefore list the
    // buttons from left to right.
    const DLGCONTROL* left = nullptr;
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.text);
        const DLGCONTROL* button = FindControl(*dialog, b.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->pszClass, WC_BUTTON);
        EXPECT_STREQ(button->pszText, b.text);
        // The primary style is one number held in the low bits, not a set of flags, so it is cut
        // out and compared as a whole.
        EXPECT_EQ(button->flStyle & BS_PRIMARYSTYLES, BS_PUSHBUTTON);
        EXPECT_EQ(button->flStyle & b.styles, b.styles);
        EXPECT_GE(button->y, 0);
        EXPECT_LE(button->y + button->cy, notebook->y);
        EXPECT_LE(button->x + button->cx, dialog->cx);
        if (left != nullptr) {
            EXPECT_EQ(button->y, left->y);
            // Strictly greater, so at least one unit stays free between neighbours.
            EXPECT_GT(button->x, left->x + left->cx);
        }
        left = button;
    }
}

class PageTemplateTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageTemplateTest, HasItsTitleSizeAndHelpButton)
{
    const PageCase& page = GetParam();
    const DLGTEMPLATE* dialog = FindDialogTemplate(page.dialogId);
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->pszTitle, page.title);
    EXPECT_EQ(dialog->cx, page.cx);
    EXPECT_EQ(dialog->cy, page.cy);
    // A title bar and no border of its own: the notebook page is its border.
    EXPECT_EQ(dialog->flCreateFlags, FCF_TITLEBAR);
    EXPECT_FALSE(dialog->flStyle & WS_VISIBLE);

    // The help button stands in the page's lower left corner.
    const DLGCONTROL* help = FindControl(*dialog, 3);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->pszClass, WC_BUTTON);
    EXPECT_STREQ(help->pszText, "Help for this Page");
    // Integer division sets the limit: on a page 210 wide, 210 / 4 is 52, so x may be at most 51.
    EXPECT_LT(help->x, page.cx / 4);
    EXPECT_LT(help->y, page.cy / 4);
    EXPECT_EQ(help->flStyle & (BS_HELP | BS_NOPOINTERFOCUS), BS_HELP | BS_NOPOINTERFOCUS);
}

TEST_P(PageTemplateTest, EveryControlHasItsClassStyleAndLabel)
{
    const PageCase& page = GetParam();
    const DLGTEMPLATE* dialog = FindDialogTemplate(page.dialogId);
    ASSERT_NE(dialog, nullptr);
    bool first = true;
    for (const ControlCase& c : page.controls) {
        SCOPED_TRACE(c.id);
        const DLGCONTROL* control = FindControl(*dialog, c.id);
        ASSERT_NE(control, nullptr);
        EXPECT_GE(control->x, 0);
        EXPECT_GE(control->y, 0);
        EXPECT_LE(control->x + control->cx, page.cx);
        EXPECT_LE(control->y + control->cy, page.cy);
        EXPECT_TRUE(control->flStyle & WS_TABSTOP);
        // First in the order of the page table, which need not be the order of the controls in the
        // template.
        if (first) {
            EXPECT_TRUE(control->flStyle & WS_GROUP);  // the page's controls start a tab group
            first = false;
        }
        // A check box carries its own text, so it is finished here. A spin button has none and
        // needs the search for a static label below.
        if (!c.spin) {
            EXPECT_EQ(control->pszClass, WC_BUTTON);
            EXPECT_EQ(control->flStyle & BS_PRIMARYSTYLES, BS_AUTOCHECKBOX);
            EXPECT_STREQ(control->pszText, c.label);
            continue;
        }
        EXPECT_EQ(control->pszClass, WC_SPINBUTTON);
        const ULONG spinStyles = SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT;
        EXPECT_EQ(control->flStyle & spinStyles, spinStyles);
        // Turning the bit into a bool tests both ways: a page without fast spin must not have the
        // style either.
        EXPECT_EQ((control->flStyle & SPBS_FASTSPIN) != 0, page.fastSpin);
        // The label sits to its left, on its row.
        const DLGCONTROL* label = FindText(*dialog, c.label);
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_LE(label->x + label->cx, control->x);
        // Together with the next check this asks that the two overlap in height. A label from 50
        // to 58 beside a control from 48 to 60 passes, since 50 < 60 and 58 > 48.
        EXPECT_LT(label->y, control->y + control->cy);
        EXPECT_GT(label->y + label->cy, control->y);
    }
}

// A class of its own lets this suite be instantiated with just the pages that IsOneColumnPage
// picks.
class OneColumnPageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(OneColumnPageTest, CheckBoxesStandInOneColumnTopFirst)
{
    const PageCase& page = GetParam();
    const DLGTEMPLATE* dialog = FindDialogTemplate(page.dialogId);
    ASSERT_NE(dialog, nullptr);
    const DLGCONTROL* above = nullptr;
    for (const ControlCase& c : page.controls) {
        const DLGCONTROL* box = FindControl(*dialog, c.id);
        ASSERT_NE(box, nullptr);
        EXPECT_LT(box->x, 20);
        if (above != nullptr) {
            EXPECT_EQ(box->x, above->x);
            // The table runs from the top down, so the upper edge of this box may touch the lower
            // edge of the one before but not pass it: a box at 60 with height 10 fits under one at
            // 70.
            EXPECT_LE(box->y + box->cy, above->y) << c.id;
        }
        above = box;
    }
}

class RangePageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(RangePageTest, RowsHaveMinLeftOfMaxUnderTheFormula)
{
    const PageCase& page = GetParam();
    const DLGTEMPLATE* dialog = FindDialogTemplate(page.dialogId);
    ASSERT_NE(dialog, nullptr);
    const DLGCONTROL* rowAbove = nullptr;
    // Controls come in pairs, min then max, so four controls give i = 0 and 2. Adding 1 to i,
    // rather than taking 1 from the unsigned size, keeps an empty list from wrapping round.
    for (size_t i = 0; i + 1 < page.controls.size(); i += 2) {
        const DLGCONTROL* min = FindControl(*dialog, page.controls[i].id);
        const DLGCONTROL* max = FindControl(*dialog, page.controls[i + 1].id);
        ASSERT_NE(min, nullptr);
        ASSERT_NE(max, nullptr);
        EXPECT_EQ(min->y, max->y);
        EXPECT_LT(min->x + min->cx, max->x);
        if (rowAbove != nullptr) {
            EXPECT_LE(min->y + min->cy, rowAbove->y);
        }
        rowAbove = min;
    }
    // The first row is the highest one, so a formula part above it is above the other rows too.
    // front() needs a page with at least one control.
    const DLGCONTROL* firstRow = FindControl(*dialog, page.controls.front().id);
    for (const std::string& part : page.formula) {
        const DLGCONTROL* label = FindText(*dialog, part);
        ASSERT_NE(label, nullptr) << part;
        EXPECT_GE(label->y, firstRow->y + firstRow->cy) << part;
    }
}

// Becomes the suffix of the test name, for which GoogleTest accepts only letters, digits and
// underscores and wants no duplicates.
auto PageName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Pages, PageTemplateTest, ::testing::ValuesIn(AllPages()), PageName);
INSTANTIATE_TEST_SUITE_P(Pages, OneColumnPageTest, ::testing::ValuesIn(PagesWhere(IsOneColumnPage)), PageName);
INSTANTIATE_TEST_SUITE_P(Pages, RangePageTest, ::testing::ValuesIn(PagesWhere(IsRangePage)), PageName);

TEST(PageTemplates, PowersShowsARaisedExponentAndRootsPutsItBefore)
{
    const DLGTEMPLATE* powers = FindDialogTemplate(2900);
    ASSERT_NE(powers, nullptr);
    const DLGCONTROL* base = FindText(*powers, "a");
    const DLGCONTROL* exponent = FindText(*powers, "x");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(exponent, nullptr);
    // Raised means a larger y here, because y grows upward.
    EXPECT_GT(exponent->y, base->y);
    EXPECT_GT(exponent->x, base->x);

    const DLGTEMPLATE* roots = FindDialogTemplate(2800);
    ASSERT_NE(roots, nullptr);
    const DLGCONTROL* radical = FindText(*roots, "√a");
    const DLGCONTROL* index = FindText(*roots, "x");
    ASSERT_NE(radical, nullptr);
    ASSERT_NE(index, nullptr);
    EXPECT_GT(index->y, radical->y);
    EXPECT_LT(index->x, radical->x);
}

TEST(PageTemplates, FractionLinesStandOverEachOther)
{
    for (ULONG id : {1900u, 2000u, 2100u, 2200u, 2300u, 2400u, 2500u}) {
        SCOPED_TRACE(id);
        const DLGTEMPLATE* dialog = FindDialogTemplate(id);
        ASSERT_NE(dialog, nullptr);
        const PageCase* page = nullptr;
        for (const PageCase& p : AllPages()) {
            if (p.dialogId == id) {
                page = &p;
            }
        }
        ASSERT_NE(page, nullptr);
        // Must stop the test when it fails, because the parts 0 to 2 are indexed right after it as
        // top, bar and bottom.
        ASSERT_EQ(page->formula.size(), 3u);
        const DLGCONTROL* top = FindText(*dialog, page->formula[0]);
        const DLGCONTROL* bar = FindText(*dialog, page->formula[1]);
        const DLGCONTROL* bottom = FindText(*dialog, page->formula[2]);
        ASSERT_TRUE(top && bar && bottom);
        EXPECT_GT(top->y, bar->y);
        EXPECT_GT(bar->y, bottom->y);
        EXPECT_EQ(top->x, bar->x);
        EXPECT_EQ(bar->x, bottom->x);
    }
}

// Each option box sits indented under its main box, in a frame of their own.
TEST(PageTemplates, FractionSetupGroupsEachKindWithItsOption)
{
    const DLGTEMPLATE* dialog = FindDialogTemplate(500);
    ASSERT_NE(dialog, nullptr);
    std::vector<const DLGCONTROL*> frames;
    for (ULONG i = 0; i < dialog->cControls; i++) {
        const DLGCONTROL& control = dialog->pControls[i];
        // The low four bits hold the kind of static control as one number, so they are compared
        // whole and the other style bits are ignored.
        if (control.pszClass == WC_STATIC && (control.flStyle & 0x000F) == SS_GROUPBOX) {
            frames.push_back(&control);
        }
    }
    EXPECT_EQ(frames.size(), 7u);
    // Gives the first frame that holds the whole box, or null. The answer is clear only while
    // frames do not overlap.
    auto frameOf = [&](const DLGCONTROL* box) -> const DLGCONTROL* {
        for (const DLGCONTROL* frame : frames) {
            if (Inside(*box, *frame)) {
                return frame;
            }
        }
        return nullptr;
    };
    struct Group {
        USHORT main;
        USHORT option;  // 0 for none
        bool left;
    };
    // Within a column the groups are listed from the top down. Three stand left and four right,
    // which makes the seven frames counted above.
    const Group groups[] = {
        {505, 506, true}, {501, 502, true}, {510, 511, true}, {509, 0, false},
        {512, 0, false},  {507, 508, false}, {503, 504, false},
    };
    const DLGCONTROL* above[2] = {nullptr, nullptr};
    for (const Group& g : groups) {
        SCOPED_TRACE(g.main);
        const DLGCONTROL* main = FindControl(*dialog, g.main);
        ASSERT_NE(main, nullptr);
        const DLGCONTROL* frame = frameOf(main);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->x < dialog->cx / 2, g.left);
        // A reference to the column's slot, so that the assignment below stores this frame for the
        // next group in the same column. The two columns are thus checked independently.
        const DLGCONTROL*& previous = above[g.left ? 0 : 1];
        if (previous != nullptr) {
            EXPECT_LE(frame->y + frame->cy, previous->y);
        }
        previous = frame;
        if (g.option != 0) {
            const DLGCONTROL* option = FindControl(*dialog, g.option);
            ASSERT_NE(option, nullptr);
            // Compares pointers: the option must lie in the very frame that holds its main box.
            EXPECT_EQ(frameOf(option), frame);
            EXPECT_GT(option->x, main->x);
            EXPECT_LT(option->y, main->y);
        }
    }
}

}  // namespace
