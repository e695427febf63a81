#include <cstring>

#include "progress/progress.h"

void ReadHistoryText(const char* text, size_t length, const std::function<void(const HistoryRecord&)>& take,
                     HistoryReading* reading)
{
    HistoryReading counted = {0, 0};
    HistoryRecord record = {};
    const size_t headerLength = std::strlen(HistoryHeader) - 1;
    size_t start = 0;
    while (start < length) {
        const void* found = std::memchr(text + start, '\n', length - start);
        // A last line without its line feed was cut off while being written.
        if (!found) {
            counted.Damaged++;
            break;
        }
        const size_t end = static_cast<size_t>(static_cast<const char*>(found) - text);
        size_t lineLength = end - start;
        if (lineLength > 0 && text[start + lineLength - 1] == '\r')
            lineLength--;
        const char* line = text + start;
        // Headers are skipped wherever they stand: two programs that create
        // the file at once may both write one.
        const bool header = lineLength == headerLength && std::memcmp(line, HistoryHeader, headerLength) == 0;
        if (lineLength > 0 && !header) {
            if (ParseHistoryLine(line, lineLength, record)) {
                counted.Records++;
                take(record);
            } else {
                counted.Damaged++;
            }
        }
        start = end + 1;
    }
    if (reading)
        *reading = counted;
}
