#pragma once
// The worksheet's own pieces, shared by its files.

#include <cstdint>

#include "platform/platform.h"

// One numbered question of the sheet.
struct WorksheetCell {
    SHORT kind;
    uint64_t stream; // the random stream as the selection of its question left it
    RECTL area;      // the question area it is drawn in
    RECTL bounds;    // what its question and answer mark, in its area's pixels
    BOOL largeFont;  // the kind's questions are in the large font
    double scale;    // page pixels per question area pixel
    LONG page;       // 0, 1, ... among the question pages (the key repeats the places)
    LONG x;          // the cell's top left corner on the page (y up)
    LONG y;
};

// The page in pixels of 96 per inch, y up.
struct WorksheetPage {
    LONG width;
    LONG height;
};

// Margins and bands of a page.
constexpr LONG WorksheetMargin = 48;
constexpr LONG WorksheetHeaderHeight = 80;
constexpr LONG WorksheetFooterHeight = 30;
// Room for the cell's number ("60.") left of its question.
constexpr LONG WorksheetNumberWidth = 30;

// Places the cells in reading order on as many pages as they need, in rows
// of a six-column grid, each at the scale that keeps its text readable and
// smaller only when it would not fit the page. The number of pages.
LONG LayOutWorksheet(WorksheetCell* cells, LONG count, WorksheetPage page);

// The height of the question area that sets a question's figure close above
// its text. Drawers place their figures about the area's centre and their
// text lines from its bottom, so a figure that stands far above its text in
// a tall area comes down to it in a lower one; on a sheet the empty band
// between them would only push the next cells away.
//
// low and high hold the boundary boxes of the question's drawing calls in an
// area of the given height and in one 2 * rise higher: the boxes that stayed
// are the text, those that rose by rise the figure. The height at which the
// figure's lowest box stands gap above the text's highest; height itself when
// the drawing is not such a figure over such text, or the boxes moved in any
// other way.
LONG FigureAreaHeight(const RECTL* low, const RECTL* high, LONG count, LONG height, LONG rise, LONG gap);
