/*
 * Checks the fixed date and time facts asked at two levels, kinds 301 and 302. The table test
 * keeps a chosen row number in the state, paints without and with the answer, and compares texts
 * and line positions. The second test lets Ask choose the rows, to see that every row can turn up
 * and that a level 1 repaint does not change the question.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "questions/number/number.h"
#include "questions/number/number_topic_fixture.h"

namespace {

// The teacher text is often the bare value where the answer adds its unit, such as 365 against 365
// days. An empty explanation means that no blue text may appear.
struct DateTimeCase {
    const char* name;
    SHORT kind;
    LONG index;
    const char* question;
    const char* teacher;
    const char* answer;
    Texts explanation;
};

const DateTimeCase DateTimeCases[] = {
    {"DaysInAYear", 301, 0, "How many days are in a year?", "365", "365 days", {}},
    {"DaysInALeapYear", 301, 1, "How many days are in a leap year?", "366", "366 days", {}},
    {"SecondsInAMinute", 301, 2, "How many seconds are in a minute?", "60", "60 seconds", {}},
    {"MinutesInAnHour", 301, 3, "How many minutes are in an hour?", "60", "60 minutes", {}},
    {"LeapMonth", 301, 4, "What month gains an extra day in a leap year?", "February", "February",
     {"February normally has 28 days.", "In a leap year it has 29 days."}},
    {"DaysInAWeek", 301, 5, "How many days are in a week?", "7", "7 days", {}},
    {"MonthsInAYear", 301, 6, "How many months are in a year?", "12", "12 months", {}},
    {"YearsInADecade", 301, 7, "How many years are in a decade?", "10", "10 years", {}},
    {"YearsInACentury", 301, 8, "How many years are in a century?", "100", "100 years", {}},
    {"WeeksInAYear", 301, 9, "How many weeks are in a year?", "52", "52 weeks", {}},
    {"TrickQuestionHasItsMarkOnlyInRed", 301, 10, "How many days are in a month?", "Trick Question",
     "Trick Question!",
     {"Different months have different numbers of days.", "You would need to know a particular month."}},
    {"SecondsInAnHour", 302, 0, "How many seconds are in an hour?", "3600", "3600 seconds",
     {"There are 60 seconds in a minute and 60 minutes in an hour.", "Therefore 60 x 60 gives the answer."}},
    {"WeeksInADecade", 302, 1, "About how many weeks are in a decade?", "520", "520 weeks",
     {"There are 52 weeks in a year and 10 years in a decade.", "Therefore 52 x 10 gives the answer."}},
    {"MinutesInADay", 302, 2, "How many minutes are in a day?", "1440", "1440 minutes",
     {"There are 60 minutes in an hour and 24 hours in a day.", "Therefore 60 x 24 gives the answer."}},
    {"MonthsInACentury", 302, 3, "How many months are in a century?", "1200", "1200 months",
     {"There are 12 months in a year and 100 years in a century.", "Therefore 12 x 100 gives the answer."}},
};

class DateTimeTest : public NumberTopicTest, public testing::WithParamInterface<DateTimeCase> {
protected:
    // The two levels have separate records, so the row number must go into the one that belongs to
    // the kind painted next. Row 3 means minutes in an hour for 301 and months in a century for
    // 302.
    void Keep(const DateTimeCase& c)
    {
        if (c.kind == 301)
            DateTimeLevel1State.Level1Question = c.index;
        else
            DateTimeLevel2State.Level2Question = c.index;
    }
};

TEST_P(DateTimeTest, AsksTheFactAndAnswersItLineByLine)
{
    const DateTimeCase& c = GetParam();
    Keep(c);
    PaintKept(c.kind, false);
    EXPECT_EQ(TextsIn("CLR_BLACK"), Texts{c.question});
    EXPECT_TRUE(TextsIn("CLR_RED").empty());
    EXPECT_TRUE(TextsIn("CLR_BLUE").empty());
    EXPECT_EQ(TeacherTexts(), Texts{c.teacher});

    PaintKept(c.kind, true);
    EXPECT_EQ(TextsIn("CLR_BLACK"), Texts{c.question});
    EXPECT_EQ(TextsIn("CLR_RED"), Texts{c.answer});
    EXPECT_EQ(TextsIn("CLR_BLUE"), c.explanation);
    EXPECT_EQ(TeacherTexts(), Texts{c.teacher});

    const LONG ch = DefaultMetrics().ch;
    const std::vector<JournalEntry> lines = Main("text");
    // The main window holds the question, the answer and the explanation: 4 lines for the leap
    // month row, 2 for a row without explanation.
    ASSERT_EQ(lines.size(), 2 + c.explanation.size());
    // Lines go down by one character height from half the window's height. The cast keeps the
    // product signed, since size_t would make the subtraction unsigned.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(StartsAt(lines[i], 100, PaintRect.yTop / 2 - static_cast<LONG>(i) * ch));
}

INSTANTIATE_TEST_SUITE_P(Cases, DateTimeTest, testing::ValuesIn(DateTimeCases),
                         [](const testing::TestParamInfo<DateTimeCase>& info) { return std::string(info.param.name); });

class DateTimeQuestionTest : public NumberTopicTest {};

TEST_F(DateTimeQuestionTest, EveryRowComesUpAndRepaintsKeepTheQuestion)
{
    QuizzleSeed(3);
    // One flag for each row of a level. A new question needs a larger array here and a higher
    // upper bound below.
    bool seen1[11] = {};
    bool seen2[4] = {};
    for (int i = 0; i < 200; ++i) {
        Ask(301, false);
        const LONG level1 = DateTimeLevel1State.Level1Question;
        // These bounds are ASSERTs because the number indexes seen1 next; a value outside 0 to 10
        // must stop the test before that write.
        ASSERT_GE(level1, 0);
        ASSERT_LE(level1, 10);
        seen1[level1] = true;
        // Paint draws again without asking, so the state must still name the same row.
        const Texts question = TextsIn("CLR_BLACK");
        Paint();
        ASSERT_EQ(TextsIn("CLR_BLACK"), question);

        Ask(302, false);
        const LONG level2 = DateTimeLevel2State.Level2Question;
        ASSERT_GE(level2, 0);
        ASSERT_LE(level2, 3);
        seen2[level2] = true;
    }
    for (bool seen : seen1)
        EXPECT_TRUE(seen);
    for (bool seen : seen2)
        EXPECT_TRUE(seen);
}

}  // namespace
