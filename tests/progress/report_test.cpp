// The figures of the progress report from a scripted history: one row per
// record, and the figures those records must give.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "progress/progress.h"

namespace {

// Sets only what the figures are counted from; the question and the tries stay empty.
HistoryRecord Record(const char* when, SHORT kind, HistoryOutcome outcome, LONG tenths)
{
    HistoryRecord r = {};
    std::snprintf(r.When, sizeof(r.When), "%s", when);
    r.Kind = kind;
    r.Tenths = tenths;
    r.Outcome = outcome;
    return r;
}

// Integer addition (703), subtraction (706), division (704), fraction
// addition (501) over two ISO weeks (51 and 52 of 2026).
const std::vector<HistoryRecord> Script = {
    Record("2026-12-14 09:00:00", 703, OutcomeFirstTry, 40),
    Record("2026-12-14 09:01:00", 703, OutcomeFirstTry, 60),
    Record("2026-12-14 09:02:00", 703, OutcomeRetry, 110),
    Record("2026-12-15 09:00:00", 706, OutcomeShown, 200),
    Record("2026-12-15 09:01:00", 706, OutcomeSkipped, 999),
    Record("2026-12-21 10:00:00", 704, OutcomeShown, 300),
    Record("2026-12-21 10:01:00", 704, OutcomeShown, 100),
    Record("2026-12-21 10:02:00", 704, OutcomeRetry, 200),
    Record("2026-12-22 10:00:00", 501, OutcomeFirstTry, 50),
    Record("2026-12-27 23:59:59", 501, OutcomeSkipped, 5),
};

// One expected row of the report. A kind other than 0 selects the figures of that kind; with 0 the
// topic text selects them.
struct Figures {
    const char* name;
    SHORT kind;  // 0: the topic named
    const char* topic;
    ProgressFigures expected;
    // Seconds per answered question: the tenths divided by 10 and by the questions that were not
    // skipped.
    double averageSeconds;
};

class ReportFiguresTest : public ::testing::TestWithParam<Figures> {};

// Returns a reference into the report, so the report must outlive it. "All" matches no topic name
// and so falls through to the totals at the end.
const ProgressFigures& FiguresOf(const ProgressReport& report, const Figures& row)
{
    if (row.kind != 0)
        return report.Kinds[KindNameIndex(row.kind)];
    for (int t = 0; t < ProgressTopicCount; t++) {
        if (std::string(ProgressTopics[t]) == row.topic)
            return report.Topics[t];
    }
    return report.All;
}

TEST_P(ReportFiguresTest, CountsAsATeacherWould)
{
    const ProgressReport report = MakeReport(Script);
    const Figures& row = GetParam();
    const ProgressFigures& f = FiguresOf(report, row);
    EXPECT_EQ(f.Questions, row.expected.Questions);
    EXPECT_EQ(f.FirstTry, row.expected.FirstTry);
    EXPECT_EQ(f.AfterRetry, row.expected.AfterRetry);
    EXPECT_EQ(f.Shown, row.expected.Shown);
    EXPECT_EQ(f.Skipped, row.expected.Skipped);
    EXPECT_EQ(f.AnsweredTenths, row.expected.AnsweredTenths);
    EXPECT_DOUBLE_EQ(AverageSeconds(f), row.averageSeconds);
}

// For the topic Integer the answered times are 40 + 60 + 110 + 200 + 300 + 100 + 200 = 1010
// tenths; the 999 of the skipped subtraction is left out. One of its 8 questions was skipped, so
// the average is 101 seconds over 7. A kind never asked must give 0.0 and not a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Script, ReportFiguresTest,
    ::testing::Values(
        Figures{"IntegerAddition", 703, "", {3, 2, 1, 0, 0, 210}, 7.0},
        Figures{"IntegerSubtractionSkippedTimeLeftOut", 706, "", {2, 0, 0, 1, 1, 200}, 20.0},
        Figures{"IntegerDivision", 704, "", {3, 0, 1, 2, 0, 600}, 20.0},
        Figures{"FractionAddition", 501, "", {2, 1, 0, 0, 1, 50}, 5.0},
        Figures{"KindNeverAsked", 705, "", {0, 0, 0, 0, 0, 0}, 0.0},
        Figures{"TopicInteger", 0, "Integer", {8, 2, 2, 3, 1, 1010}, 1010.0 / 10 / 7},
        Figures{"TopicFraction", 0, "Fraction", {2, 1, 0, 0, 1, 50}, 5.0},
        Figures{"Everything", 0, "All", {10, 3, 2, 3, 2, 1060}, 1060.0 / 10 / 8}),
    [](const ::testing::TestParamInfo<Figures>& info) { return std::string(info.param.name); });

// The records of 14 and 15 December fall in week 51, the other five in week 52. Skipped questions
// count among the questions of a week, so they lower its share. The last record lies in the last
// second of Sunday, still inside week 52.
TEST(ReportTest, WeeksShowTheShareRightAtTheFirstTry)
{
    const ProgressReport report = MakeReport(Script);
    ASSERT_EQ(report.Weeks.size(), 2u);
    EXPECT_EQ(report.Weeks[0].Year, 2026);
    EXPECT_EQ(report.Weeks[0].Week, 51);
    EXPECT_EQ(report.Weeks[0].Questions, 5);
    EXPECT_EQ(report.Weeks[0].FirstTry, 2);
    EXPECT_EQ(report.Weeks[1].Week, 52);
    EXPECT_EQ(report.Weeks[1].Questions, 5);
    EXPECT_EQ(report.Weeks[1].FirstTry, 1);
}

// The records come newest first and must be sorted by year before week: the June week of 2025 has
// a higher number than week 2 of 2026 but stands ahead of it.
TEST(ReportTest, WeeksComeInOrderWhateverTheOrderOfTheRecords)
{
    const ProgressReport report = MakeReport({Record("2026-12-21 10:00:00", 703, OutcomeFirstTry, 1),
                                              Record("2026-01-05 10:00:00", 703, OutcomeFirstTry, 1),
                                              Record("2025-06-01 10:00:00", 703, OutcomeFirstTry, 1)});
    ASSERT_EQ(report.Weeks.size(), 3u);
    EXPECT_EQ(report.Weeks[0].Year, 2025);
    EXPECT_EQ(report.Weeks[1].Week, 2);
    EXPECT_EQ(report.Weeks[2].Week, 52);
}

// The expected year is the one the ISO week belongs to, which near New Year can differ from the
// year in the date.
struct Week {
    const char* date;
    LONG year;
    LONG week;
};

class IsoWeekTest : public ::testing::TestWithParam<Week> {};

TEST_P(IsoWeekTest, Week)
{
    LONG year = 0, week = 0;
    ASSERT_TRUE(WeekOf(GetParam().date, &year, &week));
    EXPECT_EQ(year, GetParam().year);
    EXPECT_EQ(week, GetParam().week);
}

// An ISO week belongs to the year that holds its Thursday. For Friday 2027-01-01 that Thursday is
// 2026-12-31, hence week 53 of 2026; for Monday 2024-12-30 it is 2025-01-02, hence week 1 of 2025.
INSTANTIATE_TEST_SUITE_P(Dates, IsoWeekTest,
                         ::testing::Values(Week{"2026-01-01 00:00:00", 2026, 1},   // a Thursday
                                           Week{"2027-01-01 00:00:00", 2026, 53},  // a Friday: the week of 2026
                                           Week{"2024-12-30 00:00:00", 2025, 1},   // a Monday of week 1 of 2025
                                           Week{"2021-01-03 00:00:00", 2020, 53},  // a Sunday
                                           Week{"2024-02-29 12:00:00", 2024, 9},   // a leap day
                                           Week{"2026-12-21 17:15:52", 2026, 52}));

// 29 February is refused here because 2025 is no leap year, while the table above takes the same
// day of 2024. Month 0, month 13 and year 0 are refused as well as letters.
TEST(IsoWeekTest, DatesThatAreNoneAreRefused)
{
    LONG year = 0, week = 0;
    for (const char* date : {"2025-02-29 00:00:00", "2026-13-01 00:00:00", "2026-00-10 00:00:00", "0000-01-01 00:00:00",
                             "2026-04-31 00:00:00", "abcd-01-01 00:00:00"})
        EXPECT_FALSE(WeekOf(date, &year, &week)) << date;
}

// Whatever was not right at the first try counts as missed, so a retry and a skipped question
// weigh the same as a shown answer.
TEST(MostMissedTest, MostMissesFirstThenTheLargerShare)
{
    const ProgressReport report = MakeReport(Script);
    SHORT kinds[MostMissedShown] = {};
    const int count = MostMissedKinds(report, kinds, MostMissedShown);
    // Division missed 3 of 3, subtraction 2 of 2, addition 1 of 3 and
    // fraction addition 1 of 2: the share decides between the last two.
    ASSERT_EQ(count, 4);
    EXPECT_EQ(kinds[0], 704);
    EXPECT_EQ(kinds[1], 706);
    EXPECT_EQ(kinds[2], 501);
    EXPECT_EQ(kinds[3], 703);
}

// Each kind is asked once and only those at odd places in KindNames are missed, so a kind at an
// even place in the result would be one never missed.
TEST(MostMissedTest, AtMostTheNumberAskedAndNoKindNeverMissed)
{
    std::vector<HistoryRecord> records;
    for (int i = 0; i < KindNameCount; i++)
        records.push_back(Record("2026-12-21 10:00:00", KindNames[i].Kind, i % 2 ? OutcomeShown : OutcomeFirstTry, 1));
    const ProgressReport report = MakeReport(records);
    SHORT kinds[MostMissedShown] = {};
    // A full count also means that no zero from the initial array is left for the loop below to
    // look up.
    ASSERT_EQ(MostMissedKinds(report, kinds, MostMissedShown), MostMissedShown);
    for (SHORT kind : kinds)
        EXPECT_EQ(KindNameIndex(kind) % 2, 1) << kind;
    EXPECT_EQ(MostMissedKinds(MakeReport({}), kinds, MostMissedShown), 0);
}

TEST(KindNamesTest, EveryKindOnceWithATopic)
{
    for (int i = 0; i < KindNameCount; i++) {
        // A kind listed twice would fail here, since one lookup can't give back two places.
        // FiguresOf relies on the same index to reach report.Kinds.
        EXPECT_EQ(KindNameIndex(KindNames[i].Kind), i) << KindNames[i].Kind;
        EXPECT_LT(KindNames[i].Topic, ProgressTopicCount);
    }
}

}  // namespace
