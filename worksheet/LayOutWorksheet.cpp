#include <algorithm>
#include <cmath>

#include "worksheet/WorksheetLayout.h"

namespace {

constexpr LONG Columns = 6;
constexpr LONG GapX = 14;
constexpr LONG GapY = 22;
// The large question font is 48 pixels high and the default one 13: these
// scales print them at about 16 and 10 points.
constexpr double LargeFontScale = 0.45;
constexpr double DefaultFontScale = 1.0;

LONG Width(const RECTL& r)
{
    return std::max<LONG>(1, r.xRight - r.xLeft);
}

LONG Height(const RECTL& r)
{
    return std::max<LONG>(1, r.yTop - r.yBottom);
}

// Fills the pages row by row, at most perPage cells to a page; the number of
// pages.
LONG FillPages(WorksheetCell* cells, LONG count, WorksheetPage page, LONG perPage)
{
    const LONG left = WorksheetMargin;
    const LONG areaWidth = std::max<LONG>(Columns, page.width - 2 * WorksheetMargin);
    const LONG top = page.height - WorksheetMargin - WorksheetHeaderHeight;
    const LONG bottom = WorksheetMargin + WorksheetFooterHeight;
    const LONG areaHeight = std::max<LONG>(1, top - bottom);
    const double column = double(areaWidth) / Columns;

    LONG pageIndex = 0;
    LONG used = 0;        // columns taken in the current row
    LONG rowTop = top;
    LONG rowHeight = 0;
    LONG onPage = 0;
    for (LONG i = 0; i < count; ++i) {
        WorksheetCell& cell = cells[i];
        const double fitWidth = double(areaWidth - WorksheetNumberWidth) / Width(cell.bounds);
        const double fitHeight = double(areaHeight) / Height(cell.bounds);
        cell.scale = std::min({cell.largeFont ? LargeFontScale : DefaultFontScale, fitWidth, fitHeight});
        const double width = WorksheetNumberWidth + Width(cell.bounds) * cell.scale;
        const LONG height = LONG(std::ceil(Height(cell.bounds) * cell.scale));
        const LONG span = std::clamp<LONG>(LONG(std::ceil((width + GapX) / column)), 1, Columns);

        if (used > 0 && used + span > Columns) {
            rowTop -= rowHeight + GapY;
            used = 0;
            rowHeight = 0;
        }
        if ((rowTop - height < bottom && rowTop < top) || onPage == perPage) {
            ++pageIndex;
            rowTop = top;
            used = 0;
            rowHeight = 0;
            onPage = 0;
        }
        ++onPage;
        cell.page = pageIndex;
        cell.x = left + LONG(std::lround(used * column));
        cell.y = rowTop;
        used += span;
        rowHeight = std::max(rowHeight, height);
    }
    return count > 0 ? pageIndex + 1 : 0;
}

}  // namespace

// As many cells on every page as the pages allow, rather than full pages and
// a last one of a few orphans: the pages that filling them gives, with their
// cells spread evenly; filled again as they come where spreading would need
// another page.
LONG LayOutWorksheet(WorksheetCell* cells, LONG count, WorksheetPage page)
{
    const LONG pages = FillPages(cells, count, page, count);
    if (pages <= 1)
        return pages;
    const LONG perPage = (count + pages - 1) / pages;
    if (FillPages(cells, count, page, perPage) == pages)
        return pages;
    return FillPages(cells, count, page, count);
}
