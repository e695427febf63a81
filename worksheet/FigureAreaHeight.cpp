#include <cstdlib>

#include "worksheet/WorksheetLayout.h"

namespace {

// Boxes are whole pixels outward of what was drawn: a box drawn through a
// turned frame can round one pixel either way.
constexpr LONG Slack = 1;

bool MovedBy(const RECTL& from, const RECTL& to, LONG dy)
{
    return std::abs(to.xLeft - from.xLeft) <= Slack && std::abs(to.xRight - from.xRight) <= Slack
           && std::abs(to.yBottom - from.yBottom - dy) <= Slack && std::abs(to.yTop - from.yTop - dy) <= Slack;
}

void Widen(RECTL& box, bool& any, const RECTL& by)
{
    if (!any) {
        box = by;
        any = true;
        return;
    }
    box.xLeft = by.xLeft < box.xLeft ? by.xLeft : box.xLeft;
    box.yBottom = by.yBottom < box.yBottom ? by.yBottom : box.yBottom;
    box.xRight = by.xRight > box.xRight ? by.xRight : box.xRight;
    box.yTop = by.yTop > box.yTop ? by.yTop : box.yTop;
}

}  // namespace

LONG FigureAreaHeight(const RECTL* low, const RECTL* high, LONG count, LONG height, LONG rise, LONG gap)
{
    if (rise <= 2 * Slack)
        return height;
    RECTL text = {}, figure = {};
    bool anyText = false, anyFigure = false;
    for (LONG i = 0; i < count; ++i) {
        if (MovedBy(low[i], high[i], 0))
            Widen(text, anyText, low[i]);
        else if (MovedBy(low[i], high[i], rise))
            Widen(figure, anyFigure, low[i]);
        else
            return height;
    }
    if (!anyText || !anyFigure || figure.yTop <= text.yTop)
        return height;
    // The centre moves half as far as the top, so the area changes by twice
    // the distance the figure has to come down.
    const long long drop = static_cast<long long>(figure.yBottom) - text.yTop - gap;
    const long long lowered = height - 2 * drop;
    // A figure that reaches into its text is raised clear of it, but not by
    // more than the area's height again.
    return lowered > 0 && lowered <= 2LL * height ? static_cast<LONG>(lowered) : height;
}
