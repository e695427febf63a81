/*
 * Checks WinDrawText on a real surface: how much of a string it uses up, what it draws and where
 * the text lands. The fixture's journal gives the drawn text with its start and end points, and
 * the pixels show where the ink fell. Expected positions come from GpiQueryTextBox and
 * GpiQueryFontMetrics, so measuring and drawing have to agree. The word-break cases look at single
 * calls; Wrap feeds the returned count into the next call, so a wrong count there loses or repeats
 * text.
 */
#include <cstring>

#include "gpi_fixture.h"
#include "platform/pmwin.h"

namespace {

// Measures with the font the space has at the moment of the call. The x of the concatenation point
// is where a following character would start.
LONG Advance(HPS hps, const char* text)
{
    POINTL box[TXTBOX_COUNT]{};
    EXPECT_TRUE(GpiQueryTextBox(hps, LONG(std::strlen(text)), text, TXTBOX_COUNT, box));
    return box[TXTBOX_CONCAT].x;
}

// The count and the drawn text can differ in length: with room for "one two", the text "one two
// three" gives a count of 8, seven characters drawn plus the blank that ended the line.
struct BreakCase {
    const char* name;
    const char* text;
    const char* fitting;  // the rectangle is as wide as this text, plus extra
    LONG extra;
    LONG consumed;
    const char* drawn;  // nullptr: nothing drawn
};

void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.name; }

class WordBreakTest : public GpiSurfaceTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(WordBreakTest, DrawsOneLineOfWholeWordsAndCountsWhatItUsedUp)
{
    const BreakCase& c = GetParam();
    const LONG width = Advance(hps, c.fitting) + c.extra;
    // A left edge of 5 rather than 0 shows that the text starts at the rectangle and not at the
    // surface's edge.
    RECTL rect{5, 0, 5 + width, 100};
    GpiSetColor(hps, CLR_BLUE);
    EXPECT_EQ(WinDrawText(hps, -1, c.text, &rect, 0, 0, DT_WORDBREAK | DT_TEXTATTRS), c.consumed);
    // Nothing drawn does not mean nothing used up: three blanks give a count of 3 and an empty
    // journal.
    if (!c.drawn) {
        EXPECT_TRUE(journal.entries.empty());
        return;
    }
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(Last().text, c.drawn);
    EXPECT_EQ(Last().color, "CLR_BLUE");
    FONTMETRICS fm{};
    GpiQueryFontMetrics(hps, sizeof fm, &fm);
    // y runs upward, so the baseline lies one ascender below the top edge: 100 - 12 = 88 with the
    // default font.
    EXPECT_TRUE(SamePoint(Last().points[0], {5, 100 - fm.lMaxAscender}));
    EXPECT_LE(Last().points[1].x, rect.xRight);
}

// An extra of 0 in exact_width pins that a text exactly as wide as the rectangle still fits. In
// closing_blanks_used_up all three blanks count, 3 + 3 = 6, so the next line starts at a word. A
// width of 0 gives a count of 0, which is a caller's sign to stop.
const BreakCase BreakCases[] = {
    {"two_of_three_words", "one two three", "one two", 1, 8, "one two"},
    {"everything_fits", "one two", "one two three four", 0, 7, "one two"},
    {"exact_width", "one two three", "one two", 0, 8, "one two"},
    {"closing_blanks_used_up", "one   two", "one", 1, 6, "one"},
    {"leading_blank_kept", " one two", " one", 1, 5, " one"},
    {"long_word_is_cut", "abcdefghij klm", "abcde", 1, 5, "abcde"},
    {"not_one_character_fits", "abc", "", 0, 0, nullptr},
    {"only_blanks", "   ", "x", 0, 3, nullptr},
    {"line_end_closes_the_line", "one\ntwo", "one two three", 0, 4, "one"},
    {"empty_text", "", "x", 0, 0, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Lines, WordBreakTest, ::testing::ValuesIn(BreakCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The teacher window's way of showing a long text: a line at a time until
// every character is drawn or a line draws nothing.
void Wrap(HPS hps, const char* text, LONG width, LONG& lines)
{
    FONTMETRICS fm{};
    GpiQueryFontMetrics(hps, sizeof fm, &fm);
    RECTL rect{0, 0, width, 120};
    const LONG length = LONG(std::strlen(text));
    LONG done = 0;
    lines = 0;
    // The limit of 1000 lines bounds the loop, so the tests can report a wrap that does not come
    // to an end.
    while (done < length && lines < 1000) {
        const LONG drawn = WinDrawText(hps, -1, text + done, &rect, 0, 0, DT_WORDBREAK | DT_TEXTATTRS);
        // A count of 0 means no progress; the same call would only be repeated.
        if (drawn == 0)
            break;
        done += drawn;
        // The next line's top is one line height lower: 120, 105, 90 with the default font's 15
        // pixels.
        rect.yTop -= fm.lMaxBaselineExt;
        ++lines;
    }
}

TEST_F(GpiSurfaceTest, WrappedTextShowsEveryWordOnceLineByLine)
{
    const char* text = "The sum of the angles of a triangle is always 180 degrees, whatever its shape.";
    const LONG width = 117;
    LONG lines = 0;
    Wrap(hps, text, width, lines);
    // Each counted call must have drawn exactly one entry, so no line was spent on blanks alone.
    ASSERT_EQ(LONG(journal.entries.size()), lines);
    EXPECT_GT(lines, 3);
    std::string joined;
    // Starts above the 120 rows of the surface, so the first line passes the comparison.
    LONG previousY = 1000;
    for (const pmtest::JournalEntry& line : journal.entries) {
        EXPECT_LE(line.points[1].x, width);
        EXPECT_EQ(line.points[0].x, 0);
        EXPECT_LT(line.points[0].y, previousY);
        previousY = line.points[0].y;
        // Puts back the one blank used up at each break. The text has single blanks, so the result
        // matches only if no word was lost, repeated or cut.
        joined += (joined.empty() ? "" : " ") + line.text;
    }
    EXPECT_EQ(joined, text);
}

TEST_F(GpiSurfaceTest, WrappingAWordWiderThanTheWindowEnds)
{
    const char* text = "1234567890123456789012345678901234567890 is the number";
    LONG lines = 0;
    Wrap(hps, text, 40, lines);
    EXPECT_LT(lines, 1000);
    std::string joined;
    for (const pmtest::JournalEntry& line : journal.entries) {
        EXPECT_LE(line.points[1].x, 40);
        // Blanks are left out because it depends on the breaks which of them are drawn; the other
        // characters must all arrive in order.
        for (const char ch : line.text)
            if (ch != ' ')
                joined += ch;
    }
    EXPECT_EQ(joined, "1234567890123456789012345678901234567890isthenumber");
}

TEST_F(GpiSurfaceTest, CentredLineSitsInTheMiddleInTheNeutralColour)
{
    RECTL rect{0, 0, 117, 60};
    // Red is set on the space but CLR_NEUTRAL is passed: without DT_TEXTATTRS the colour argument
    // counts.
    GpiSetColor(hps, CLR_RED);
    EXPECT_EQ(WinDrawText(hps, -1, "acute", &rect, CLR_NEUTRAL, CLR_BACKGROUND, DT_CENTER | DT_VCENTER), 5);
    ASSERT_EQ(journal.entries.size(), 1u);
    const pmtest::JournalEntry& text = Last();
    EXPECT_EQ(text.text, "acute");
    EXPECT_EQ(text.color, "CLR_NEUTRAL");
    const LONG width = text.points[1].x - text.points[0].x;
    // Compares the left gap with the right one; an odd remainder cannot be halved, hence the 1.
    EXPECT_LE(std::abs(text.points[0].x - (117 - text.points[1].x)), 1);
    EXPECT_EQ(width, Advance(hps, "acute"));
    FONTMETRICS fm{};
    GpiQueryFontMetrics(hps, sizeof fm, &fm);
    // A line of 12 above and 3 below the baseline leaves 45 of the 60 rows, so the gaps are 22 and
    // 23.
    const LONG below = text.points[0].y - fm.lMaxDescender;
    const LONG above = 60 - (text.points[0].y + fm.lMaxAscender);
    EXPECT_LE(std::abs(below - above), 1);
    // The space's own colour and position are left alone.
    EXPECT_EQ(GpiQueryColor(hps), CLR_RED);
    POINTL position{};
    GpiQueryCurrentPosition(hps, &position);
    EXPECT_TRUE(SamePoint(position, {0, 0}));
}

TEST_F(GpiSurfaceTest, CentredLineIsClippedToItsRectangle)
{
    // The text is wider than these 20 pixels, so when centred it would stick out on both sides.
    RECTL rect{50, 20, 70, 40};
    WinDrawText(hps, -1, "a very long teacher line", &rect, CLR_NEUTRAL, CLR_BACKGROUND, DT_CENTER | DT_VCENTER);
    const std::vector<POINTL> inked = Inked();
    ASSERT_FALSE(inked.empty());
    for (const POINTL& p : inked) {
        EXPECT_GE(p.x, 50);
        EXPECT_LT(p.x, 70);
        EXPECT_GE(p.y, 20);
        EXPECT_LT(p.y, 40);
    }
}

TEST_F(GpiSurfaceTest, QueryExtentMeasuresWithoutDrawing)
{
    RECTL rect{10, 10, 200, 100};
    EXPECT_EQ(WinDrawText(hps, 3, "abcdef", &rect, CLR_NEUTRAL, CLR_BACKGROUND, DT_QUERYEXTENT), 3);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_TRUE(Inked().empty());
    FONTMETRICS fm{};
    GpiQueryFontMetrics(hps, sizeof fm, &fm);
    // The rectangle is shrunk to the text: the left and top edges stay, the right edge moves to
    // the advance of "abc", the bottom to one line height below the top.
    EXPECT_EQ(rect.xLeft, 10);
    EXPECT_EQ(rect.xRight, 10 + Advance(hps, "abc"));
    EXPECT_EQ(rect.yTop, 100);
    EXPECT_EQ(rect.yTop - rect.yBottom, fm.lMaxBaselineExt);
}

TEST_F(GpiSurfaceTest, DrawTextRefusesMissingArguments)
{
    RECTL rect{0, 0, 10, 10};
    // Each call spoils one argument; a count of -1 is valid and means up to the terminating null,
    // while -2 is refused.
    EXPECT_EQ(WinDrawText(hps, -1, nullptr, &rect, 0, 0, DT_CENTER), 0);
    EXPECT_EQ(WinDrawText(hps, -1, "x", nullptr, 0, 0, DT_CENTER), 0);
    EXPECT_EQ(WinDrawText(hps, -2, "x", &rect, 0, 0, DT_CENTER), 0);
    EXPECT_EQ(WinDrawText(0, -1, "x", &rect, 0, 0, DT_CENTER), 0);
}

}  // namespace
