/*
 * Checks LayOutWorksheet on made-up cell sizes, with nothing drawn or written to disk. The
 * parameterised test lays out equal cells and checks the page count, the margins, the reading
 * order and that no two cells on a page overlap; the other two look at the scale and at the row
 * break. A cell's x and y are its top left corner and y grows upwards, so a lower row has the
 * smaller y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "worksheet/WorksheetLayout.h"

namespace {

constexpr WorksheetPage A4 = {794, 1123};

WorksheetCell Cell(LONG width, LONG height, BOOL large)
{
    WorksheetCell cell = {};
    // The box starts away from the origin, so its size is the difference of its edges and not the
    // right and top edges themselves.
    cell.bounds = {100, 50, 100 + width, 50 + height};
    cell.largeFont = large;
    return cell;
}

struct LayoutCase {
    const char* name;
    LONG width;   // of every cell's drawing, in question area pixels
    LONG height;
    BOOL large;
    LONG count;
    LONG pages;
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

}  // namespace

TEST_P(LayoutTest, CellsStayOnTheirPageInsideTheMarginsWithoutOverlapping)
{
    const LayoutCase& c = GetParam();
    // With a count of 0 the vector is empty, the loops below do not run, and only the page count
    // is checked.
    std::vector<WorksheetCell> cells(static_cast<size_t>(c.count), Cell(c.width, c.height, c.large));
    EXPECT_EQ(LayOutWorksheet(cells.data(), c.count, A4), c.pages);

    const LONG top = A4.height - WorksheetMargin - WorksheetHeaderHeight;
    const LONG bottom = WorksheetMargin + WorksheetFooterHeight;
    for (size_t i = 0; i < cells.size(); ++i) {
        const WorksheetCell& a = cells[i];
        // The column for the cell number keeps its full width; only the drawing is scaled.
        const double right = a.x + WorksheetNumberWidth + c.width * a.scale;
        const double low = a.y - c.height * a.scale;
        EXPECT_GE(a.x, WorksheetMargin) << i;
        EXPECT_LE(right, A4.width - WorksheetMargin + 1) << i;
        EXPECT_LE(a.y, top) << i;
        EXPECT_GE(low, bottom - 1) << i;
        if (i > 0) {
            EXPECT_GE(a.page, cells[i - 1].page) << "reading order";
        }
        for (size_t j = 0; j < i; ++j) {
            const WorksheetCell& b = cells[j];
            if (a.page != b.page)
                continue;
            const double bRight = b.x + WorksheetNumberWidth + c.width * b.scale;
            const double bLow = b.y - c.height * b.scale;
            // Touching edges count as apart. One of the four comparisons is enough, since two
            // boxes overlap only if they do so both across and down.
            const bool apart = a.x >= bRight || right <= b.x || a.y <= bLow || low >= b.y;
            EXPECT_TRUE(apart) << "cells " << j << " and " << i;
        }
    }
}

// A drawing 5000 high must shrink below 1123 / 5000, about 0.225, to fit the page. One 200 wide is
// then under 45 pixels wide, which is how three of them can share a page.
INSTANTIATE_TEST_SUITE_P(
    Cells, LayoutTest,
    ::testing::Values(LayoutCase{"OneSmall", 150, 100, TRUE, 1, 1},
                      LayoutCase{"SixSmallFillARow", 150, 100, TRUE, 6, 1},
                      LayoutCase{"SixtySmallOnOnePage", 150, 100, TRUE, 60, 1},
                      LayoutCase{"SixtyLargeThreeToARow", 300, 400, TRUE, 60, 5},
                      LayoutCase{"WideDefaultFontOneToARow", 330, 60, FALSE, 20, 2},
                      LayoutCase{"TallerThanAPageIsScaledToFit", 200, 5000, FALSE, 3, 1},
                      LayoutCase{"TallAndWideTakesAPageEach", 2000, 5000, FALSE, 3, 3},
                      LayoutCase{"WiderThanAPageIsScaledToIt", 5000, 100, FALSE, 2, 1},
                      LayoutCase{"NoCells", 100, 100, TRUE, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorksheetLayout, LargeFontCellsArePrintedSmallerThanDefaultFontOnes)
{
    // The two cells have the same size, so only the font flag can make their scales differ.
    WorksheetCell cells[] = {Cell(100, 100, TRUE), Cell(100, 100, FALSE)};
    LayOutWorksheet(cells, 2, A4);
    EXPECT_LT(cells[0].scale, cells[1].scale);
    EXPECT_LE(cells[1].scale, 1.0) << "never drawn larger than on the screen";
}

TEST(WorksheetLayout, ABigCellAfterSmallOnesStartsTheNextRow)
{
    WorksheetCell cells[] = {Cell(150, 100, TRUE), Cell(150, 100, TRUE), Cell(600, 100, FALSE)};
    LayOutWorksheet(cells, 3, A4);
    EXPECT_EQ(cells[0].y, cells[1].y);
    EXPECT_LT(cells[2].y, cells[0].y);
    // Standing at the left margin shows that the big cell opens its row instead of following the
    // small ones.
    EXPECT_EQ(cells[2].x, WorksheetMargin);
}
