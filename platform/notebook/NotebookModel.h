#pragma once
// The pages of a notebook and how they are ordered, apart from any drawing.
// Page identifiers are non-zero and never reused within one notebook;
// BOOKERR_INVALID_PARAMETERS (0xFFFFFFFF) is never an identifier.

#include <string>
#include <vector>

#include "platform/pmwin.h"

struct BookPage {
    ULONG id = 0;
    USHORT style = 0;  // BKA_MAJOR, BKA_MINOR, BKA_STATUSTEXTON, BKA_AUTOPAGESIZE
    MPARAM data = nullptr;
    std::string statusText;
    std::string tabText;     // "~" marks the mnemonic
    std::string tabName;     // what a screen reader calls the tab, if not its text
    HWND window = 0;
};

class NotebookModel {
public:
    // order: BKA_FIRST, BKA_LAST, or BKA_NEXT/BKA_PREV of an existing
    // reference. The new page's id, or 0 for an order or reference that
    // does not make sense. The first page of a book becomes its top page.
    ULONG Insert(ULONG reference, USHORT style, USHORT order);

    // how: BKA_SINGLE (the page), BKA_TAB (the page and the pages under its
    // tab), BKA_ALL (every page; id is not looked at). The removed pages, or
    // none for an unknown page. The top page moves to the page that followed.
    std::vector<BookPage> Delete(ULONG id, USHORT how);

    // order BKA_FIRST/BKA_LAST/BKA_NEXT/BKA_PREV among the pages whose style
    // has a bit of filter (every page for filter 0), or BKA_TOP. 0 when there
    // is no such page, BOOKERR_INVALID_PARAMETERS for an unknown reference or
    // order. The filter looks across the whole book, not only one tab.
    ULONG Query(ULONG reference, USHORT order, USHORT filter) const;

    // how: BKA_END (from the page, or the first page for id 0, to the end),
    // BKA_MAJOR (from the page up to the next major page), BKA_MINOR (up to
    // the next major or minor page). BOOKERR_INVALID_PARAMETERS for an
    // unknown page.
    ULONG Count(ULONG id, USHORT how) const;

    BookPage* Find(ULONG id);
    const BookPage* Find(ULONG id) const;
    int IndexOf(ULONG id) const;  // -1 when unknown

    const std::vector<BookPage>& Pages() const { return pages_; }
    ULONG Top() const { return top_; }
    bool SetTop(ULONG id);  // false for an unknown page

    // The pages with a major tab, and the minor-tab pages under the major
    // tab of the page at index (the pages that follow it up to the next
    // major page), as indices into Pages().
    std::vector<int> MajorTabs() const;
    std::vector<int> MinorTabsOf(int index) const;
    bool HasMinorTabs() const;

private:
    std::vector<BookPage> pages_;
    ULONG top_ = 0;
    ULONG lastId_ = 0;
};
