/*
 * Asks fixed questions about calendar and clock units, taken from two tables of facts, one per
 * level. A level's drawer picks a row index when NewQuestion is set and keeps it in its state
 * record; DrawFact then paints that row on each call. ExpectedFactAnswer turns the row into a
 * number with a unit or a choice among words, depending on whether the row offers words. Texts
 * stay in English in the tables and are looked up in the context "DateTime" only when used, so
 * comparisons between table entries work on the English.
 */
#include <cstring>
#include <initializer_list>

#include "engine/engine.h"
#include "questions/DrawerKit.h"
#include "questions/number/number.h"

// Only the row index is kept between paints; everything shown is read from the table again.
DateTimeLevel1Record DateTimeLevel1State;
DateTimeLevel2Record DateTimeLevel2State;

namespace {

// Where the answer is a word, the child chooses it from words of its own
// sort; the teacher line is one of them.
constexpr PCSZ MonthNames[] = {NLS_TEXT("DateTime", "January"),
                               NLS_TEXT("DateTime", "February"),
                               NLS_TEXT("DateTime", "March"),
                               NLS_TEXT("DateTime", "April"),
                               NLS_TEXT("DateTime", "May"),
                               NLS_TEXT("DateTime", "June"),
                               NLS_TEXT("DateTime", "July"),
                               NLS_TEXT("DateTime", "August"),
                               NLS_TEXT("DateTime", "September"),
                               NLS_TEXT("DateTime", "October"),
                               NLS_TEXT("DateTime", "November"),
                               NLS_TEXT("DateTime", "December"),
                               nullptr};
// The numbers carry no NLS_TEXT mark because they are offered as they stand. The last word must be
// spelled exactly as the teacher text of the row that uses this list, and the nullptr ends the
// count.
constexpr PCSZ DaysInAMonth[] = {"28", "29", "30", "31", NLS_TEXT("DateTime", "Trick Question"), nullptr};

// One question with its answer in two forms, one to be matched and one to be read. The words field
// decides the sort of answer: nullptr means a number with a unit, anything else a choice.
struct DateTimeFact {
    PCSZ question;
    // For a number this is the bare figure, such as "3600", with the unit kept apart. For a word
    // it must equal one entry of words.
    PCSZ teacher;
    // Shown in red and never compared, so it may differ from the teacher text: "365 days" against
    // "365", or "Trick Question!" against "Trick Question".
    PCSZ answer;
    PCSZ explanation1;  // nullptr where the fact has no explanation
    PCSZ explanation2;
    // Held as English texts and looked up when the answer is built; rows with a word answer use
    // NoUnit.
    AnswerUnit unit;    // of a number answer
    const PCSZ* words;  // a word answer: the words offered, ending in nullptr; else nullptr
};

// A year of 52 weeks and a decade of 520 are the school approximations the
// questions intend.
constexpr DateTimeFact Level1Facts[] = {
    {NLS_TEXT("DateTime", "How many days are in a year?"),
     "365",
     NLS_TEXT("DateTime", "365 days"),
     nullptr,
     nullptr,
     {"", NLS_TEXT("DateTime", "day"), 1, NLS_TEXT("DateTime", "days")},
     nullptr},
    {NLS_TEXT("DateTime", "How many days are in a leap year?"),
     "366",
     NLS_TEXT("DateTime", "366 days"),
     nullptr,
     nullptr,
     {"", NLS_TEXT("DateTime", "day"), 1, NLS_TEXT("DateTime", "days")},
     nullptr},
    {NLS_TEXT("DateTime", "How many seconds are in a minute?"),
     "60",
     NLS_TEXT("DateTime", "60 seconds"),
     nullptr,
     nullptr,
     {"", NLS_TEXT("DateTime", "second"), 1, NLS_TEXT("DateTime", "seconds")},
     nullptr},
    {NLS_TEXT("DateTime", "How many minutes are in an hour?"),
     "60",
     NLS_TEXT("DateTime", "60 minutes"),
     nullptr,
     nullptr,
     {"", NLS_TEXT("DateTime", "minute"), 1, NLS_TEXT("DateTime", "minutes")},
     nullptr},
    {NLS_TEXT("DateTime", "What month gains an extra day in a leap year?"), NLS_TEXT("DateTime", "February"),
     NLS_TEXT("DateTime", "February"), NLS_TEXT("DateTime", "February normally has 28 days."),
     NLS_TEXT("DateTime", "In a leap year it has 29 days."), NoUnit, MonthNames},
    {NLS_TEXT("DateTime", "How many days are in a week?"),
     "7",
     NLS_TEXT("DateTime", "7 days"),
     nullptr,
     nullptr,
     {"", NLS_TEXT("DateTime", "day"), 1, NLS_TEXT("DateTime", "days")},
     nullptr},
    {NLS_TEXT("DateTime", "How many months are in a year?"),
     "12",
     NLS_TEXT("DateTime", "12 months"),
     nullptr,
     nullptr,
     {"", NLS_TEXT("DateTime", "month"), 1, NLS_TEXT("DateTime", "months")},
     nullptr},
    {NLS_TEXT("DateTime", "How many years are in a decade?"),
     "10",
     NLS_TEXT("DateTime", "10 years"),
     nullptr,
     nullptr,
     {"", NLS_TEXT("DateTime", "year"), 1, NLS_TEXT("DateTime", "years")},
     nullptr},
    {NLS_TEXT("DateTime", "How many years are in a century?"),
     "100",
     NLS_TEXT("DateTime", "100 years"),
     nullptr,
     nullptr,
     {"", NLS_TEXT("DateTime", "year"), 1, NLS_TEXT("DateTime", "years")},
     nullptr},
    {NLS_TEXT("DateTime", "How many weeks are in a year?"),
     "52",
     NLS_TEXT("DateTime", "52 weeks"),
     nullptr,
     nullptr,
     {"", NLS_TEXT("DateTime", "week"), 1, NLS_TEXT("DateTime", "weeks")},
     nullptr},
    {NLS_TEXT("DateTime", "How many days are in a month?"), NLS_TEXT("DateTime", "Trick Question"),
     NLS_TEXT("DateTime", "Trick Question!"), NLS_TEXT("DateTime", "Different months have different numbers of days."),
     NLS_TEXT("DateTime", "You would need to know a particular month."), NoUnit, DaysInAMonth},
};

// Each row here has a number answer, and its two explanation lines give the two factors and then
// their product, as 60 x 24 for 1440. If a figure changes, its texts must change with it.
constexpr DateTimeFact Level2Facts[] = {
    {NLS_TEXT("DateTime", "How many seconds are in an hour?"),
     "3600",
     NLS_TEXT("DateTime", "3600 seconds"),
     NLS_TEXT("DateTime", "There are 60 seconds in a minute and 60 minutes in an hour."),
     NLS_TEXT("DateTime", "Therefore 60 x 60 gives the answer."),
     {"", NLS_TEXT("DateTime", "second"), 1, NLS_TEXT("DateTime", "seconds")},
     nullptr},
    {NLS_TEXT("DateTime", "About how many weeks are in a decade?"),
     "520",
     NLS_TEXT("DateTime", "520 weeks"),
     NLS_TEXT("DateTime", "There are 52 weeks in a year and 10 years in a decade."),
     NLS_TEXT("DateTime", "Therefore 52 x 10 gives the answer."),
     {"", NLS_TEXT("DateTime", "week"), 1, NLS_TEXT("DateTime", "weeks")},
     nullptr},
    {NLS_TEXT("DateTime", "How many minutes are in a day?"),
     "1440",
     NLS_TEXT("DateTime", "1440 minutes"),
     NLS_TEXT("DateTime", "There are 60 minutes in an hour and 24 hours in a day."),
     NLS_TEXT("DateTime", "Therefore 60 x 24 gives the answer."),
     {"", NLS_TEXT("DateTime", "minute"), 1, NLS_TEXT("DateTime", "minutes")},
     nullptr},
    {NLS_TEXT("DateTime", "How many months are in a century?"),
     "1200",
     NLS_TEXT("DateTime", "1200 months"),
     NLS_TEXT("DateTime", "There are 12 months in a year and 100 years in a century."),
     NLS_TEXT("DateTime", "Therefore 12 x 100 gives the answer."),
     {"", NLS_TEXT("DateTime", "month"), 1, NLS_TEXT("DateTime", "months")},
     nullptr},
};

// Counted from the table, so an added row is drawn and accepted by the clamp with no other change.
constexpr LONG Level1Count = sizeof(Level1Facts) / sizeof(Level1Facts[0]);
constexpr LONG Level2Count = sizeof(Level2Facts) / sizeof(Level2Facts[0]);

// The teacher line as the child gives it: the number with its unit, or
// the word among the words offered.
ExpectedAnswerRecord ExpectedFactAnswer(const DateTimeFact& fact)
{
    // The number goes in as the table's text; only the unit needs a lookup.
    if (!fact.words)
        return WholeAnswer(fact.teacher, LookedUpUnit("DateTime", fact.unit));
    // One pass finds both the length of the list and the place of the right word. For February the
    // loop ends with count 12 and correct 1; for the trick question, with 5 and 4.
    int count = 0;
    int correct = 0;
    for (; fact.words[count]; count++) {
        // Both sides are the untranslated table texts, so the match does not depend on the
        // language in use. If nothing matched, correct would stay 0 and name the first word, hence
        // the need for identical spelling in the table.
        if (std::strcmp(fact.words[count], fact.teacher) == 0)
            correct = count;
    }
    return LookedUpChoiceAnswer("DateTime", fact.words, count, correct);
}

// An index a test left outside the table shows its nearest row.
void DrawFact(HPS hps, const DateTimeFact* facts, LONG count, LONG index)
{
    // For the four rows of level 2, an index of 9 becomes 3 and -1 becomes 0. The table must have
    // at least one row.
    const DateTimeFact& fact = facts[Clamp(index, 0, count - 1)];
    const LONG x = 100;
    // Presentation Manager counts y upwards from the bottom, so the question starts at half height
    // and each later line subtracts CharHeight to go below the one before.
    LONG y = PaintRect.yTop / 2;
    GpiSetColor(hps, CLR_BLACK);
    DrawTextAt(hps, x, y, WinNlsText("DateTime", fact.question));
    ShowTeacherLine(WinNlsText("DateTime", fact.teacher));
    // Set before the early return below, so the answer can be checked while it is hidden.
    ExpectedAnswer = ExpectedFactAnswer(fact);
    if (!ShowAnswer)
        return;
    GpiSetColor(hps, CLR_RED);
    y -= CharHeight;
    DrawTextAt(hps, x, y, WinNlsText("DateTime", fact.answer));
    GpiSetColor(hps, CLR_BLUE);
    for (PCSZ line : {fact.explanation1, fact.explanation2}) {
        // Skipped before y moves, so an absent line leaves no gap. Many level 1 rows have neither
        // line and end with the red answer.
        if (!line)
            continue;
        y -= CharHeight;
        DrawTextAt(hps, x, y, WinNlsText("DateTime", line));
    }
}

}  // namespace

LONG DrawDateTimeLevel1(HPS hps)
{
    if (NewQuestion) {
        // Both ends can be drawn, hence the - 1: the eleven rows give indexes 0 to 10. The same
        // row may come up twice running, as the last index is not excluded.
        DateTimeLevel1State.Level1Question = RandomInRange(0, Level1Count - 1);
        NewQuestion = 0;
    }
    // Runs on each paint, with the index just drawn or the one kept from before.
    DrawFact(hps, Level1Facts, Level1Count, DateTimeLevel1State.Level1Question);
    return 0;
}

LONG DrawDateTimeLevel2(HPS hps)
{
    if (NewQuestion) {
        // This level keeps an index of its own, so a draw here leaves the level 1 question as it
        // was. Both levels answer to the same NewQuestion flag, and whichever paints first clears
        // it.
        DateTimeLevel2State.Level2Question = RandomInRange(0, Level2Count - 1);
        NewQuestion = 0;
    }
    // The table and its count must be passed as a pair, because the clamp in DrawFact relies on
    // the count to stay inside the table.
    DrawFact(hps, Level2Facts, Level2Count, DateTimeLevel2State.Level2Question);
    return 0;
}
