/*
 * Checks how the notebook keeps its pages: ids, order, counts, attached data, texts and deletion.
 * A fixture fills the book with the same named pages each time, and tables of cases refer to pages
 * by those names, which are turned into ids when the test runs. Requests go in as window messages.
 * An unknown page must be refused, and the kind of reply depends on the message.
 */
#include <map>
#include <ostream>
#include <string>

#include "book_notebook.h"

namespace {

// A book of three major tabs: Area with two minor pages, Date without,
// Fraction with one.
class NotebookPagesTest : public NotebookTest {
protected:
    // The base set-up must come first, because Insert sends its messages to the notebook created
    // there. Each page goes in last, so the order of these lines is the order of the pages.
    void SetUp() override
    {
        NotebookTest::SetUp();
        const USHORT on = BKA_STATUSTEXTON | BKA_AUTOPAGESIZE;
        ids["Area"] = Insert(BKA_MAJOR | on);
        ids["Area+"] = Insert(BKA_MINOR | on);
        ids["Area-"] = Insert(BKA_MINOR | on);
        ids["Date"] = Insert(BKA_MAJOR | on);
        ids["Fraction"] = Insert(BKA_MAJOR | on);
        ids["Fraction+"] = Insert(BKA_MINOR | on);
    }
    // Turns a name from the tables into an id. "none" gives 0 and "bad" gives an id no page has. A
    // misspelt name makes at() throw, where operator[] would quietly add a page with id 0.
    ULONG Id(const std::string& name) { return name == "none" ? 0 : name == "bad" ? 0x12345678UL : ids.at(name); }
    // Iterates in order of name, not in page order.
    std::map<std::string, ULONG> ids;
};

TEST_F(NotebookPagesTest, PageIdsAreDistinctNonZeroAndNotPositions)
{
    std::vector<ULONG> seen;
    for (const auto& [name, id] : ids) {
        EXPECT_NE(id, 0u) << name;
        EXPECT_NE(id, Invalid) << name;
        // The book holds six pages, so an id above 6 cannot be a position, whether counted from 0
        // or from 1.
        EXPECT_GT(id, 6u) << name;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), id), 0) << name;
        seen.push_back(id);
    }
    // The first page inserted becomes the top page and stays so while others are added.
    EXPECT_EQ(Top(), Id("Area"));
}

struct OrderCase {
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* reference;  // a page, "none" (0) or "bad" (an id never given)
    USHORT order;
    USHORT filter;
    const char* expected;   // a page, "none" (0) or "error" (BOOKERR_INVALID_PARAMETERS)
};

class NotebookOrder : public NotebookPagesTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(NotebookOrder, Query)
{
    const OrderCase& c = GetParam();
    const std::string expected = c.expected;
    // "error" is handled here because Id() knows only page names, "none" and "bad".
    const ULONG want = expected == "error" ? Invalid : Id(expected);
    EXPECT_EQ(Query(Id(c.reference), c.order, c.filter), want);
}

// The page order is Area, Area+, Area-, Date, Fraction, Fraction+, and a filter of 0 accepts both
// kinds of page. From Area- the next minor page skips Date and Fraction and gives Fraction+.
// BKA_FIRST, BKA_LAST and BKA_TOP work with reference 0, but BKA_NEXT without a reference is an
// error, unlike running off the end, which gives 0.
INSTANTIATE_TEST_SUITE_P(
    Book, NotebookOrder,
    ::testing::Values(OrderCase{"FirstMajor", "none", BKA_FIRST, BKA_MAJOR, "Area"},
                      OrderCase{"FirstMinor", "none", BKA_FIRST, BKA_MINOR, "Area+"},
                      OrderCase{"FirstOfAll", "none", BKA_FIRST, 0, "Area"},
                      OrderCase{"LastOfAll", "none", BKA_LAST, 0, "Fraction+"},
                      OrderCase{"LastMajor", "none", BKA_LAST, BKA_MAJOR, "Fraction"},
                      OrderCase{"NextOfAll", "Area+", BKA_NEXT, 0, "Area-"},
                      OrderCase{"NextMinorOfAMajor", "Area", BKA_NEXT, BKA_MINOR, "Area+"},
                      OrderCase{"NextMinorGoesOnToTheNextTab", "Area-", BKA_NEXT, BKA_MINOR, "Fraction+"},
                      OrderCase{"NextMajorFromAMinor", "Area-", BKA_NEXT, BKA_MAJOR, "Date"},
                      OrderCase{"PrevMajorSkipsMinors", "Fraction", BKA_PREV, BKA_MAJOR, "Date"},
                      OrderCase{"PrevMajorOfAMinor", "Area-", BKA_PREV, BKA_MAJOR, "Area"},
                      OrderCase{"NothingBeforeTheFirst", "Area", BKA_PREV, 0, "none"},
                      OrderCase{"NothingAfterTheLast", "Fraction+", BKA_NEXT, 0, "none"},
                      OrderCase{"NoMinorAfterTheLastMinor", "Fraction+", BKA_NEXT, BKA_MINOR, "none"},
                      OrderCase{"UnknownReference", "bad", BKA_NEXT, 0, "error"},
                      OrderCase{"NoReferenceForNext", "none", BKA_NEXT, BKA_MAJOR, "error"},
                      OrderCase{"NoOrderAtAll", "Area", 0, 0, "error"},
                      OrderCase{"TopPage", "none", BKA_TOP, 0, "Area"}),
    [](const auto& info) { return std::string(info.param.name); });

// The order afterwards is first, Area, Area+, Area-, beforeDate, Date, afterDate, Fraction,
// Fraction+. Area stays on top although a page now comes before it.
TEST_F(NotebookPagesTest, InsertPlacesFirstOrBesideAReference)
{
    const ULONG first = Insert(BKA_MAJOR, BKA_FIRST);
    const ULONG afterDate = Insert(BKA_MINOR, BKA_NEXT, Id("Date"));
    const ULONG beforeDate = Insert(BKA_MAJOR, BKA_PREV, Id("Date"));
    EXPECT_EQ(Query(0, BKA_FIRST), first);
    EXPECT_EQ(Query(Id("Date"), BKA_NEXT), afterDate);
    EXPECT_EQ(Query(Id("Date"), BKA_PREV), beforeDate);
    EXPECT_EQ(Query(beforeDate, BKA_PREV), Id("Area-"));
    EXPECT_EQ(Top(), Id("Area"));
}

TEST_F(NotebookPagesTest, InsertRefusesAnUnknownReferenceOrOrder)
{
    EXPECT_EQ(Insert(BKA_MAJOR, BKA_NEXT, 0x12345678UL), 0u);
    EXPECT_EQ(LastError(), PMERR_INVALID_PARAMETER);
    EXPECT_EQ(Insert(BKA_MAJOR, 0), 0u);
    // Neither refused insertion may leave a page behind, so the count is still six.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGECOUNT, MPFROMLONG(0), MPFROMSHORT(BKA_END))), 6u);
}

TEST_F(NotebookPagesTest, PageDataKeepsAFullPointer)
{
    static const int entry = 7;
    // A known page without data answers null, while an unknown page answers with the error value
    // checked at the end.
    EXPECT_EQ(WinSendMsg(book, BKM_QUERYPAGEDATA, MPFROMLONG(Id("Date")), nullptr), nullptr);
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(book, BKM_SETPAGEDATA, MPFROMLONG(Id("Date")), MPFROMP(&entry))));
    // The address must come back whole. Cut to 32 bits on a 64-bit system, it could differ from
    // the one stored.
    EXPECT_EQ(PVOIDFROMMR(WinSendMsg(book, BKM_QUERYPAGEDATA, MPFROMLONG(Id("Date")), nullptr)), &entry);

    EXPECT_FALSE(LONGFROMMR(WinSendMsg(book, BKM_SETPAGEDATA, MPFROMLONG(Id("bad")), MPFROMP(&entry))));
    EXPECT_EQ(LastError(), PMERR_INVALID_PARAMETER);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEDATA, MPFROMLONG(Id("bad")), nullptr)), Invalid);
}

TEST_F(NotebookPagesTest, TextsBelongToKnownPagesOnly)
{
    EXPECT_TRUE(SetTabText(Id("Area"), "~Area"));
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(book, BKM_SETSTATUSLINETEXT, MPFROMLONG(Id("Area")), MPFROMP("Page 1 of 3"))));
    const BookPage* page = Widget().Model().Find(Id("Area"));
    ASSERT_NE(page, nullptr);
    // The model keeps the text as it was given, with the tilde that marks the mnemonic.
    EXPECT_EQ(page->tabText, "~Area");
    EXPECT_EQ(page->statusText, "Page 1 of 3");
    EXPECT_FALSE(SetTabText(Id("bad"), "x"));
    EXPECT_FALSE(LONGFROMMR(WinSendMsg(book, BKM_SETSTATUSLINETEXT, MPFROMLONG(Id("bad")), MPFROMP("x"))));
    EXPECT_EQ(LastError(), PMERR_INVALID_PARAMETER);
}

struct CountCase {
    friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* page;
    USHORT how;
    ULONG count;
};

class NotebookCount : public NotebookPagesTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(NotebookCount, Pages)
{
    const CountCase& c = GetParam();
    // The case called "UnknownPage" is recognised by its name and expects the error value, so its
    // count of 0 is not used. Renaming that case would change what is expected.
    const ULONG want = std::string(c.name) == "UnknownPage" ? Invalid : c.count;
    EXPECT_EQ(LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGECOUNT, MPFROMLONG(Id(c.page)), MPFROMSHORT(c.how))), want);
}

// The reference page counts too: from Date to the end there are Date, Fraction and Fraction+, so
// 3. Area as a major tab counts itself and its two minor pages, while Area+ as a minor tab counts
// only itself.
INSTANTIATE_TEST_SUITE_P(Book, NotebookCount,
                         ::testing::Values(CountCase{"WholeBook", "none", BKA_END, 6},
                                           CountCase{"ToTheEnd", "Date", BKA_END, 3},
                                           CountCase{"UnderAMajorTab", "Area", BKA_MAJOR, 3},
                                           CountCase{"UnderAMinorTab", "Area+", BKA_MINOR, 1},
                                           CountCase{"UnknownPage", "bad", BKA_END, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotebookPagesTest, DeletingTheTopPageTurnsToTheNextAndHidesItsWindow)
{
    const HWND area = NewPageWindow();
    const HWND areaPlus = NewPageWindow();
    ASSERT_TRUE(SetPageWindow(Id("Area"), area));
    ASSERT_TRUE(SetPageWindow(Id("Area+"), areaPlus));
    EXPECT_TRUE(Shown(area));
    // BKA_SINGLE removes Area alone. Its minor pages stay, and the next page, Area+, becomes both
    // first and top.
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(book, BKM_DELETEPAGE, MPFROMLONG(Id("Area")), MPFROMSHORT(BKA_SINGLE))));
    EXPECT_EQ(Top(), Id("Area+"));
    EXPECT_FALSE(Shown(area));
    EXPECT_TRUE(Shown(areaPlus));
    EXPECT_EQ(Query(0, BKA_FIRST), Id("Area+"));

    // BKA_TAB removes the major page together with the pages under it, so Fraction+ goes too and
    // Date is left as the last page.
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(book, BKM_DELETEPAGE, MPFROMLONG(Id("Fraction")), MPFROMSHORT(BKA_TAB))));
    EXPECT_EQ(Query(0, BKA_LAST), Id("Date"));
    // Fraction is already gone, so a second deletion must fail.
    EXPECT_FALSE(LONGFROMMR(WinSendMsg(book, BKM_DELETEPAGE, MPFROMLONG(Id("Fraction")), MPFROMSHORT(BKA_SINGLE))));
    // BKA_ALL needs no reference page. An empty book then answers 0 for its top page and for its
    // first page.
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(book, BKM_DELETEPAGE, 0, MPFROMSHORT(BKA_ALL))));
    EXPECT_EQ(Top(), 0u);
    EXPECT_EQ(Query(0, BKA_FIRST), 0u);
}

}  // namespace
