#pragma once
// A student's history: one record for every checked question, kept in a
// text file beside the profile (CSV, UTF-8, one line a record, appended and
// synced as each is written), and the figures of the progress report made
// from it. No window and no drawing: the report's figures are pure
// functions of the records.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "answers/answers.h"
#include "platform/pmdos.h"
#include "platform/pmtypes.h"

enum HistoryOutcome : uint8_t {
    OutcomeFirstTry,  // right at the first try
    OutcomeRetry,     // right after a wrong try
    OutcomeShown,     // the answer was shown
    OutcomeSkipped,   // Next Question before an answer
};

struct HistoryAttempt {
    std::string Typed;  // UTF-8, as typed or the choice pressed
    AnswerVerdict Verdict;
};

struct HistoryRecord {
    char When[20];         // local time, "2026-12-21 17:15:52"
    SHORT Kind;            // a kind of the kind table
    std::string Question;  // the question in words, UTF-8
    std::vector<HistoryAttempt> Tries;
    LONG Tenths;           // time taken, in tenths of a second
    HistoryOutcome Outcome;
};

// The file's first line.
extern const char HistoryHeader[];

// The record as one line of the file, line feed included.
std::string FormatHistoryLine(const HistoryRecord& record);
// A line without its line feed; FALSE for anything that is not a whole
// record of this version (record then holds no meaning).
BOOL ParseHistoryLine(const char* line, size_t length, HistoryRecord& record);

// Appends the record to the file, creating it with its header when new;
// the platform's result code (NO_ERROR when it is on the disk).
APIRET AppendHistoryRecord(PCSZ fileName, const HistoryRecord& record);

struct HistoryReading {
    LONG Records;  // records read
    LONG Damaged;  // lines skipped: torn, junk, or of another version
};
// Reads every record of the file in order and hands it to take; a missing
// file reads as empty. FALSE when the file is there but cannot be read.
BOOL ReadHistoryFile(PCSZ fileName, const std::function<void(const HistoryRecord&)>& take, HistoryReading* reading);
// The same for text held in memory.
void ReadHistoryText(const char* text, size_t length, const std::function<void(const HistoryRecord&)>& take,
                     HistoryReading* reading);

// Where the history of a profile file lives: beside it, with ".history" in
// place of ".prf"; or, where that folder cannot be written, in the user's
// data folder under the profile's name. FALSE when there is no name or no data folder.
BOOL HistoryBesideProfile(PCSZ profileName, std::string& historyName);
BOOL HistoryInDataFolder(PCSZ profileName, std::string& historyName);

// Kinds by name and topic, as the Student Profile notebook names them.
constexpr int ProgressTopicCount = 12;
extern const char* const ProgressTopics[ProgressTopicCount];
struct KindName {
    SHORT Kind;
    UCHAR Topic;       // index into ProgressTopics
    const char* Name;  // code page 437
};
constexpr int KindNameCount = 68;
extern const KindName KindNames[KindNameCount];
// The row of a kind, or -1 for a number that is no kind.
int KindNameIndex(SHORT kind);

// Figures of a group of records.
struct ProgressFigures {
    LONG Questions;
    LONG FirstTry;
    LONG AfterRetry;
    LONG Shown;
    LONG Skipped;
    int64_t AnsweredTenths;  // time of the questions not skipped
};
// Average seconds of the questions not skipped, 0 when there are none.
double AverageSeconds(const ProgressFigures& figures);
// The average to a tenth of a second, as a person reads it (the language's
// decimal sign) or, for a file other programs read, with the point.
void FormatAverageSeconds(PSZ text, ULONG size, const ProgressFigures& figures, BOOL languageDecimal);

struct WeekFigures {
    LONG Year;  // ISO 8601 week-numbering year
    LONG Week;  // 1 ... 53
    LONG Questions;
    LONG FirstTry;
};

struct ProgressReport {
    ProgressFigures All;
    ProgressFigures Topics[ProgressTopicCount];
    ProgressFigures Kinds[KindNameCount];
    std::vector<WeekFigures> Weeks;  // oldest first, weeks without questions left out
    LONG Damaged;
};

void AddToReport(ProgressReport& report, const HistoryRecord& record);
ProgressReport MakeReport(const std::vector<HistoryRecord>& records);
// The ISO week of a "YYYY-MM-DD ..." time; FALSE for a date that is none.
BOOL WeekOf(const char* when, LONG* year, LONG* week);
// The kinds missed most (questions not right at the first try), most first,
// at most max of them; kinds never missed are left out. Ties go to the
// larger share missed, then to the notebook's order.
int MostMissedKinds(const ProgressReport& report, SHORT* kinds, int max);
constexpr int MostMissedShown = 10;
