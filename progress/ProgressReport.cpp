/*
 * Builds the progress report from history records. Each record is counted in the totals, in its
 * topic and in its kind, and then in the ISO week of its date; the average and the list of most
 * missed kinds are worked out from those counts later. The report must start zeroed, as MakeReport
 * does it, because AddToReport only adds.
 */
#include <algorithm>

#include "progress/progress.h"

namespace {

void Count(ProgressFigures& figures, const HistoryRecord& record)
{
    figures.Questions++;
    switch (record.Outcome) {
    case OutcomeFirstTry:
        figures.FirstTry++;
        break;
    case OutcomeRetry:
        figures.AfterRetry++;
        break;
    case OutcomeShown:
        figures.Shown++;
        break;
    case OutcomeSkipped:
        figures.Skipped++;
        // Returns before the time is added, so that AverageSeconds can leave skipped questions out
        // of both sum and divisor.
        return;
    }
    figures.AnsweredTenths += record.Tenths;
}

LONG Digits(const char* text, int count)
{
    LONG value = 0;
    for (int i = 0; i < count; i++) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // January and February count to the year before, which puts the leap day at the end of the
    // counted year.
    y -= m <= 2;
    // Rounds down for negative years too; division alone would round toward zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March: 1 March gives 0, and 1 April gives (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool LeapYear(LONG y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

LONG DaysInMonth(LONG y, LONG m)
{
    static constexpr LONG Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && LeapYear(y) ? 29 : Days[m - 1];
}

// Monday 1 ... Sunday 7; 1970-01-01 was a Thursday.
int64_t Weekday(int64_t days)
{
    // Day 0 gives 3, and so 4, Thursday. A remainder below zero, for days before 1970, is lifted
    // by 7.
    const int64_t w = (days + 3) % 7;
    return (w < 0 ? w + 7 : w) + 1;
}

LONG WeeksInYear(LONG year)
{
    // A year has 53 weeks when its 28 December falls in week 53.
    const int64_t dec28 = DaysFromCivil(year, 12, 28);
    const int64_t monday = dec28 - (Weekday(dec28) - 1);
    // 4 January lies in week 1 by the ISO rule, so its Monday starts the count.
    const int64_t jan4 = DaysFromCivil(year, 1, 4);
    const int64_t firstMonday = jan4 - (Weekday(jan4) - 1);
    return static_cast<LONG>((monday - firstMonday) / 7 + 1);
}

}  // namespace

double AverageSeconds(const ProgressFigures& figures)
{
    const LONG answered = figures.Questions - figures.Skipped;
    return answered > 0 ? static_cast<double>(figures.AnsweredTenths) / 10.0 / answered : 0.0;
}

BOOL WeekOf(const char* when, LONG* year, LONG* week)
{
    const LONG y = Digits(when, 4);
    const LONG m = when[4] == '-' ? Digits(when + 5, 2) : -1;
    const LONG d = m >= 0 && when[7] == '-' ? Digits(when + 8, 2) : -1;
    // The month is tested before DaysInMonth uses it as an index.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m))
        return FALSE;
    const int64_t days = DaysFromCivil(y, m, d);
    const int64_t ordinal = days - DaysFromCivil(y, 1, 1) + 1;
    // 1 January 2027 is a Friday: (1 - 5 + 10) / 7 = 0, so it belongs to the last week of 2026,
    // week 53.
    LONG w = static_cast<LONG>((ordinal - Weekday(days) + 10) / 7);
    LONG isoYear = y;
    if (w < 1) {
        isoYear = y - 1;
        w = WeeksInYear(isoYear);
    } else if (w > 52 && w > WeeksInYear(y)) {
        // 30 December 2024 gives week 53, but 2024 has only 52, so it is week 1 of 2025.
        isoYear = y + 1;
        w = 1;
    }
    *year = isoYear;
    *week = w;
    return TRUE;
}

void AddToReport(ProgressReport& report, const HistoryRecord& record)
{
    const int index = KindNameIndex(record.Kind);
    if (index < 0)
        return;
    // These counts come before the date is looked at, so a record with an impossible date is
    // missing from the weeks only.
    Count(report.All, record);
    Count(report.Topics[KindNames[index].Topic], record);
    Count(report.Kinds[index], record);
    LONG year = 0, week = 0;
    if (!WeekOf(record.When, &year, &week))
        return;
    // Records come in time order, so the week is nearly always the last one.
    auto at = std::find_if(report.Weeks.rbegin(), report.Weeks.rend(),
                           [&](const WeekFigures& w) { return w.Year == year && w.Week == week; });
    WeekFigures* figures = nullptr;
    if (at != report.Weeks.rend()) {
        figures = &*at;
    } else {
        const WeekFigures fresh = {year, week, 0, 0};
        // Inserts a new week at its sorted place, which keeps the weeks oldest first even when a
        // record comes late.
        auto place = std::lower_bound(report.Weeks.begin(), report.Weeks.end(), fresh, [](const WeekFigures& a, const WeekFigures& b) {
            return a.Year != b.Year ? a.Year < b.Year : a.Week < b.Week;
        });
        // Insertion may move the whole vector, so the pointer is taken from its result.
        figures = &*report.Weeks.insert(place, fresh);
    }
    figures->Questions++;
    if (record.Outcome == OutcomeFirstTry)
        figures->FirstTry++;
}

ProgressReport MakeReport(const std::vector<HistoryRecord>& records)
{
    ProgressReport report = {};
    for (const HistoryRecord& record : records)
        AddToReport(report, record);
    return report;
}

int MostMissedKinds(const ProgressReport& report, SHORT* kinds, int max)
{
    std::vector<int> missed;
    for (int i = 0; i < KindNameCount; i++) {
        if (report.Kinds[i].Questions > report.Kinds[i].FirstTry)
            missed.push_back(i);
    }
    const auto misses = [&](int i) { return report.Kinds[i].Questions - report.Kinds[i].FirstTry; };
    // The list starts in table order, and the stable sort keeps that order for full ties.
    std::stable_sort(missed.begin(), missed.end(), [&](int a, int b) {
        if (misses(a) != misses(b))
            return misses(a) > misses(b);
        // The larger share: misses(a) / questions(a) > misses(b) / questions(b), in whole numbers.
        const int64_t left = int64_t{misses(a)} * report.Kinds[b].Questions;
        // With 3 missed of 4 against 3 of 10, left is 30 and right is 12, so the first goes ahead.
        const int64_t right = int64_t{misses(b)} * report.Kinds[a].Questions;
        return left > right;
    });
    // The caller's array needs room for max kinds; entries past the returned count are not
    // written.
    const int count = std::min<int>(max, static_cast<int>(missed.size()));
    for (int i = 0; i < count; i++)
        kinds[i] = KindNames[missed[i]].Kind;
    return count;
}
