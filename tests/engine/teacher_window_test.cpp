#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "engine/TeacherText.h"
#include "support/ProgramFixture.h"

namespace {

struct TeacherCase {
    const char* name;
    SHORT kind;
    std::function<void()> ranges;
    const char* words;  // the answer as the teacher reads it, its spaces single
};

void PrintTo(const TeacherCase& c, std::ostream* out) { *out << c.name; }

// 1000 to the 10th, the longest power the notebook allows: 31 digits, more
// than a line of the teacher window holds.
void LongestPower()
{
    StudentProfile.PowersMinA = StudentProfile.PowersMaxA = 1000;
    StudentProfile.PowersMinX = StudentProfile.PowersMaxX = 10;
}

const TeacherCase TeacherCases[] = {
    {"LongestPower", 701, LongestPower, "1000000000000000000000000000000"},
    {"CylinderFormula", 3506, [] {}, "(2 x \u03c0r\u00b2) + (\u03c0d x h)"},
    {"PrismSurfaceText", 3502, [] {}, "sum of the areas of the 6 faces"},
};

class TeacherWindowTest : public ProgramTest, public ::testing::WithParamInterface<TeacherCase> {
protected:
    RECTL TeacherClientRect() const
    {
        RECTL rect = {};
        WinQueryWindowRect(TeacherClient, &rect);
        return rect;
    }
};

}  // namespace

// Readable at the default font, each line inside the window, broken only
// between terms (or inside a number too long for a line), all centred alike.
TEST_P(TeacherWindowTest, LongAnswersAreWrappedBetweenTermsAtTheDefaultSize)
{
    const TeacherCase& c = GetParam();
    c.ranges();
    Ask(c.kind, true);
    const std::vector<JournalEntry> lines = Teacher("text");
    ASSERT_FALSE(lines.empty());
    UseDefaultFont(TeacherPS);
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(TeacherPS, sizeof(metrics), &metrics);
    const RECTL window = TeacherClientRect();

    std::string joined;
    for (const JournalEntry& line : lines) {
        EXPECT_GE(line.fontSize, metrics.lEmHeight - 0.01) << line.text;
        EXPECT_GE(line.points[0].x, window.xLeft) << line.text;
        EXPECT_LE(line.points[1].x, window.xRight) << line.text;
        EXPECT_GE(line.points[0].y, window.yBottom) << line.text;
        EXPECT_LE(line.points[0].y + line.fontSize, window.yTop + 1) << line.text;
        EXPECT_EQ(std::count(line.text.begin(), line.text.end(), '('),
                  std::count(line.text.begin(), line.text.end(), ')'))
            << "'" << line.text << "' is broken inside a term";
        const double middle = (line.points[0].x + line.points[1].x) / 2.0;
        EXPECT_NEAR(middle, (window.xLeft + window.xRight) / 2.0, 1.0) << line.text;
        const bool digits = !joined.empty() && std::isdigit(static_cast<unsigned char>(joined.back()))
                            && std::isdigit(static_cast<unsigned char>(line.text.front()));
        joined += (joined.empty() || digits ? "" : " ") + line.text;
    }
    EXPECT_EQ(joined, c.words);
    EXPECT_LE(lines.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Answers, TeacherWindowTest, ::testing::ValuesIn(TeacherCases),
                         [](const ::testing::TestParamInfo<TeacherCase>& info) { return std::string(info.param.name); });

// The window grows for an answer that would take more than three lines and
// goes back to where the shell placed it for the next short one, keeping
// its bottom right corner. Placed narrow, the longest power needs it.
TEST_F(ProgramTest, TheTeacherWindowGrowsForALongAnswerAndShrinksBack)
{
    SWP placed = {};
    WinQueryWindowPos(TeacherFrame, &placed);
    placed.x += 2 * placed.cx / 3;
    placed.cx -= 2 * placed.cx / 3;
    WinSetWindowPos(TeacherFrame, NULLHANDLE, placed.x, placed.y, placed.cx, placed.cy, SWP_MOVE | SWP_SIZE);
    LongestPower();
    Ask(701, false);
    RECTL inside = {};
    WinQueryWindowRect(TeacherClient, &inside);
    for (const JournalEntry& line : Teacher("text")) {
        EXPECT_GE(line.points[0].x, inside.xLeft) << line.text;
        EXPECT_LE(line.points[1].x, inside.xRight) << line.text;
        EXPECT_GE(line.points[0].y, inside.yBottom) << line.text;
    }
    SWP grown = {};
    WinQueryWindowPos(TeacherFrame, &grown);
    EXPECT_GT(grown.cx, placed.cx);
    EXPECT_GE(grown.cy, placed.cy);
    EXPECT_EQ(grown.x + grown.cx, placed.x + placed.cx);
    EXPECT_EQ(grown.y, placed.y);

    Ask(703, false);
    SWP back = {};
    WinQueryWindowPos(TeacherFrame, &back);
    EXPECT_EQ(back.x, placed.x);
    EXPECT_EQ(back.y, placed.y);
    EXPECT_EQ(back.cx, placed.cx);
    EXPECT_EQ(back.cy, placed.cy);
}

// A one-word answer wider than the window widens it rather than being cut
// in two; a word wider than the widest window is cut, but never inside a
// character.
TEST_F(ProgramTest, AOneWordAnswerWidensTheWindowAndIsNeverCutInsideACharacter)
{
    const char word[] = "parallélogramme";
    KeepTeacherText(word);
    SizeTeacherWindow(MainClient);
    UseDefaultFont(TeacherPS);
    RECTL inside = {};
    WinQueryWindowRect(TeacherClient, &inside);
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(TeacherPS, static_cast<LONG>(sizeof word - 1), word, TXTBOX_COUNT, box);
    EXPECT_GE(inside.xRight - inside.xLeft, box[TXTBOX_CONCAT].x);

    const char accents[] = "éééééééééééééééééééééééééééééééééééééééé";
    TeacherLine lines[TeacherLineLimit];
    const LONG count = BreakTeacherText(TeacherPS, accents, 30, lines, TeacherLineLimit);
    ASSERT_GT(count, 1);
    for (LONG i = 0; i < count; i++) {
        EXPECT_EQ(lines[i].start % 2, 0) << "line " << i << " starts inside a character";
        EXPECT_EQ(lines[i].count % 2, 0) << "line " << i << " ends inside a character";
    }
}
