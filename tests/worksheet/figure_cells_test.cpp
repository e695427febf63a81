// Figure questions on a sheet: each cell's text stands close under its
// figure, and no cell reaches into another or out of the page's cell area.
// Read from the drawing journal of the sheet's pages.

#include <algorithm>
#include <cmath>
#include <regex>

#include "WorksheetFixture.h"
#include "worksheet/WorksheetLayout.h"

namespace {

struct Box {
    double left, bottom, right, top;
};

Box Union(const Box& a, const Box& b)
{
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

bool Apart(const Box& a, const Box& b)
{
    return a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
}

// Taller than any face's ascender and deeper than its descender, so that a
// text's box holds its glyphs.
constexpr double AscentPerEm = 1.0;
constexpr double DescentPerEm = 0.3;

// The box of what one journal entry draws, on the page.
Box BoxOf(const JournalEntry& entry)
{
    const auto around = [](const std::vector<POINTL>& points) {
        Box box = {double(points[0].x), double(points[0].y), double(points[0].x), double(points[0].y)};
        for (const POINTL& p : points)
            box = Union(box, {double(p.x), double(p.y), double(p.x), double(p.y)});
        return box;
    };
    // A circle or a part of one: its ends and the quarter points it passes.
    if (entry.op == "arc" || (entry.op == "fill" && entry.sweepAngle != 0)) {
        const POINTL c = entry.points[0];
        const double r = entry.points[1].x;
        Box box = around({entry.points[2], entry.points[3]});
        const double from = std::min(entry.startAngle, entry.startAngle + entry.sweepAngle);
        const double to = std::max(entry.startAngle, entry.startAngle + entry.sweepAngle);
        for (double quarter = std::ceil(from / 90) * 90; quarter <= to; quarter += 90) {
            const double x = c.x + r * std::cos(quarter * M_PI / 180), y = c.y + r * std::sin(quarter * M_PI / 180);
            box = Union(box, {x, y, x, y});
        }
        return box;
    }
    if (entry.op != "text")
        return around(entry.points);
    // The advance along the baseline, and the ascent and descent across it.
    const double radians = entry.angle * M_PI / 180;
    const double ux = -std::sin(radians), uy = std::cos(radians);
    const double up = AscentPerEm * entry.fontSize, down = DescentPerEm * entry.fontSize;
    Box box = around(entry.points);
    for (const POINTL& p : entry.points) {
        box = Union(box, {p.x + ux * up, p.y + uy * up, p.x + ux * up, p.y + uy * up});
        box = Union(box, {p.x - ux * down, p.y - uy * down, p.x - ux * down, p.y - uy * down});
    }
    return box;
}

// An invisible line or arc only moves the position.
bool LeavesAMark(const JournalEntry& entry)
{
    const bool outline = entry.op == "line" || entry.op == "arc" || entry.op == "box" || entry.op == "stroke";
    return !(outline && entry.lineType == LINETYPE_INVISIBLE);
}

// The question's own lines: the black question, which ends in a question
// mark, and the red answer and blue explanation under it. The rest of the
// cell (strokes, labels, a line of data under a circle) is its figure.
bool IsQuestionText(const JournalEntry& entry)
{
    if (entry.op != "text")
        return false;
    if (entry.color == "CLR_RED" || entry.color == "CLR_BLUE")
        return true;
    return entry.color == "CLR_BLACK" && !entry.text.empty() && entry.text.back() == '?';
}

struct Cell {
    int number;
    std::vector<JournalEntry> entries;
};

struct Page {
    Box cellArea;  // inside the margins, under the header rule, over the footer
    std::vector<Cell> cells;
};

// The pages of the sheet as the journal has them: each starts with its title
// and ends its frame with its page number; every cell starts with its number.
std::vector<Page> PagesOf(const pmtest::Journal& journal, const std::string& title)
{
    const std::regex cellNumber("[0-9]+\\.");
    const std::regex pageNumber("(Key, page|Page) [0-9]+ of [0-9]+");
    std::vector<Page> pages;
    bool inFrame = false;
    for (const JournalEntry& entry : journal.entries) {
        if (entry.op == "text" && entry.text.rfind(title, 0) == 0) {
            pages.push_back({{0, 0, 0, 0}, {}});
            inFrame = true;
            continue;
        }
        if (pages.empty())
            continue;
        Page& page = pages.back();
        if (inFrame) {
            // The header rule is the frame's grey line; the footer's texts
            // stand on the bottom margin.
            if (entry.op == "line" && entry.color == "CLR_DARKGRAY")
                page.cellArea = {double(entry.points[0].x), 0, double(entry.points[1].x), double(entry.points[0].y)};
            if (entry.op == "text" && std::regex_match(entry.text, pageNumber)) {
                page.cellArea.bottom = entry.points[0].y + WorksheetFooterHeight;
                inFrame = false;
            }
            continue;
        }
        if (entry.op == "text" && std::regex_match(entry.text, cellNumber)) {
            page.cells.push_back({std::atoi(entry.text.c_str()), {entry}});
            continue;
        }
        if (!page.cells.empty())
            page.cells.back().entries.push_back(entry);
    }
    return pages;
}

struct FigureKindCase {
    const char* name;
    SHORT kind;
};

class WorksheetFigureCellTest : public WorksheetTest, public ::testing::WithParamInterface<FigureKindCase> {};

}  // namespace

TEST_P(WorksheetFigureCellTest, TheTextStandsCloseUnderItsFigureInsideItsCell)
{
    const FigureKindCase& c = GetParam();
    DisableAllKinds();
    *FlagOf(c.kind) = 1;
    // Page pixels: about a line and a half of the sheet's default font, where
    // the band a question area leaves between a figure and its text is ten
    // lines high.
    constexpr double MaxGap = 20;
    for (ULONG seed : {11u, 12u, 13u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        pmtest::Journal sheet;
        pmtest::AttachJournal(0, "sheet", &sheet);
        const std::string path = PathOf("figures.pdf");
        WorksheetSummary summary = {};
        const ULONG result = MakeWorksheet(Request(6, seed), path.c_str(), &summary);
        pmtest::AttachJournal(0, "sheet", nullptr);
        ASSERT_EQ(result, 0u);
        const std::vector<Page> pages = PagesOf(sheet, "Class 4B");
        ASSERT_EQ(pages.size(), size_t(summary.pages + summary.keyPages));

        int cells = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            const Page& page = pages[p];
            std::vector<Box> drawn;
            for (const Cell& cell : page.cells) {
                SCOPED_TRACE("page " + std::to_string(p + 1) + ", cell " + std::to_string(cell.number));
                ++cells;
                std::vector<Box> text, figure;
                Box all = BoxOf(cell.entries[0]);
                for (size_t i = 1; i < cell.entries.size(); ++i) {
                    if (!LeavesAMark(cell.entries[i]))
                        continue;
                    const Box box = BoxOf(cell.entries[i]);
                    (IsQuestionText(cell.entries[i]) ? text : figure).push_back(box);
                    all = Union(all, box);
                }
                ASSERT_FALSE(text.empty());
                ASSERT_FALSE(figure.empty());
                Box textBox = text[0], figureBox = figure[0];
                for (const Box& box : text)
                    textBox = Union(textBox, box);
                for (const Box& box : figure)
                    figureBox = Union(figureBox, box);
                EXPECT_GE(figureBox.bottom, textBox.top) << "the figure reaches into its text";
                EXPECT_LE(figureBox.bottom - textBox.top, MaxGap) << "the text stands far from its figure";
                EXPECT_GE(all.left, page.cellArea.left);
                EXPECT_LE(all.right, page.cellArea.right);
                EXPECT_LE(all.top, page.cellArea.top);
                EXPECT_GE(all.bottom, page.cellArea.bottom);
                for (const Box& other : drawn)
                    EXPECT_TRUE(Apart(all, other)) << "cells overlap";
                drawn.push_back(all);
            }
        }
        EXPECT_EQ(cells, 2 * summary.questions);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WorksheetFigureCellTest,
    ::testing::Values(FigureKindCase{"AdvancedLinesAndAngles", 601}, FigureKindCase{"BasicLinesAndAngles", 602},
                      FigureKindCase{"PartsOfCircle", 603}, FigureKindCase{"TwoDimensionalShapes", 604},
                      FigureKindCase{"AreaCircle", 201}, FigureKindCase{"AreaParallelogram", 202},
                      FigureKindCase{"AreaRectangle", 203}, FigureKindCase{"AreaSquare", 204},
                      FigureKindCase{"AreaTriangle", 205}, FigureKindCase{"PerimeterCircle", 1101},
                      FigureKindCase{"PerimeterParallelogram", 1102}, FigureKindCase{"PerimeterRectangle", 1103},
                      FigureKindCase{"PerimeterSquare", 1104}, FigureKindCase{"PerimeterTriangle", 1105}),
    [](const auto& info) { return std::string(info.param.name); });
