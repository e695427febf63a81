/*
 * Paints questions into client windows of chosen sizes and judges the result from the journal of
 * drawing operations. The parameterised cases pin a long question, size the window, ask with the
 * answer shown, then hold the recorded points and font sizes against the window rectangles. The
 * two tests at the end compare whole journals: one with a drawer called directly, one with a
 * second paint of the same question.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/ProgramFixture.h"

namespace {

struct FitCase {
    const char* name;
    SHORT kind;
    // Called inside the test body, since the profile has to be changed after the fixture's SetUp
    // and before Ask.
    std::function<void()> ranges;
    LONG width;
    LONG height;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

// Minimum equal to maximum leaves one value for each operand, so the case does not hang on the
// random seed.
void Power1000To10()
{
    StudentProfile.PowersMinA = StudentProfile.PowersMaxA = 1000;
    StudentProfile.PowersMinX = StudentProfile.PowersMaxX = 10;
}

void TenthRootOf1000To10()
{
    StudentProfile.RootsMinA = StudentProfile.RootsMaxA = 1000;
    StudentProfile.RootsMinX = StudentProfile.RootsMaxX = 10;
}

void Division9423By1()
{
    StudentProfile.IntDivMinA = StudentProfile.IntDivMaxA = 9423;
    StudentProfile.IntDivMinB = StudentProfile.IntDivMaxB = 1;
}

const FitCase FitCases[] = {
    {"Power1000To10At1024x768", 701, Power1000To10, 1024, 768},
    {"Power1000To10At800x580", 701, Power1000To10, 800, 580},
    {"TenthRootAt800x580", 702, TenthRootOf1000To10, 800, 580},
    {"Division9423By1At800x580", 704, Division9423By1, 800, 580},
    {"Division9423By1At640x480", 704, Division9423By1, 640, 480},
};

class FitTest : public ProgramTest, public ::testing::WithParamInterface<FitCase> {};

// The origin is at the bottom left, so yBottom is the smaller y. Edges count as inside: x = 800
// passes in a client 800 wide.
bool InsideRect(POINTL p, const RECTL& r)
{
    return p.x >= r.xLeft && p.x <= r.xRight && p.y >= r.yBottom && p.y <= r.yTop;
}

// UseLargeFont also overwrites CharHeight and CharWidth, so the default font is selected again
// before returning.
LONG LargeFontSize()
{
    UseLargeFont(MainPS);
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(MainPS, sizeof(metrics), &metrics);
    UseDefaultFont(MainPS);
    return metrics.lEmHeight;
}

}  // namespace

TEST_P(FitTest, TheAnsweredQuestionAndTheTeacherLineStayInsideTheirWindows)
{
    const FitCase& c = GetParam();
    c.ranges();
    SizeClient(c.width, c.height);
    Ask(c.kind, true);
    RECTL client = {}, teacher = {};
    WinQueryWindowRect(MainClient, &client);
    WinQueryWindowRect(TeacherClient, &teacher);
    // The height check below uses c.height, so the client must really have taken the requested
    // size.
    ASSERT_EQ(client.xRight, c.width);
    ASSERT_EQ(client.yTop, c.height);

    const std::vector<JournalEntry> texts = Main("text");
    ASSERT_FALSE(texts.empty());
    for (const JournalEntry& entry : journal.entries) {
        const RECTL& area = entry.ps == "main" ? client : teacher;
        for (const POINTL& p : entry.points)
            EXPECT_TRUE(InsideRect(p, area)) << entry.ps << " " << entry.op << " " << entry.text << " at " << p.x
                                             << "," << p.y;
    }
    // A baseline inside is not enough: the letters above it must be too.
    for (const JournalEntry& entry : texts)
        EXPECT_LE(entry.points[0].y + entry.fontSize, c.height) << entry.text;
    // Made smaller as a whole, not cut.
    EXPECT_LT(texts.front().fontSize, LargeFontSize());
    // The teacher's answer is broken into lines at its own size, not shrunk.
    const std::vector<JournalEntry> teacherTexts = Teacher("text");
    ASSERT_FALSE(teacherTexts.empty());
    UseDefaultFont(TeacherPS);
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(TeacherPS, sizeof(metrics), &metrics);
    // A size above the default passes too; 0.01 leaves room for rounding.
    for (const JournalEntry& entry : teacherTexts)
        EXPECT_GE(entry.fontSize, metrics.lEmHeight - 0.01) << entry.text;
}

INSTANTIATE_TEST_SUITE_P(LongQuestions, FitTest, ::testing::ValuesIn(FitCases),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// A question that fits is drawn exactly as the drawer draws it alone: the
// journal of the paint equals that of the drawer run with no measuring.
TEST_F(ProgramTest, AQuestionThatFitsIsDrawnAsItsDrawerDrawsIt)
{
    StudentProfile.IntAddMinA = 1000;
    StudentProfile.IntAddMaxA = 9999;
    StudentProfile.IntAddMinB = 1000;
    StudentProfile.IntAddMaxB = 9999;
    Ask(703, true);
    Paint();
    const std::string painted = journal.ToJsonLines();

    journal.Clear();
    pmtest::AttachJournal(MainPS, "main", &journal);
    pmtest::AttachJournal(TeacherPS, "teacher", &journal);
    // These steps have to follow the paint's own order, because the comparison covers each journal
    // entry and its position.
    WinQueryWindowRect(MainClient, &PaintRect);
    WinFillRect(MainPS, &PaintRect, CLR_WHITE);
    GpiSetColor(MainPS, CLR_BLACK);
    WinQueryWindowRect(TeacherClient, &TeacherRect);
    WinFillRect(TeacherPS, &TeacherRect, CLR_WHITE);
    // Raised after the fill, so that the fill keeps the true client rectangle, and before
    // UseLargeFont changes CharHeight: at a CharHeight of 20 the top rises by 80.
    PaintRect.yTop += 4 * CharHeight;
    UseLargeFont(MainPS);
    FindQuestionKind(703)->drawer(MainPS);
    UseDefaultFont(MainPS);
    pmtest::AttachJournal(MainPS, "main", nullptr);
    pmtest::AttachJournal(TeacherPS, "teacher", nullptr);

    // Two empty journals would compare equal and prove nothing.
    EXPECT_FALSE(Main("text").empty());
    EXPECT_EQ(painted, journal.ToJsonLines());
}

// The operands are pinned to 1000 and 10, so a difference between the two journals points at the
// scaling or the layout.
TEST_F(ProgramTest, AFittedQuestionKeepsItsQuestionAcrossRepaints)
{
    Power1000To10();
    SizeClient(800, 580);
    Ask(701, true);
    const std::string first = journal.ToJsonLines();
    Paint();
    EXPECT_EQ(first, journal.ToJsonLines());
}
