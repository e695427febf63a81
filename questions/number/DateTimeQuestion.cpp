#include <cstring>
#include <initializer_list>

#include "engine/engine.h"
#include "questions/DrawerKit.h"
#include "questions/number/number.h"

DateTimeLevel1Record DateTimeLevel1State;
DateTimeLevel2Record DateTimeLevel2State;

namespace {

// Where the answer is a word, the child chooses it from words of its own
// sort; the teacher line is one of them.
constexpr PCSZ MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December",
                               nullptr};
constexpr PCSZ DaysInAMonth[] = {"28", "29", "30", "31", "Trick Question", nullptr};

struct DateTimeFact {
    PCSZ question;
    PCSZ teacher;
    PCSZ answer;
    PCSZ explanation1;  // nullptr where the fact has no explanation
    PCSZ explanation2;
    AnswerUnit unit;    // of a number answer, singular
    const PCSZ* words;  // a word answer: the words offered, ending in nullptr; else nullptr
};

// A year of 52 weeks and a decade of 520 are the school approximations the
// questions intend.
constexpr DateTimeFact Level1Facts[] = {
    {"How many days are in a year?", "365", "365 days", nullptr, nullptr, {"", "day", 1}, nullptr},
    {"How many days are in a leap year?", "366", "366 days", nullptr, nullptr, {"", "day", 1}, nullptr},
    {"How many seconds are in a minute?", "60", "60 seconds", nullptr, nullptr, {"", "second", 1}, nullptr},
    {"How many minutes are in an hour?", "60", "60 minutes", nullptr, nullptr, {"", "minute", 1}, nullptr},
    {"What month gains an extra day in a leap year?", "February", "February", "February normally has 28 days.",
     "In a leap year it has 29 days.", NoUnit, MonthNames},
    {"How many days are in a week?", "7", "7 days", nullptr, nullptr, {"", "day", 1}, nullptr},
    {"How many months are in a year?", "12", "12 months", nullptr, nullptr, {"", "month", 1}, nullptr},
    {"How many years are in a decade?", "10", "10 years", nullptr, nullptr, {"", "year", 1}, nullptr},
    {"How many years are in a century?", "100", "100 years", nullptr, nullptr, {"", "year", 1}, nullptr},
    {"How many weeks are in a year?", "52", "52 weeks", nullptr, nullptr, {"", "week", 1}, nullptr},
    {"How many days are in a month?", "Trick Question", "Trick Question!",
     "Different months have different numbers of days.", "You would need to know a particular month.", NoUnit,
     DaysInAMonth},
};

constexpr DateTimeFact Level2Facts[] = {
    {"How many seconds are in an hour?", "3600", "3600 seconds",
     "There are 60 seconds in a minute and 60 minutes in an hour.", "Therefore 60 x 60 gives the answer.",
     {"", "second", 1}, nullptr},
    {"About how many weeks are in a decade?", "520", "520 weeks", "There are 52 weeks in a year and 10 years in a decade.",
     "Therefore 52 x 10 gives the answer.", {"", "week", 1}, nullptr},
    {"How many minutes are in a day?", "1440", "1440 minutes",
     "There are 60 minutes in an hour and 24 hours in a day.", "Therefore 60 x 24 gives the answer.",
     {"", "minute", 1}, nullptr},
    {"How many months are in a century?", "1200", "1200 months",
     "There are 12 months in a year and 100 years in a century.", "Therefore 12 x 100 gives the answer.",
     {"", "month", 1}, nullptr},
};

constexpr LONG Level1Count = sizeof(Level1Facts) / sizeof(Level1Facts[0]);
constexpr LONG Level2Count = sizeof(Level2Facts) / sizeof(Level2Facts[0]);

// The teacher line as the child gives it: the number with its unit, or
// the word among the words offered.
ExpectedAnswerRecord ExpectedFactAnswer(const DateTimeFact& fact)
{
    if (!fact.words)
        return WholeAnswer(fact.teacher, fact.unit);
    int count = 0;
    int correct = 0;
    for (; fact.words[count]; count++) {
        if (std::strcmp(fact.words[count], fact.teacher) == 0)
            correct = count;
    }
    return ChoiceAnswer(fact.words, count, correct);
}

// An index a test left outside the table shows its nearest row.
void DrawFact(HPS hps, const DateTimeFact* facts, LONG count, LONG index)
{
    const DateTimeFact& fact = facts[Clamp(index, 0, count - 1)];
    const LONG x = 100;
    LONG y = PaintRect.yTop / 2;
    GpiSetColor(hps, CLR_BLACK);
    DrawTextAt(hps, x, y, fact.question);
    ShowTeacherLine(fact.teacher);
    ExpectedAnswer = ExpectedFactAnswer(fact);
    if (!ShowAnswer)
        return;
    GpiSetColor(hps, CLR_RED);
    y -= CharHeight;
    DrawTextAt(hps, x, y, fact.answer);
    GpiSetColor(hps, CLR_BLUE);
    for (PCSZ line : {fact.explanation1, fact.explanation2}) {
        if (!line)
            continue;
        y -= CharHeight;
        DrawTextAt(hps, x, y, line);
    }
}

}  // namespace

LONG DrawDateTimeLevel1(HPS hps)
{
    if (NewQuestion) {
        DateTimeLevel1State.Level1Question = RandomInRange(0, Level1Count - 1);
        NewQuestion = 0;
    }
    DrawFact(hps, Level1Facts, Level1Count, DateTimeLevel1State.Level1Question);
    return 0;
}

LONG DrawDateTimeLevel2(HPS hps)
{
    if (NewQuestion) {
        DateTimeLevel2State.Level2Question = RandomInRange(0, Level2Count - 1);
        NewQuestion = 0;
    }
    DrawFact(hps, Level2Facts, Level2Count, DateTimeLevel2State.Level2Question);
    return 0;
}
