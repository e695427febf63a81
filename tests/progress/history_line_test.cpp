// A history record as one line of CSV and back, and the lines a reader
// must skip without losing the others.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "progress/progress.h"

namespace {

// Builds a record for the tests from a zeroed one. The time defaults to one fixed stamp, so a
// whole expected line can be written out by hand.
HistoryRecord Record(SHORT kind, const char* question, std::vector<HistoryAttempt> tries, LONG tenths,
                     HistoryOutcome outcome, const char* when = "2026-12-21 17:15:52")
{
    HistoryRecord r = {};
    // The size of the array bounds the copy: a longer stamp would be cut and still end in a null.
    std::snprintf(r.When, sizeof(r.When), "%s", when);
    r.Kind = kind;
    r.Question = question;
    r.Tries = std::move(tries);
    r.Tenths = tenths;
    r.Outcome = outcome;
    return r;
}

struct RoundTrip {
    const char* name;
    HistoryRecord record;
};

class RoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

// Formats a record, parses the line again and compares field by field. The parser gets the line
// without its line feed, as a reader that splits the text at line feeds would pass it.
TEST_P(RoundTripTest, EveryFieldComesBack)
{
    const HistoryRecord& in = GetParam().record;
    const std::string line = FormatHistoryLine(in);
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\n');
    // find gives the first line feed, so this holds only if none stands earlier. One inside a
    // quoted text would break a reader that takes the file line by line.
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one record, one line";
    HistoryRecord out = {};
    ASSERT_TRUE(ParseHistoryLine(line.data(), line.size() - 1, out)) << line;
    EXPECT_STREQ(out.When, in.When);
    EXPECT_EQ(out.Kind, in.Kind);
    EXPECT_EQ(out.Question, in.Question);
    // Must stop the test on a mismatch, because the loop below indexes out.Tries by the size of
    // in.Tries.
    ASSERT_EQ(out.Tries.size(), in.Tries.size());
    for (size_t i = 0; i < in.Tries.size(); i++) {
        EXPECT_EQ(out.Tries[i].Typed, in.Tries[i].Typed) << "try " << i;
        EXPECT_EQ(out.Tries[i].Verdict, in.Tries[i].Verdict) << "try " << i;
    }
    EXPECT_EQ(out.Tenths, in.Tenths);
    EXPECT_EQ(out.Outcome, in.Outcome);
}

// The texts hold what a CSV field can trip over: commas, quotes, bars, backslashes, outer spaces
// and characters outside ASCII. Two tries with nothing typed must come back as two and a skipped
// question as none, so an empty text may not be taken for a missing try. The times run from 0 to
// 864000 tenths, which is 86400 seconds or one day.
INSTANTIATE_TEST_SUITE_P(
    Records, RoundTripTest,
    ::testing::Values(
        RoundTrip{"FirstTry", Record(703, "8 plus 8 equals", {{"16", VerdictRight}}, 42, OutcomeFirstTry)},
        RoundTrip{"RetryWithUnicode", Record(705, "42 times 7 equals", {{"42×7", VerdictUnreadable}, {"290", VerdictWrong},
                                                                       {"294", VerdictRight}}, 123, OutcomeRetry)},
        RoundTrip{"CommasAndQuotes", Record(1201, "Which is \"bigger\", 3 or 4?", {{"4, I think", VerdictRight}}, 7,
                                            OutcomeFirstTry)},
        RoundTrip{"PipesAndBackslashes", Record(401, "Factors of 12", {{"1 | 2 \\ 3", VerdictUnreadable},
                                                                       {"|", VerdictUnreadable}}, 0, OutcomeShown)},
        RoundTrip{"EmptyTries", Record(704, "89 divided by 7", {{"", VerdictUnreadable}, {"", VerdictUnreadable}}, 15,
                                       OutcomeShown)},
        RoundTrip{"SkippedWithoutTries", Record(203, "Area of the rectangle", {}, 31, OutcomeSkipped)},
        RoundTrip{"FormulaLikeTexts", Record(706, "=1+1", {{"=HYPERLINK(\"x\")", VerdictUnreadable}, {"-5", VerdictWrong},
                                                        {"'quoted", VerdictUnreadable}, {"+3", VerdictRight}},
                                             99, OutcomeRetry)},
        RoundTrip{"LeadingAndTrailingSpaces", Record(501, " 3 over 4 ", {{" 5/4 ", VerdictRight}}, 10, OutcomeFirstTry)},
        RoundTrip{"LongTime", Record(3408, "Volume of a cone", {{"V = 1/3 π r² h", VerdictRight}}, 864000, OutcomeFirstTry)}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// Each carriage return and each line feed becomes one space of its own, so "8\r\nequals" comes
// back with two spaces. The original breaks are lost, which is why these texts can't stand in the
// round trip table above.
TEST(HistoryLineTest, LineBreaksInTextsBecomeSpaces)
{
    const HistoryRecord in = Record(703, "8 plus\n8\r\nequals", {{"1\n6", VerdictWrong}}, 5, OutcomeShown);
    const std::string line = FormatHistoryLine(in);
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    HistoryRecord out = {};
    ASSERT_TRUE(ParseHistoryLine(line.data(), line.size() - 1, out));
    EXPECT_EQ(out.Question, "8 plus 8  equals");
    EXPECT_EQ(out.Tries[0].Typed, "1 6");
}

// Pins the written form to the letter: a leading 1, time, kind, its two names, question, typed
// text, verdict, number of tries, seconds and outcome. 5 tenths are written as 0.5. A text that
// starts with = or @ gets an apostrophe in front, so a spreadsheet takes it as text; the
// FormulaLikeTexts round trip shows that the parser takes it off again.
TEST(HistoryLineTest, ASpreadsheetSeesNamesAndNoFormulas)
{
    const std::string line = FormatHistoryLine(Record(703, "=SUM(A1)", {{"@cmd", VerdictUnreadable}}, 5, OutcomeShown));
    EXPECT_EQ(line, "1,2026-12-21 17:15:52,703,Addition,Integer,'=SUM(A1),'@cmd,unreadable,1,0.5,shown\n");
}

struct Damaged {
    const char* name;
    const char* line;
};

class DamagedLineTest : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedLineTest, IsNoRecord)
{
    HistoryRecord out = {};
    EXPECT_FALSE(ParseHistoryLine(GetParam().line, std::strlen(GetParam().line), out));
}

// Most rows are a good line with one thing changed. TornOutcome still has all eleven fields, but
// "first" is no outcome, so counting fields is not enough. TriesDoNotMatch gives one typed text
// and one verdict beside a count of 2, and SecondsWithoutPoint has 42 where the writer puts 4.2.
INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedLineTest,
    ::testing::Values(
        Damaged{"Empty", ""},
        Damaged{"Junk", "\x01\x02garbage\xff"},
        Damaged{"NewerFormat", "2,2026-12-21 17:15:52,703,Addition,Integer,8 plus 8,16,right,1,4.2,first try"},
        Damaged{"ExtraField", "1,2026-12-21 17:15:52,703,Addition,Integer,8 plus 8,16,right,1,4.2,first try,x"},
        Damaged{"TornInTheMiddle", "1,2026-12-21 17:15:52,703,Addition,Integer,8 plus 8,16,ri"},
        Damaged{"TornOutcome", "1,2026-12-21 17:15:52,703,Addition,Integer,8 plus 8,16,right,1,4.2,first"},
        Damaged{"OpenQuote", "1,2026-12-21 17:15:52,703,Addition,Integer,\"8 plus 8,16,right,1,4.2,first try"},
        Damaged{"UnknownKind", "1,2026-12-21 17:15:52,999,Addition,Integer,8 plus 8,16,right,1,4.2,first try"},
        Damaged{"NoSuchDay", "1,2026-02-30 17:15:52,703,Addition,Integer,8 plus 8,16,right,1,4.2,first try"},
        Damaged{"TriesDoNotMatch", "1,2026-12-21 17:15:52,703,Addition,Integer,8 plus 8,16,right,2,4.2,first try"},
        Damaged{"UnknownVerdict", "1,2026-12-21 17:15:52,703,Addition,Integer,8 plus 8,16,great,1,4.2,first try"},
        Damaged{"SecondsWithoutPoint", "1,2026-12-21 17:15:52,703,Addition,Integer,8 plus 8,16,right,1,42,first try"},
        Damaged{"NegativeSeconds", "1,2026-12-21 17:15:52,703,Addition,Integer,8 plus 8,16,right,1,-4.2,first try"}),
    [](const ::testing::TestParamInfo<Damaged>& info) { return std::string(info.param.name); });

// Collects the records in the order the reader hands them over; the counts go into reading, which
// the caller zeroes first.
std::vector<HistoryRecord> ReadAll(const std::string& text, HistoryReading* reading)
{
    std::vector<HistoryRecord> records;
    ReadHistoryText(text.data(), text.size(), [&](const HistoryRecord& r) { records.push_back(r); }, reading);
    return records;
}

// Between the two good records stand a junk line, an empty line and a line that starts with 2;
// after them come a second header and half a record. The headers and the empty line count neither
// as records nor as damaged, which leaves 2 and 3.
TEST(ReadHistoryTextTest, DamagedLinesAreSkippedAndCountedAndTheOthersKept)
{
    const std::string first = FormatHistoryLine(Record(703, "8 plus 8 equals", {{"16", VerdictRight}}, 42, OutcomeFirstTry));
    const std::string second = FormatHistoryLine(Record(706, "9 minus 3 equals", {}, 10, OutcomeSkipped));
    const std::string text = std::string(HistoryHeader) + first + "junk line\n" + "\n" +
                             "2,2027-01-01 00:00:00,703,Addition,Integer,q,1,right,1,1.0,first try\n" + second +
                             HistoryHeader + first.substr(0, first.size() / 2);
    HistoryReading reading = {};
    const std::vector<HistoryRecord> records = ReadAll(text, &reading);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Kind, 703);
    EXPECT_EQ(records[1].Kind, 706);
    EXPECT_EQ(reading.Records, 2);
    EXPECT_EQ(reading.Damaged, 3) << "junk, the newer line and the torn last line";
}

// The text without its line feed is just what EveryFieldComesBack parses with success. So it is
// ReadHistoryText, not ParseHistoryLine, that refuses a last line whose end was never written.
TEST(ReadHistoryTextTest, AWholeLastLineWithoutItsLineFeedIsTorn)
{
    std::string line = FormatHistoryLine(Record(703, "8 plus 8 equals", {{"16", VerdictRight}}, 42, OutcomeFirstTry));
    line.pop_back();
    HistoryReading reading = {};
    EXPECT_TRUE(ReadAll(line, &reading).empty());
    EXPECT_EQ(reading.Damaged, 1);
}

TEST(ReadHistoryTextTest, LinesEndingInCarriageReturnsRead)
{
    std::string line = FormatHistoryLine(Record(703, "8 plus 8 equals", {{"16", VerdictRight}}, 42, OutcomeFirstTry));
    // Inserting before the last character puts the carriage return ahead of the line feed, so the
    // line ends in "\r\n".
    line.insert(line.size() - 1, "\r");
    HistoryReading reading = {};
    EXPECT_EQ(ReadAll(line, &reading).size(), 1u);
    EXPECT_EQ(reading.Damaged, 0);
}

}  // namespace
