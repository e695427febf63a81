/*
 * Keeps a book as one flat, ordered list of pages in which major and minor tabs are only style
 * bits, so what belongs to a tab is found by scanning on to the next page whose bits end it.
 * Callers name pages by id, and IndexOf turns an id into a position that holds only until the next
 * Insert or Delete. Insert, Delete and SetTop together keep top_ on a page in the list, and it is
 * 0 just while the book is empty.
 */
#include "platform/notebook/NotebookModel.h"

namespace {

// Page ids start far from small numbers, so that an index mistaken for an id
// does not go unnoticed.
constexpr ULONG FirstPageId = 0x00010001UL;
constexpr ULONG LastPageId = 0xFFFFFFFEUL;

bool Matches(const BookPage& page, USHORT filter)
{
    // Other bits in the filter are dropped first, so a filter without a tab bit matches like
    // filter 0.
    const USHORT tabs = filter & (BKA_MAJOR | BKA_MINOR);
    return tabs == 0 || (page.style & tabs) != 0;
}

}  // namespace

ULONG NotebookModel::Insert(ULONG reference, USHORT style, USHORT order)
{
    size_t at = 0;
    switch (order) {
    case BKA_FIRST:
        at = 0;
        break;
    case BKA_LAST:
        at = pages_.size();
        break;
    case BKA_NEXT:
    case BKA_PREV: {
        const int ref = IndexOf(reference);
        if (ref < 0)
            return 0;
        at = static_cast<size_t>(ref) + (order == BKA_NEXT ? 1 : 0);
        break;
    }
    default:
        return 0;
    }
    // Ids only count upwards and stop before 0xFFFFFFFF, so an id can never be taken for
    // BOOKERR_INVALID_PARAMETERS. Once they run out, Insert fails even if pages have been deleted.
    if (lastId_ == LastPageId)
        return 0;
    lastId_ = lastId_ == 0 ? FirstPageId : lastId_ + 1;
    BookPage page;
    page.id = lastId_;
    page.style = style & (BKA_MAJOR | BKA_MINOR | BKA_STATUSTEXTON | BKA_AUTOPAGESIZE);
    pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(at), page);
    // top_ is 0 for a new book and again after the last page is deleted, so the next page inserted
    // becomes the top in both cases.
    if (top_ == 0)
        top_ = page.id;
    return page.id;
}

std::vector<BookPage> NotebookModel::Delete(ULONG id, USHORT how)
{
    std::vector<BookPage> removed;
    size_t first = 0, end = 0;
    if (how == BKA_ALL) {
        end = pages_.size();
    } else {
        const int index = IndexOf(id);
        if (index < 0 || (how != BKA_SINGLE && how != BKA_TAB))
            return removed;
        first = static_cast<size_t>(index);
        end = first + 1;
        const USHORT tab = pages_[first].style & (BKA_MAJOR | BKA_MINOR);
        if (how == BKA_TAB && tab != 0) {
            // A major tab owns everything up to the next major page; a minor
            // tab the untabbed pages up to the next tab of either kind.
            const USHORT stops = tab == BKA_MINOR ? (BKA_MAJOR | BKA_MINOR) : BKA_MAJOR;
            while (end < pages_.size() && (pages_[end].style & stops) == 0)
                ++end;
        }
    }
    // Must be looked up before the erase, while the old top page can still be found and compared
    // with the removed range.
    const int topIndex = IndexOf(top_);
    removed.assign(pages_.begin() + static_cast<std::ptrdiff_t>(first),
                   pages_.begin() + static_cast<std::ptrdiff_t>(end));
    pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(first),
                 pages_.begin() + static_cast<std::ptrdiff_t>(end));
    if (topIndex >= static_cast<int>(first) && topIndex < static_cast<int>(end)) {
        // After the erase, position first holds the page that followed the removed range. If the
        // range reached the end, the new last page becomes the top.
        if (first < pages_.size())
            top_ = pages_[first].id;
        else
            top_ = pages_.empty() ? 0 : pages_.back().id;
    }
    return removed;
}

ULONG NotebookModel::Query(ULONG reference, USHORT order, USHORT filter) const
{
    const int count = static_cast<int>(pages_.size());
    int from = 0, step = 1;
    switch (order) {
    case BKA_TOP:
        return top_;
    case BKA_FIRST:
        from = 0;
        break;
    case BKA_LAST:
        from = count - 1;
        step = -1;
        break;
    case BKA_NEXT:
    case BKA_PREV: {
        const int ref = IndexOf(reference);
        if (ref < 0)
            return BOOKERR_INVALID_PARAMETERS;
        step = order == BKA_NEXT ? 1 : -1;
        // May step outside the list, to -1 before the first page or count after the last; the loop
        // then does not run and the result is 0. BKA_LAST in an empty book ends the same way.
        from = ref + step;
        break;
    }
    default:
        return BOOKERR_INVALID_PARAMETERS;
    }
    for (int i = from; i >= 0 && i < count; i += step) {
        if (Matches(pages_[static_cast<size_t>(i)], filter))
            return pages_[static_cast<size_t>(i)].id;
    }
    return 0;
}

ULONG NotebookModel::Count(ULONG id, USHORT how) const
{
    int from = 0;
    if (id != 0) {
        from = IndexOf(id);
        if (from < 0)
            return BOOKERR_INVALID_PARAMETERS;
    }
    const int count = static_cast<int>(pages_.size());
    USHORT stops = 0;
    if (how == BKA_MAJOR)
        stops = BKA_MAJOR;
    else if (how == BKA_MINOR)
        stops = BKA_MAJOR | BKA_MINOR;
    // The starting page is counted whatever its style, so the scan begins after it. For major,
    // none, minor, none, major, counting from the first page gives 4 with BKA_MAJOR and 2 with
    // BKA_MINOR.
    int end = from + 1;
    if (stops == 0 || from >= count)
        end = count;
    else
        while (end < count && (pages_[static_cast<size_t>(end)].style & stops) == 0)
            ++end;
    return from >= count ? 0 : static_cast<ULONG>(end - from);
}

// The pointer goes into the page vector, so an Insert or Delete can leave it dangling; keep the id
// instead and look it up again.
BookPage* NotebookModel::Find(ULONG id)
{
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &pages_[static_cast<size_t>(index)];
}

const BookPage* NotebookModel::Find(ULONG id) const
{
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &pages_[static_cast<size_t>(index)];
}

int NotebookModel::IndexOf(ULONG id) const
{
    if (id == 0)
        return -1;
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

bool NotebookModel::SetTop(ULONG id)
{
    if (IndexOf(id) < 0)
        return false;
    top_ = id;
    return true;
}

std::vector<int> NotebookModel::MajorTabs() const
{
    std::vector<int> tabs;
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].style & BKA_MAJOR)
            tabs.push_back(static_cast<int>(i));
    }
    return tabs;
}

std::vector<int> NotebookModel::MinorTabsOf(int index) const
{
    std::vector<int> tabs;
    const int count = static_cast<int>(pages_.size());
    if (index < 0 || index >= count)
        return tabs;
    // Walks back to the major page that owns this one. With no major page before it, the walk
    // stops at 0, so pages ahead of the first major tab form a group of their own.
    int start = index;
    while (start > 0 && (pages_[static_cast<size_t>(start)].style & BKA_MAJOR) == 0)
        --start;
    for (int i = start; i < count; ++i) {
        const USHORT style = pages_[static_cast<size_t>(i)].style;
        // The test on i lets the owning major page through instead of ending the scan at once; if
        // it also has the minor bit, it is listed too.
        if (i > start && (style & BKA_MAJOR))
            break;
        if (style & BKA_MINOR)
            tabs.push_back(i);
    }
    return tabs;
}

bool NotebookModel::HasMinorTabs() const
{
    for (const auto& page : pages_) {
        if (page.style & BKA_MINOR)
            return true;
    }
    return false;
}
