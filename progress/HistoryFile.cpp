/*
 * Writes records to a history file one line at a time, and reads a file whole before any of it is
 * parsed, so take sees no record of a file whose reading failed.
 */
#include "progress/progress.h"

namespace {

// Read in pieces of this size; a history of 100,000 records is some 20 MB.
constexpr ULONG ReadPiece = 1UL << 20;

}  // namespace

APIRET AppendHistoryRecord(PCSZ fileName, const HistoryRecord& record)
{
    const std::string line = FormatHistoryLine(record);
    return DosAppendRecord(fileName, HistoryHeader, line.data(), static_cast<ULONG>(line.size()));
}

BOOL ReadHistoryFile(PCSZ fileName, const std::function<void(const HistoryRecord&)>& take, HistoryReading* reading)
{
    if (reading)
        *reading = {0, 0};
    HFILE file = 0;
    ULONG action = 0;
    const APIRET opened = DosOpen(fileName, &file, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
                                  OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, nullptr);
    // An open that fails this way counts as an empty history: TRUE, with both counts zero.
    if (opened == ERROR_OPEN_FAILED)
        return TRUE;
    if (opened != NO_ERROR)
        return FALSE;
    std::string text;
    APIRET result = NO_ERROR;
    for (;;) {
        const size_t had = text.size();
        text.resize(had + ReadPiece);
        ULONG got = 0;
        result = DosRead(file, text.data() + had, ReadPiece, &got);
        // Drops the zero bytes resize added beyond what was read, which would otherwise be parsed
        // as text.
        text.resize(had + got);
        if (result != NO_ERROR || got < ReadPiece)
            break;
    }
    DosClose(file);
    if (result != NO_ERROR)
        return FALSE;
    ReadHistoryText(text.data(), text.size(), take, reading);
    return TRUE;
}
