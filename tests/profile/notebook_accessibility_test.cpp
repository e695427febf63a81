/*
 * Checks what a screen reader is told about the notebook: the roles, names, order and selection of
 * its tabs, the names of the controls on its pages, and the events sent when a page is turned. The
 * tests open the notebook through the fixture, get from a window handle to the Qt accessible
 * interface, and read or press the tabs there. The tab lists are snapshots, so a test collects
 * them again after each turn. The event tests at the end listen through an update handler, which
 * is installed and removed around each test.
 */
#include <QAccessible>
#include <QWidget>
#include <string>
#include <vector>

#include "NotebookFixture.h"
#include "support/AccessibilityEvents.h"
#include "platform/win/Window.h"

namespace {

// Gives null when the handle has no window behind it, so callers check the result before they use
// it.
QAccessibleInterface* InterfaceOf(HWND hwnd)
{
    const Window* w = WindowFromHandle(hwnd);
    return w ? QAccessible::queryAccessibleInterface(w->widget.data()) : nullptr;
}

// The book's children are its tabs followed by its page windows, so the tabs are picked out by
// role and not by position. Child order is kept, which lets the tests address a tab by its index.
std::vector<QAccessibleInterface*> PageTabs(QAccessibleInterface* book)
{
    std::vector<QAccessibleInterface*> tabs;
    for (int i = 0; i < book->childCount(); i++)
        if (QAccessibleInterface* child = book->child(i); child && child->role() == QAccessible::PageTab)
            tabs.push_back(child);
    return tabs;
}

std::vector<std::string> Names(const std::vector<QAccessibleInterface*>& tabs)
{
    std::vector<std::string> names;
    for (QAccessibleInterface* tab : tabs)
        names.push_back(tab->text(QAccessible::Name).toStdString());
    return names;
}

// The names come in tab order, so when both a major and a minor tab are selected the major one is
// first.
std::vector<std::string> SelectedNames(const std::vector<QAccessibleInterface*>& tabs)
{
    std::vector<std::string> names;
    for (QAccessibleInterface* tab : tabs)
        if (tab->state().selected)
            names.push_back(tab->text(QAccessible::Name).toStdString());
    return names;
}

// In the order of the major tabs, with the mnemonic marks gone. Other code here relies on the
// positions: "Integer" has to stay at index 6, and the minor tabs start at index MajorTabs.size().
const std::vector<std::string> MajorTabs = {"Area",     "Date/Time", "Fraction", "Factors", "Formulas", "Geometry",
                                            "Integer",  "Logic",     "Metric",   "Percent", "Perimeter", "Zingers"};

TEST_F(NotebookTest, TabsArePageTabsWithTheTopPagesSelected)
{
    OpenNotebook();
    QAccessibleInterface* book = InterfaceOf(Book());
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->role(), QAccessible::PageTabList);
    const std::vector<QAccessibleInterface*> tabs = PageTabs(book);
    EXPECT_EQ(Names(tabs), MajorTabs);
    EXPECT_EQ(SelectedNames(tabs), std::vector<std::string>{"Area"});
    for (size_t i = 0; i < tabs.size(); i++) {
        // Parent and child have to agree in both directions, since a screen reader walks the tree
        // up as well as down.
        EXPECT_EQ(tabs[i]->parent(), book);
        EXPECT_EQ(book->indexOfChild(tabs[i]), static_cast<int>(i));
    }
    // The page windows follow the tabs.
    EXPECT_GT(book->childCount(), static_cast<int>(tabs.size()));
}

TEST_F(NotebookTest, PressingATabTurnsToItAndShowsItsMinorTabs)
{
    OpenNotebook();
    QAccessibleInterface* book = InterfaceOf(Book());
    ASSERT_NE(book, nullptr);
    // Index 6 is "Integer" in MajorTabs. The next assertion stops the test before a wrong tab is
    // pressed.
    QAccessibleInterface* integer = PageTabs(book)[6];
    ASSERT_EQ(integer->text(QAccessible::Name).toStdString(), "Integer");
    integer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    PumpMessages();
    EXPECT_EQ(NotebookOrder[TopIndex()], 700u);

    // The minor tabs of the section in front are listed after all the major ones, so 12 major and
    // 6 minor tabs make 18 names.
    std::vector<std::string> expected = MajorTabs;
    for (const char* minor : {"Addition", "Subtraction", "Multiplication", "Division", "Powers", "Roots"})
        expected.push_back(minor);
    const std::vector<QAccessibleInterface*> tabs = PageTabs(book);
    EXPECT_EQ(Names(tabs), expected);
    EXPECT_EQ(SelectedNames(tabs), std::vector<std::string>{"Integer"});

    // 12 major tabs plus 3 gives index 15, the fourth minor tab: "Division", whose page is dialog
    // 1800.
    tabs[MajorTabs.size() + 3]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    PumpMessages();
    EXPECT_EQ(NotebookOrder[TopIndex()], 1800u);
    // A minor tab is selected together with the major tab it belongs to. On the section's first
    // page, as above, the major tab is selected alone.
    EXPECT_EQ(SelectedNames(PageTabs(book)), (std::vector<std::string>{"Integer", "Division"}));
    EXPECT_EQ(book->text(QAccessible::Name).toStdString(), "Topics");
}

// One spin button and the label that has to serve as its accessible name; the name field only
// labels the test case.
struct SpinName {
    const char* name;
    ULONG page;
    USHORT spin;
    const char* label;
};

const SpinName SpinNames[] = {
    {"IntegerAdditionMinA", 1500, 1502, "Min a"},
    {"IntegerAdditionMaxB", 1500, 1503, "Max b"},
    {"IntegerDivisionMaxA", 1800, 1801, "Max a"},
};

class SpinNameTest : public NotebookTest, public ::testing::WithParamInterface<SpinName> {};

TEST_P(SpinNameTest, SpinButtonsAreNamedByTheirLabels)
{
    const SpinName& row = GetParam();
    OpenNotebook();
    const HWND page = ShowPage(row.page);
    QAccessibleInterface* spin = InterfaceOf(WinWindowFromID(page, row.spin));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->text(QAccessible::Name).toStdString(), row.label);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pages, SpinNameTest, ::testing::ValuesIn(SpinNames),
                         [](const ::testing::TestParamInfo<SpinName>& info) { return std::string(info.param.name); });

TEST_F(NotebookTest, CheckBoxesAreNamedByTheirTexts)
{
    OpenNotebook();
    const HWND page = ShowPage(3200);
    QAccessibleInterface* box = InterfaceOf(WinWindowFromID(page, 3201));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::CheckBox);
    EXPECT_EQ(box->text(QAccessible::Name).toStdString(), "Area Rectangles");
}

TEST_F(NotebookTest, TheFourMixedBoxesAreNamedByTheirOperation)
{
    OpenNotebook();
    const HWND page = ShowPage(500);
    std::vector<std::string> names;
    // The ids are listed in the order of the expected names and not by number: 502 addition, 511
    // subtraction, 508 multiplication, 504 division.
    for (USHORT id : {502, 511, 508, 504}) {
        QAccessibleInterface* box = InterfaceOf(WinWindowFromID(page, id));
        names.push_back(box ? box->text(QAccessible::Name).toStdString() : "<none>");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Mixed numbers in addition", "Mixed numbers in subtraction",
                                               "Mixed numbers in multiplication", "Mixed numbers in division"}));
}

}  // namespace

namespace {

class NotebookEventTest : public NotebookTest {
protected:
    void SetUp() override
    {
        NotebookTest::SetUp();
        // Listening starts only after the fixture is set up, so the windows made there leave no
        // events behind.
        LISTEN_LIKE_A_SCREEN_READER();
    }
    void TearDown() override
    {
        // The handler goes before the fixture is torn down, so closing the windows no longer
        // reaches it.
        QAccessible::installUpdateHandler(nullptr);
        NotebookTest::TearDown();
    }
};

TEST_F(NotebookEventTest, TurningAPageSelectsItsTabs)
{
    OpenNotebook();
    // Opening the notebook sends events of its own, so the list is emptied to leave only those of
    // the page turn.
    SeenEvents().clear();
    ShowPage(1800);
    std::vector<std::string> selected;
    // Only state changes that report a tab as selected count; the tabs that lose the selection are
    // left out. One turn to 1800 has to announce the major tab first and then the minor one.
    for (const SeenEvent& event : SeenEvents())
        if (event.type == QAccessible::StateChanged && event.selected)
            selected.push_back(event.name);
    EXPECT_EQ(selected, (std::vector<std::string>{"Integer", "Division"}));
}

}  // namespace
