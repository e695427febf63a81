/*
 * Turns a history record into one CSV line and back. Writing escapes the tries, joins them, then
 * guards and quotes each field that needs it; reading undoes this in reverse order, so a change on
 * one side needs its counterpart on the other. Line breaks are the exception, as they stay spaces.
 * The reader repairs nothing: a wrong field count, an unknown word, an impossible date or a number
 * out of range refuses the whole line.
 */
#include <cstdio>
#include <cstring>

#include "progress/progress.h"

const char HistoryHeader[] = "format,time,kind,kind name,topic,question,typed,verdicts,tries,seconds,outcome\n";

namespace {

// The version of the line this program writes; a reader skips others.
constexpr char LineFormat[] = "1";
constexpr int FieldCount = 11;
// Tries and seconds beyond these are no record this program wrote.
constexpr LONG MaxTries = 1000;
// 100 days in tenths of a second, 86,400,000, which fits a 32-bit LONG.
constexpr LONG MaxTenths = 100L * 24 * 3600 * 10;

// Indexed by HistoryOutcome, so the order must follow that enum. The words stand in the files, and
// changing one makes older lines unreadable.
constexpr const char* OutcomeWords[] = {"first try", "retry", "shown", "skipped"};
// Indexed by AnswerVerdict when writing, and the index found is cast back to it when reading.
constexpr const char* VerdictWords[] = {"right", "wrong", "form", "unreadable"};
constexpr char TrySeparator[] = " | ";

// A record is one line: line breaks inside a text become spaces.
std::string OneLine(const std::string& text)
{
    std::string line = text;
    for (char& c : line) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return line;
}

// A spreadsheet runs a cell that starts with =, +, @ or - (and not a
// number) as a formula; such a cell is written after an apostrophe, which
// the reader takes off again. A cell that starts with an apostrophe gets
// one more, so that the reading is exact.
bool NeedsGuard(const std::string& text)
{
    if (text.empty())
        return false;
    const char c = text[0];
    if (c == '=' || c == '+' || c == '@' || c == '\'' || c == '\t')
        return true;
    // "-5" and "-.5" pass as numbers; "-x" and a lone "-" are guarded.
    return c == '-' && (text.size() == 1 || ((text[1] < '0' || text[1] > '9') && text[1] != '.'));
}

void AppendField(std::string& line, const std::string& text)
{
    const std::string guarded = NeedsGuard(text) ? "'" + OneLine(text) : OneLine(text);
    // A comma or quote would break the splitting, so such a field is quoted, as is one with a
    // space at either end.
    const bool quoted = guarded.find_first_of(",\"") != std::string::npos || (!guarded.empty() &&
                        (guarded.front() == ' ' || guarded.back() == ' '));
    // An empty line means this is the first field. That works because the first one written, the
    // format number, is never empty.
    if (!line.empty())
        line += ',';
    if (!quoted) {
        line += guarded;
        return;
    }
    line += '"';
    for (char c : guarded) {
        // A quote inside is doubled: a"b is written as "a""b".
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

// Puts a backslash before each backslash and bar, so that a typed " | " cannot pass for the
// separator: 1|2 becomes 1\|2.
std::string EscapedTry(const std::string& typed)
{
    std::string escaped;
    for (char c : typed) {
        if (c == '\\' || c == '|')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Splits a line into its fields; FALSE for a quote left open or stray text
// after a closing quote.
// The fields keep their room from line to line, so that reading a long
// history does not allocate for every field.
bool SplitFields(const char* line, size_t length, std::vector<std::string>& fields, size_t& count)
{
    count = 0;
    size_t i = 0;
    for (;;) {
        // Refuses a twelfth field before storing it, so the vector never grows past FieldCount.
        if (count == FieldCount)
            return false;
        if (fields.size() <= count)
            fields.emplace_back();
        std::string& field = fields[count];
        field.clear();
        if (i < length && line[i] == '"') {
            i++;
            for (;;) {
                if (i >= length)
                    return false;
                if (line[i] == '"') {
                    // Two quotes together stand for one quote of the text; a single one closes the
                    // field.
                    if (i + 1 < length && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    i++;
                    break;
                }
                field += line[i++];
            }
            if (i < length && line[i] != ',')
                return false;
        } else {
            // After a comma at the very end of the line, i equals length here; the search covers
            // no bytes and the last field comes out empty.
            const char* end = static_cast<const char*>(std::memchr(line + i, ',', length - i));
            const size_t stop = end ? static_cast<size_t>(end - line) : length;
            if (std::memchr(line + i, '"', stop - i))
                return false;
            field.append(line + i, stop - i);
            i = stop;
        }
        // Takes off one apostrophe only. A text '5 was written as ''5 and so comes back as '5.
        if (!field.empty() && field[0] == '\'')
            field.erase(0, 1);
        count++;
        if (i >= length)
            return true;
        i++;  // the comma
    }
}

bool ReadWhole(const std::string& text, LONG max, LONG* value)
{
    // Nine digits give at most 999,999,999, so the sum below cannot overflow a 32-bit LONG.
    if (text.empty() || text.size() > 9)
        return false;
    LONG v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    if (v > max)
        return false;
    *value = v;
    return true;
}

// Seconds as written: digits, a point and one digit.
bool ReadTenths(const std::string& text, LONG* tenths)
{
    const size_t point = text.find('.');
    // "12.5" has its point at 2 and a size of 4, so it passes and gives 12 * 10 + 5 = 125.
    if (point == std::string::npos || point + 2 != text.size() || text.back() < '0' || text.back() > '9')
        return false;
    LONG whole = 0;
    if (!ReadWhole(text.substr(0, point), MaxTenths / 10, &whole))
        return false;
    *tenths = whole * 10 + (text.back() - '0');
    return true;
}

bool ReadWhen(const std::string& text, char* when)
{
    static constexpr char Shape[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() != sizeof(Shape) - 1)
        return false;
    for (size_t i = 0; i < text.size(); i++) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (Shape[i] == 'd' ? !digit : text[i] != Shape[i])
            return false;
    }
    // The shape alone would let 2026-02-30 through; WeekOf refuses it. The week itself is not used
    // here.
    LONG year = 0, week = 0;
    if (!WeekOf(text.c_str(), &year, &week))
        return false;
    // 19 characters and the terminator fill the 20 bytes of When exactly.
    std::memcpy(when, text.c_str(), text.size() + 1);
    return true;
}

template <size_t N>
int WordIndex(const char* const (&words)[N], const std::string& text)
{
    for (size_t i = 0; i < N; i++) {
        if (text == words[i])
            return static_cast<int>(i);
    }
    return -1;
}

// The tries' texts: count of them, apart by " | ", with \ and | escaped.
bool SplitTries(const std::string& text, size_t count, std::vector<std::string>& items)
{
    items.clear();
    // Without this, an empty text would be taken for one try with nothing typed; only the count
    // tells the two apart.
    if (count == 0)
        return text.empty();
    std::string item;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\\') {
            if (i + 1 >= text.size())
                return false;
            // Takes the character after a backslash as it is, so an escaped bar never reaches the
            // separator test.
            item += text[++i];
        } else if (text.compare(i, 3, TrySeparator) == 0) {
            items.push_back(std::move(item));
            // A moved-from string has no certain content, so it is emptied before the next item.
            item.clear();
            // The loop's own step adds the third character of the separator.
            i += 2;
        } else if (text[i] == '|') {
            // The writer escapes each bar inside a try, so a bare one outside a separator marks a
            // damaged line.
            return false;
        } else {
            item += text[i];
        }
    }
    // The last item has no separator after it.
    items.push_back(std::move(item));
    return items.size() == count;
}

}  // namespace

// Builds the fields in the header's order. A kind missing from the table still gets a line, with
// empty name and topic, but ParseHistoryLine will refuse it.
std::string FormatHistoryLine(const HistoryRecord& record)
{
    const int index = KindNameIndex(record.Kind);
    std::string typed, verdicts;
    for (size_t i = 0; i < record.Tries.size(); i++) {
        if (i > 0) {
            typed += TrySeparator;
            verdicts += TrySeparator;
        }
        typed += EscapedTry(record.Tries[i].Typed);
        // A verdict beyond the table is written as "unreadable" instead of indexing past its end.
        verdicts += VerdictWords[record.Tries[i].Verdict <= VerdictUnreadable ? record.Tries[i].Verdict : VerdictUnreadable];
    }
    char number[32];
    std::string line;
    AppendField(line, LineFormat);
    AppendField(line, record.When);
    std::snprintf(number, sizeof(number), "%d", static_cast<int>(record.Kind));
    AppendField(line, number);
    // The names are code page 437 bytes, all of them ASCII.
    AppendField(line, index >= 0 ? KindNames[index].Name : "");
    AppendField(line, index >= 0 ? ProgressTopics[KindNames[index].Topic] : "");
    AppendField(line, record.Question);
    AppendField(line, typed);
    AppendField(line, verdicts);
    std::snprintf(number, sizeof(number), "%zu", record.Tries.size());
    AppendField(line, number);
    // Kept within what ReadTenths accepts: the largest value is written as 8640000.0, whose whole
    // part is just at its limit.
    const LONG tenths = record.Tenths < 0 ? 0 : record.Tenths > MaxTenths ? MaxTenths : record.Tenths;
    std::snprintf(number, sizeof(number), "%ld.%ld", static_cast<long>(tenths / 10), static_cast<long>(tenths % 10));
    AppendField(line, number);
    AppendField(line, OutcomeWords[record.Outcome <= OutcomeSkipped ? record.Outcome : OutcomeSkipped]);
    line += '\n';
    return line;
}

// Fills the record while it checks, so a refused line can leave it half changed. The names in
// fields 3 and 4 are not looked at; the kind's number decides.
BOOL ParseHistoryLine(const char* line, size_t length, HistoryRecord& record)
{
    // Each thread has its own buffers, which keep their room between calls.
    thread_local std::vector<std::string> fields;
    size_t count = 0;
    if (!SplitFields(line, length, fields, count) || count != FieldCount || fields[0] != LineFormat)
        return FALSE;
    if (!ReadWhen(fields[1], record.When))
        return FALSE;
    LONG kind = 0, tries = 0;
    // The limit is the largest SHORT, so the cast cannot turn a big number into some other kind.
    if (!ReadWhole(fields[2], 0x7FFF, &kind) || KindNameIndex(static_cast<SHORT>(kind)) < 0)
        return FALSE;
    record.Kind = static_cast<SHORT>(kind);
    record.Question = fields[5];
    if (!ReadWhole(fields[8], MaxTries, &tries))
        return FALSE;
    thread_local std::vector<std::string> typed, verdicts;
    // Both lists must have exactly the count in field 8, which makes verdicts[i] below valid for
    // each typed text.
    if (!SplitTries(fields[6], static_cast<size_t>(tries), typed) ||
        !SplitTries(fields[7], static_cast<size_t>(tries), verdicts))
        return FALSE;
    record.Tries.clear();
    for (size_t i = 0; i < typed.size(); i++) {
        const int verdict = WordIndex(VerdictWords, verdicts[i]);
        if (verdict < 0)
            return FALSE;
        record.Tries.push_back({std::move(typed[i]), static_cast<AnswerVerdict>(verdict)});
    }
    const int outcome = WordIndex(OutcomeWords, fields[10]);
    if (!ReadTenths(fields[9], &record.Tenths) || outcome < 0)
        return FALSE;
    record.Outcome = static_cast<HistoryOutcome>(outcome);
    return TRUE;
}
