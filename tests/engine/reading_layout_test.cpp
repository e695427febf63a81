#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "support/ProgramFixture.h"

namespace {

struct RoomCase {
    const char* name;
    LONG width;
    LONG height;
};

void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.name; }

const RoomCase RoomCases[] = {
    {"At400x300", 400, 300},
    {"At640x480", 640, 480},
    {"At800x580", 800, 580},
    {"At1024x768", 1024, 768},
};

// A few seeds per kind: enough to meet the items of the naming kinds and
// both kinds of figure, few enough for every run of the suite.
const uint32_t Seeds[] = {1, 2, 3};

// Text reaches about this far above and below its baseline, in ems.
constexpr double TextAscent = 0.95;
constexpr double TextDescent = 0.25;

RECTL PlaceOf(HWND window)
{
    SWP place = {};
    WinQueryWindowPos(window, &place);
    return {place.x, place.y, place.x + place.cx, place.y + place.cy};
}

// The box a journal entry covers on the screen: the points of a shape, the
// baseline of a text widened by its ascent and descent.
struct Extent {
    double left, bottom, right, top;
};

Extent ExtentOf(const JournalEntry& entry)
{
    Extent e = {1e9, 1e9, -1e9, -1e9};
    const auto take = [&e](double x, double y) {
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.bottom = std::min(e.bottom, y);
        e.top = std::max(e.top, y);
    };
    if (entry.op == "arc" || (entry.op == "fill" && entry.points.size() == 4)) {
        // The points of the circle the arc sweeps, one a degree.
        const double r = entry.points[1].x;
        const double sweep = entry.sweepAngle;
        for (int step = 0; step <= 360; step++) {
            const double degrees = entry.startAngle + sweep * step / 360.0;
            take(entry.points[0].x + r * std::cos(degrees * M_PI / 180), entry.points[0].y + r * std::sin(degrees * M_PI / 180));
        }
        return e;
    }
    if (entry.op != "text") {
        for (const POINTL& p : entry.points)
            take(p.x, p.y);
        return e;
    }
    // The baseline's two ends, moved up and down across a turned baseline.
    const double radians = entry.angle * M_PI / 180;
    const double ux = -std::sin(radians), uy = std::cos(radians);
    for (const POINTL& p : entry.points) {
        take(p.x + ux * TextAscent * entry.fontSize, p.y + uy * TextAscent * entry.fontSize);
        take(p.x - ux * TextDescent * entry.fontSize, p.y - uy * TextDescent * entry.fontSize);
    }
    return e;
}

bool Overlaps(const Extent& e, const RECTL& r)
{
    return e.left < r.xRight && r.xLeft < e.right && e.bottom < r.yTop && r.yBottom < e.top;
}

std::string Describe(const JournalEntry& entry)
{
    std::ostringstream out;
    out << entry.op << " " << entry.color << " '" << entry.text << "' at";
    for (const POINTL& p : entry.points)
        out << " " << p.x << "," << p.y;
    out << " size " << entry.fontSize;
    return out.str();
}

struct PlacedText {
    std::string text;
    POINTL start;
    double fontSize;
    // The same text in the same place and size; or, where the question line
    // is written again with its answer in place of the question, a part of
    // the line from the same start in the same size.
    bool KeptIn(const PlacedText& answered) const
    {
        if (start.x != answered.start.x || start.y != answered.start.y || std::fabs(fontSize - answered.fontSize) > 0.01)
            return false;
        const size_t mark = text.find('?');
        return text == answered.text ||
               (mark != std::string::npos && (answered.text.rfind(text.substr(0, mark), 0) == 0 ||
                                              text.rfind(answered.text, 0) == 0));
    }
};

std::vector<PlacedText> BlackTexts(const pmtest::Journal& journal)
{
    std::vector<PlacedText> texts;
    for (const JournalEntry& entry : Select(journal, "main", "text", "CLR_BLACK"))
        texts.push_back({entry.text, entry.points[0], entry.fontSize});
    return texts;
}

// What the main window drew stays inside it, below the buttons and clear of
// the teacher window.
void ExpectInsideTheRoom(const pmtest::Journal& journal, LONG width, const RECTL& buttons, const RECTL& teacher)
{
    for (const JournalEntry& entry : journal.entries) {
        if (entry.ps != "main" || entry.op == "fillrect" || entry.lineType == LINETYPE_INVISIBLE)
            continue;
        const Extent e = ExtentOf(entry);
        EXPECT_TRUE(e.left >= 0 && e.right <= width && e.bottom >= 0 && e.top <= buttons.yBottom)
            << Describe(entry) << " leaves the room";
        EXPECT_FALSE(Overlaps(e, teacher)) << Describe(entry) << " lies under the teacher window";
    }
}

class ReadingLayoutTest : public ProgramTest, public ::testing::WithParamInterface<RoomCase> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        LayoutForReading = 1;
        SizeClient(GetParam().width, GetParam().height);
    }
};

}  // namespace

// Every kind, laid out for reading: the black question keeps its place and
// size when the answer is shown, and what is drawn stays inside the window,
// below the buttons and clear of the teacher window.
TEST_P(ReadingLayoutTest, AnswerMovesNothingBlackAndNothingIsCovered)
{
    const RoomCase& c = GetParam();
    const RECTL teacher = PlaceOf(TeacherFrame);
    const RECTL buttons = PlaceOf(WinWindowFromID(MainClient, 1));
    for (const QuestionKind& kind : QuestionKinds) {
        for (uint32_t seed : Seeds) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind.kind << " seed " << seed);
            QuizzleSeed(seed);
            Ask(kind.kind, false);
            const std::vector<PlacedText> question = BlackTexts(journal);
            Command(26);
            Paint();
            const std::vector<PlacedText> answered = BlackTexts(journal);
            for (const PlacedText& text : question)
                EXPECT_TRUE(std::any_of(answered.begin(), answered.end(),
                                        [&](const PlacedText& a) { return text.KeptIn(a); }))
                    << "'" << text.text << "' at " << text.start.x << "," << text.start.y << " size " << text.fontSize
                    << " moved or changed size with the answer";

            ExpectInsideTheRoom(journal, c.width, buttons, teacher);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ReadingLayoutTest, ::testing::ValuesIn(RoomCases),
                         [](const ::testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.name); });

// The same in every language that ships: longer words must not push a text
// out of the window, under the teacher window or past the buttons. Two
// seeds per kind in the smaller window a school laptop gives, one size
// larger for German, whose words are the longest.
struct LanguageRoomCase {
    const char* name;
    const char* language;
    LONG width;
    LONG height;
};

void PrintTo(const LanguageRoomCase& c, std::ostream* out) { *out << c.name; }

const LanguageRoomCase LanguageRoomCases[] = {
    {"GermanAt800x580", "de", 800, 580},
    {"FrenchAt800x580", "fr", 800, 580},
    {"SpanishAt800x580", "es", 800, 580},
    {"GermanAt1024x768", "de", 1024, 768},
};

class TranslatedLayoutTest : public ProgramTest, public ::testing::WithParamInterface<LanguageRoomCase> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(WinNlsSetLanguage(GetParam().language)) << GetParam().language << " is not installed";
        ASSERT_STRNE(WinNlsText("Answers", "Right!"), "Right!") << "the catalogue is not in use";
        LayoutForReading = 1;
        SizeClient(GetParam().width, GetParam().height);
    }
    void TearDown() override
    {
        WinNlsSetLanguage("en");
        ProgramTest::TearDown();
    }
};

TEST_P(TranslatedLayoutTest, NothingLeavesTheRoomOrLiesUnderTheTeacherWindow)
{
    const LanguageRoomCase& c = GetParam();
    const RECTL teacher = PlaceOf(TeacherFrame);
    const RECTL buttons = PlaceOf(WinWindowFromID(MainClient, 1));
    for (const QuestionKind& kind : QuestionKinds) {
        for (uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind.kind << " seed " << seed);
            QuizzleSeed(seed);
            Ask(kind.kind, true);
            ExpectInsideTheRoom(journal, c.width, buttons, teacher);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TranslatedLayoutTest, ::testing::ValuesIn(LanguageRoomCases),
                         [](const ::testing::TestParamInfo<LanguageRoomCase>& info) { return std::string(info.param.name); });

// At twice the desktop's text size the buttons and the answer line grow to
// hold their words; the question keeps clear of them as it does of the
// teacher window.
class LargeDesktopTextLayoutTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        layoutFont = QApplication::font();
        QFont large = layoutFont;
        large.setPointSizeF(18);
        QApplication::setFont(large);
        LayoutForReading = 1;
        Command(CmdAnswerBox);
        SizeClient(800, 580);
    }
    void TearDown() override
    {
        QApplication::setFont(layoutFont);
        ProgramTest::TearDown();
    }
    QFont layoutFont;
};

TEST_F(LargeDesktopTextLayoutTest, NothingLiesUnderTheTallerButtons)
{
    const RECTL buttons = PlaceOf(WinWindowFromID(MainClient, 1));
    ASSERT_GT(buttons.yTop - buttons.yBottom, 22) << "the buttons grew with the text";
    const RECTL teacher = PlaceOf(TeacherFrame);
    const RECTL answerLine = PlaceOf(AnswerLine);
    for (const QuestionKind& kind : QuestionKinds) {
        SCOPED_TRACE(::testing::Message() << "kind " << kind.kind);
        QuizzleSeed(1);
        Ask(kind.kind, true);
        ExpectInsideTheRoom(journal, 800, buttons, teacher);
        for (const JournalEntry& entry : Select(journal, "main", "text"))
            EXPECT_GE(ExtentOf(entry).bottom, answerLine.yTop) << Describe(entry) << " lies under the answer line";
    }
}

constexpr double ExponentShare = 0.7;

class LargeQuestionsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        LayoutForReading = 1;
        SizeClient(1024, 768);
    }

    // The smallest size of the question's and answer's text; an exponent,
    // drawn smaller on purpose, is no line of text.
    double SmallestText(SHORT kind, uint32_t seed)
    {
        QuizzleSeed(seed);
        Ask(kind, true);
        double largest = 0;
        for (const JournalEntry& entry : Main("text"))
            largest = std::max(largest, entry.fontSize);
        double smallest = largest;
        for (const JournalEntry& entry : Main("text")) {
            if (entry.fontSize >= ExponentShare * largest)
                smallest = std::min(smallest, entry.fontSize);
        }
        return smallest;
    }
};

// A child reads the default-font kinds from a metre away at 1024 x 768.
TEST_F(LargeQuestionsTest, DefaultFontKindsReachReadingSize)
{
    for (const QuestionKind& kind : QuestionKinds) {
        if (kind.font != DefaultFont)
            continue;
        for (uint32_t seed : Seeds) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind.kind << " seed " << seed);
            EXPECT_GE(SmallestText(kind.kind, seed), 24.0);
        }
    }
}

// With Large Questions off the question keeps its drawer's size where it
// fits, and a large window changes nothing of it.
TEST_F(LargeQuestionsTest, OffKeepsTheDrawersSize)
{
    LargeQuestions = 0;
    const double atLarge = SmallestText(203, 1);
    SizeClient(800, 580);
    EXPECT_DOUBLE_EQ(SmallestText(203, 1), atLarge);
    UseDefaultFont(MainPS);
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(MainPS, sizeof(metrics), &metrics);
    EXPECT_NEAR(atLarge, metrics.lEmHeight, 0.5);
}

// The big-font kinds grow, but not without bound: a short sum stays near
// its bold size in the largest window.
TEST_F(LargeQuestionsTest, LargeFontKindsGrowALittle)
{
    const double size = SmallestText(703, 1);
    EXPECT_GT(size, 48.0);
    EXPECT_LE(size, 64.0);
}

// The factor question that once ran under the teacher window and the
// buttons in a small window: laid out, it keeps clear of both.
TEST_F(ProgramTest, GreatestCommonFactorAt400x300KeepsClearOfTheTeacherAndTheButtons)
{
    LayoutForReading = 1;
    SizeClient(400, 300);
    QuizzleSeed(1);
    Ask(402, true);
    const RECTL teacher = PlaceOf(TeacherFrame);
    const RECTL buttons = PlaceOf(WinWindowFromID(MainClient, 1));
    ASSERT_FALSE(Main("text").empty());
    for (const JournalEntry& entry : journal.entries) {
        if (entry.ps != "main" || entry.op == "fillrect")
            continue;
        const Extent e = ExtentOf(entry);
        EXPECT_FALSE(Overlaps(e, teacher)) << Describe(entry);
        EXPECT_LE(e.top, buttons.yBottom) << Describe(entry);
        EXPECT_GE(e.left, 0) << Describe(entry);
        EXPECT_LE(e.right, 400) << Describe(entry);
    }
}

// The first paint after a resize starts from the window's layout value, a
// larger line step than every later paint; laid out for reading, the question
// it draws is where the answered one is drawn next.
TEST_F(ProgramTest, AnswerRightAfterAResizeMovesNothingBlack)
{
    LayoutForReading = 1;
    for (const SHORT kind : {SHORT(204), SHORT(603), SHORT(703)}) {
        SCOPED_TRACE(::testing::Message() << "kind " << kind);
        SizeClient(800, 580);
        SizeClient(1024, 768, false);
        QuizzleSeed(4);
        Ask(kind, false);
        const std::vector<PlacedText> question = BlackTexts(journal);
        ASSERT_FALSE(question.empty());
        Command(26);
        Paint();
        const std::vector<PlacedText> answered = BlackTexts(journal);
        for (const PlacedText& text : question)
            EXPECT_TRUE(std::any_of(answered.begin(), answered.end(), [&](const PlacedText& a) { return text.KeptIn(a); }))
                << "'" << text.text << "' moved";
    }
}
