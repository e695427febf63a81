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

}  // namespace

LONG LayOutWorksheet(WorksheetCell* cells, LONG count, WorksheetPage page)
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
        if (rowTop - height < bottom && rowTop < top) {
            ++pageIndex;
            rowTop = top;
            used = 0;
            rowHeight = 0;
        }
        cell.page = pageIndex;
        cell.x = left + LONG(std::lround(used * column));
        cell.y = rowTop;
        used += span;
        rowHeight = std::max(rowHeight, height);
    }
    return count > 0 ? pageIndex + 1 : 0;
}
