/*
 * Records how each question was answered and keeps the records until they can be written to the
 * student's history file. HistoryQuestionShown opens a record, HistoryTry adds attempts, and
 * HistoryQuestionEnd settles the outcome and moves the record to Pending. WritePending empties
 * that list once the profile has a file name, either straight away or after a save.
 * ReadCurrentHistory joins the files with what is still pending, so a reader also sees unsaved
 * work.
 */
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/engine.h"
#include "profile/profile.h"
#include "progress/progress.h"
#include "shell/internal.h"
#include "shell/shell.h"

namespace {

constexpr LONG QuestionWordsSize = 2048;

// The question being answered, and the records that have no file yet: those
// of a profile never saved, and any whose write failed (tried again with the
// next record).
struct HistoryRecordState {
    BOOL Open;
    BOOL Ended;  // the question on the screen has its record
    HistoryRecord Record;
    std::chrono::steady_clock::time_point Shown;
    std::vector<HistoryRecord> Pending;
};

HistoryRecordState HistoryState = {FALSE, FALSE, {}, {}, {}};

void Now(char* when, size_t size)
{
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
    if (!localtime_r(&now, &local) || std::strftime(when, size, "%Y-%m-%d %H:%M:%S", &local) == 0)
        std::snprintf(when, size, "1970-01-01 00:00:00");
}

// Beside the profile, else in the data folder.
BOOL WriteRecord(const HistoryRecord& record)
{
    std::string name;
    // A failed append beside the profile falls through to the data folder, just as a missing place
    // there does.
    if (HistoryBesideProfile(CurrentFileName, name) && AppendHistoryRecord(name.c_str(), record) == NO_ERROR)
        return TRUE;
    return HistoryInDataFolder(CurrentFileName, name) && AppendHistoryRecord(name.c_str(), record) == NO_ERROR;
}

void WritePending()
{
    std::vector<HistoryRecord>& pending = HistoryState.Pending;
    size_t written = 0;
    // Stops at the first failure to keep the records in order: if the second of three fails, only
    // the first is erased and two wait.
    while (written < pending.size() && WriteRecord(pending[written]))
        written++;
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(written));
}

}  // namespace

void HistoryQuestionShown(BOOL fresh)
{
    HistoryRecordState& state = HistoryState;
    // A question already on the screen starts its record when the answer
    // box is turned on for it.
    if (!fresh && (state.Open || state.Ended))
        return;
    state.Ended = FALSE;
    // A question without an expected answer or a known kind opens no record, and HistoryTry and
    // HistoryQuestionEnd then do nothing.
    state.Open = ExpectedAnswer.Form != AnswerNone && KindNameIndex(CurrentKind) >= 0;
    state.Record = {};
    state.Record.Kind = CurrentKind;
    state.Shown = std::chrono::steady_clock::now();
}

void HistoryTry(PCSZ typed, AnswerVerdict verdict)
{
    if (!HistoryState.Open)
        return;
    CHAR text[AnswerMessageSize * 4];
    std::snprintf(text, sizeof(text), "%s", typed ? typed : "");
    HistoryState.Record.Tries.push_back({text, verdict});
}

void HistoryQuestionEnd(BOOL skipped)
{
    HistoryRecordState& state = HistoryState;
    if (!state.Open)
        return;
    state.Open = FALSE;
    // Keeps a later repaint of the same question from opening a second record.
    state.Ended = TRUE;
    HistoryRecord& record = state.Record;
    BOOL wrong = FALSE;
    for (const HistoryAttempt& t : record.Tries)
        wrong = wrong || t.Verdict == VerdictWrong;
    const BOOL right = !record.Tries.empty() && record.Tries.back().Verdict == VerdictRight;
    // Skipping outranks the tries. Otherwise wrong then right gives OutcomeRetry, right alone
    // OutcomeFirstTry, and a last try that is not right, or no try, OutcomeShown.
    record.Outcome = skipped ? OutcomeSkipped : !right ? OutcomeShown : wrong ? OutcomeRetry : OutcomeFirstTry;
    const auto taken = std::chrono::steady_clock::now() - state.Shown;
    // Whole tenths, rounded down: 12345 ms gives 123.
    const auto tenths = std::chrono::duration_cast<std::chrono::milliseconds>(taken).count() / 100;
    record.Tenths = static_cast<LONG>(std::min<long long>(tenths, 0x7FFFFFFF));
    Now(record.When, sizeof(record.When));
    CHAR words[QuestionWordsSize];
    // The words are fetched only now, so this must run while the question is still the current
    // one.
    WinQuerySpokenQuestion(MainClient, sizeof(words), words);
    record.Question = words;
    state.Pending.push_back(std::move(record));
    if (CurrentFileName[0] != '\0')
        WritePending();
}

void HistoryProfileSaved()
{
    if (CurrentFileName[0] != '\0')
        WritePending();
}

void HistoryProfileChanged()
{
    // Drops the open and waiting records, which would otherwise be written to the next student's
    // file.
    HistoryState.Open = FALSE;
    HistoryState.Pending.clear();
}

BOOL ReadCurrentHistory(const std::function<void(const HistoryRecord&)>& take, HistoryReading* reading)
{
    HistoryReading total = {0, 0};
    BOOL read = TRUE;
    std::string beside, kept;
    const BOOL hasBeside = HistoryBesideProfile(CurrentFileName, beside);
    const BOOL hasKept = HistoryInDataFolder(CurrentFileName, kept);
    for (const std::string* name : {&beside, &kept}) {
        // Skips the data folder's file when it is the same path as the one beside the profile,
        // which would count its records twice.
        if (name == &beside ? !hasBeside : !hasKept || (hasBeside && kept == beside))
            continue;
        HistoryReading one = {0, 0};
        // The file is read before the && so that an earlier failure does not skip it.
        read = ReadHistoryFile(name->c_str(), take, &one) && read;
        total.Records += one.Records;
        total.Damaged += one.Damaged;
    }
    for (const HistoryRecord& record : HistoryState.Pending) {
        take(record);
        total.Records++;
    }
    if (reading)
        *reading = total;
    return read;
}
