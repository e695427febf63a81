/*
 * Checks what a paint draws by reading a journal of drawing calls, whose entries carry the
 * presentation space, the operation, the colour, the text and its points. A typical test asks a
 * kind with Ask, may send command 26 to show the answer and paint again, then filters the journal
 * by window, operation and colour. The tests at the end call the teacher window's text routines
 * directly and attach the journal to TeacherPS by hand around that one call. Program globals such
 * as CurrentKind, CharHeight and PaintRect carry over from one paint to the next, so the order of
 * resizes and paints inside a test matters.
 */
#include <gtest/gtest.h>

#include "support/ProgramFixture.h"

namespace {

// Drawing other than the white blanking of both windows.
std::vector<JournalEntry> Marks(const pmtest::Journal& journal)
{
    std::vector<JournalEntry> marks;
    for (const JournalEntry& entry : journal.entries) {
        // Both conditions must hold before an entry is dropped: a fillrect in another colour, or
        // white drawing by another operation, still counts as a mark.
        if (!(entry.op == "fillrect" && entry.color == "CLR_WHITE"))
            marks.push_back(entry);
    }
    return marks;
}

// The metrics describe the font selected in the presentation space, so the default font is
// selected first; it stays selected in MainPS afterwards.
LONG DefaultFontHeight()
{
    FONTMETRICS metrics = {};
    UseDefaultFont(MainPS);
    GpiQueryFontMetrics(MainPS, sizeof(metrics), &metrics);
    return metrics.lMaxBaselineExt;
}

}  // namespace

TEST_F(ProgramTest, PaintBlanksBothWindowsFirst)
{
    Ask(703, false);
    // Fatal, because the reads of entries 0 and 1 below would run past the end of a shorter
    // journal.
    ASSERT_GE(journal.entries.size(), 2u);
    const JournalEntry& first = journal.entries[0];
    EXPECT_EQ(first.ps, "main");
    EXPECT_EQ(first.op, "fillrect");
    EXPECT_EQ(first.color, "CLR_WHITE");
    const JournalEntry& second = journal.entries[1];
    EXPECT_EQ(second.ps, "teacher");
    EXPECT_EQ(second.op, "fillrect");
    EXPECT_EQ(second.color, "CLR_WHITE");
    RECTL teacher = {};
    WinQueryWindowRect(TeacherClient, &teacher);
    // A window rectangle starts at 0,0, so xRight and yTop are the client's width and height, and
    // the paint must have left the same in TeacherRect.
    EXPECT_EQ(TeacherRect.xRight, teacher.xRight);
    EXPECT_EQ(TeacherRect.yTop, teacher.yTop);
}

// The question area says that no kind is switched on; the teacher window
// stays white.
TEST_F(ProgramTest, NoKindEnabledSaysSoAndLeavesTheTeacherWindowWhite)
{
    Ask(0, false);
    EXPECT_EQ(CurrentKind, 0);
    const std::vector<JournalEntry> marks = Marks(journal);
    // Comparing the whole list fixes the number and the order of the texts as well as their words.
    EXPECT_EQ(TextsOf(marks),
              (std::vector<std::string>{"No kinds of question are switched on.", "Choose some under Profile."}));
    for (const JournalEntry& mark : marks)
        EXPECT_EQ(mark.ps, "main");
    // Marks has dropped the white fills, so the full journal is searched; otherwise a teacher
    // window that was never painted would pass too.
    EXPECT_FALSE(Select(journal, "teacher", "fillrect", "CLR_WHITE").empty());
}

TEST_F(ProgramTest, AnswerBeforeAnyQuestionPaintsAnEmptyArea)
{
    // This test asks nothing first, so the answer command arrives without a question to belong to.
    Command(26);
    Paint();
    EXPECT_TRUE(Marks(journal).empty());
}

TEST_F(ProgramTest, ANumberThatIsNoKindDrawsNothing)
{
    for (SHORT kind : {SHORT(999), SHORT(502), SHORT(-1)}) {
        // The globals are set directly, past the selection, and ShowAnswer is on so that neither
        // the question nor the answer may draw for such a number.
        CurrentKind = kind;
        NewQuestion = 1;
        ShowAnswer = 1;
        Paint();
        EXPECT_TRUE(Marks(journal).empty()) << kind;
    }
}

// ProgramTest already brings gtest's Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class EveryKind : public ProgramTest, public ::testing::WithParamInterface<SHORT> {};

// Every kind of the table asks something, tells the teacher, and shows more
// once "Answer" is pressed: red texts, or (in the comparisons, percents and
// conversions) the answer in place of the question's "?".
TEST_P(EveryKind, DrawsAQuestionATeacherLineAndAnAnswer)
{
    Ask(GetParam(), false);
    // Kept as a copy, to be compared with the texts of the later paint.
    const std::vector<std::string> question = TextsOf(Main("text"));
    EXPECT_FALSE(question.empty());
    EXPECT_TRUE(Main("text", "CLR_RED").empty());
    EXPECT_FALSE(Teacher("text").empty());

    Command(26);
    Paint();
    // The full lists are compared because a check for red text would fail the kinds that only
    // replace the "?".
    EXPECT_NE(TextsOf(Main("text")), question);
    EXPECT_FALSE(Teacher("text").empty());
}

// Reads the kinds from the table itself, so a row added there is tested without a change here.
std::vector<SHORT> AllKinds()
{
    std::vector<SHORT> kinds;
    for (const QuestionKind& entry : QuestionKinds)
        kinds.push_back(entry.kind);
    return kinds;
}

// The suffix gives names such as Kind703. Test names must be unique, so a kind listed twice in the
// table would clash here.
INSTANTIATE_TEST_SUITE_P(Table, EveryKind, ::testing::ValuesIn(AllKinds()),
                         [](const auto& info) { return "Kind" + std::to_string(info.param); });

TEST_F(ProgramTest, NextQuestionAfterAnswerHidesTheAnswer)
{
    Ask(703, true);
    // Red text must be there first, or its absence after command 1 would prove nothing.
    EXPECT_FALSE(Main("text", "CLR_RED").empty());
    Command(1);
    Paint();
    EXPECT_TRUE(Main("text", "CLR_RED").empty());
    EXPECT_FALSE(Main("text", "CLR_BLACK").empty());
}

TEST_F(ProgramTest, TheTeacherWindowShowsTheAnswerWithoutAnswerPressed)
{
    Ask(703, false);
    const std::vector<JournalEntry> teacher = Teacher("text");
    // Exactly one text is expected, and the check guards the read of element 0.
    ASSERT_EQ(teacher.size(), 1u);
    EXPECT_EQ(teacher[0].text, std::to_string(AnswerValue.whole));
}

TEST_F(ProgramTest, ThePaintEndsWithTheDefaultFontMetrics)
{
    const LONG m = DefaultFontHeight();
    // Kind 703 draws in the large font, so CharHeight can equal m afterwards only if the paint
    // goes back to the default font's metrics.
    Ask(703, false);
    EXPECT_EQ(CharHeight, m);
}

TEST_F(ProgramTest, TheFirstPaintAfterAResizeRaisesTheTopByTheLayoutValue)
{
    SizeClient(700, 500);
    const LONG m = DefaultFontHeight();
    // The resize leaves the layout value M + M / 2; the paint then leaves M.
    SizeClient(720, 520, false);
    ASSERT_EQ(CharHeight, m + m / 2);
    Ask(703, false);
    // Copied now, because the second paint writes PaintRect again.
    const RECTL firstRect = PaintRect;
    const POINTL first = FigureCentre();
    Paint();
    const POINTL second = FigureCentre();

    // With m = 20 the layout value is 30: the first top is 520 + 120 = 640, the second 520 + 80 =
    // 600.
    EXPECT_EQ(firstRect.yTop, 520 + 4 * (m + m / 2));
    EXPECT_EQ(PaintRect.yTop, 520 + 4 * m);
    EXPECT_EQ(first.x, 720 / 2);
    // The centre moves by half of what the top moves: with m = 20, 40 down at the top gives 20
    // here. The brackets matter for an odd m: 21 gives 2 * 10 = 20, not 21.
    EXPECT_EQ(first.y - second.y, 2 * (m / 2));
}

TEST_F(ProgramTest, ShowTeacherLineCentresOneLineInTheTeacherWindow)
{
    // The paint brings TeacherRect up to date for the margins below; clearing the journal then
    // leaves only what the direct call draws.
    Paint();
    journal.Clear();
    pmtest::AttachJournal(TeacherPS, "teacher", &journal);
    ShowTeacherLine("42");
    pmtest::AttachJournal(TeacherPS, "teacher", nullptr);
    const std::vector<JournalEntry> texts = Teacher("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "42");
    // The two points are the ends of the text's baseline, so these are the free margins on either
    // side. They may differ by one, as an odd remainder of 81 splits into 40 and 41.
    const LONG left = texts[0].points[0].x - TeacherRect.xLeft;
    const LONG right = TeacherRect.xRight - texts[0].points[1].x;
    EXPECT_NEAR(left, right, 1);
}

TEST_F(ProgramTest, ShowWrappedTextWritesWholeWordsDownFromTheTop)
{
    Paint();
    journal.Clear();
    pmtest::AttachJournal(TeacherPS, "teacher", &journal);
    ShowWrappedText(TeacherPS, "one two three four five six seven eight nine ten");
    pmtest::AttachJournal(TeacherPS, "teacher", nullptr);

    ASSERT_FALSE(journal.entries.empty());
    EXPECT_EQ(journal.entries[0].op, "fillrect");
    EXPECT_EQ(journal.entries[0].color, "CLR_WHITE");
    const std::vector<JournalEntry> lines = Teacher("text");
    // At least two lines are needed, or the loop would have no pair to compare.
    ASSERT_GE(lines.size(), 2u);
    std::string all;
    for (size_t i = 0; i < lines.size(); i++) {
        all += lines[i].text;
        if (i > 0) {
            // Presentation Manager's y axis points up, so a line further down has the smaller y.
            EXPECT_LT(lines[i].points[0].y, lines[i - 1].points[0].y);
        }
    }
    for (const char* word : {"one", "five", "ten"})
        EXPECT_NE(all.find(word), std::string::npos) << word;
}

TEST_F(ProgramTest, ShowWrappedTextStopsAtALineThatTakesNoCharacter)
{
    // A teacher window narrower than one character: no line takes any.
    RECTL frame = {};
    RECTL client = {};
    WinQueryWindowRect(TeacherFrame, &frame);
    WinQueryWindowRect(TeacherClient, &client);
    // The frame's width beyond its client. With a frame of 210 and a client of 200 it is 10, and a
    // frame of 12 then leaves a client of 2.
    const LONG border = (frame.xRight - frame.xLeft) - (client.xRight - client.xLeft);
    // SWP_SIZE alone makes the call ignore the position and the window order, so the zeros and
    // NULLHANDLE have no effect.
    WinSetWindowPos(TeacherFrame, NULLHANDLE, 0, 0, border + 2, frame.yTop - frame.yBottom, SWP_SIZE);
    WinQueryWindowRect(TeacherClient, &client);
    // Confirms that the narrow size was really taken, since the test means nothing in a wider
    // window.
    ASSERT_LE(client.xRight - client.xLeft, 2);

    journal.Clear();
    pmtest::AttachJournal(TeacherPS, "teacher", &journal);
    ShowWrappedText(TeacherPS, "ab cd ef");
    pmtest::AttachJournal(TeacherPS, "teacher", nullptr);
    EXPECT_TRUE(Teacher("text").empty());
    // The single entry is the clearing fill: the routine clears first, then gives up and returns
    // instead of trying the same characters for ever.
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(journal.entries[0].op, "fillrect");
}

TEST_F(ProgramTest, ShowWrappedTextOfAnEmptyTextOnlyClears)
{
    Paint();
    journal.Clear();
    pmtest::AttachJournal(TeacherPS, "teacher", &journal);
    ShowWrappedText(TeacherPS, "");
    pmtest::AttachJournal(TeacherPS, "teacher", nullptr);
    // One entry in all, so an empty text must not be written as a line of no characters either.
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(journal.entries[0].op, "fillrect");
}
