/*
 * Reads numbers and words from text already in the plain form, and compares decimals as digit
 * strings, so that no value is lost to floating point. The readers share a cursor: each takes a
 * position in the text, moves it past what it has read and leaves it alone when it fails, so a
 * caller can try another reading from the same place. Positions must not lie beyond the end of the
 * text. SameDecimal and RoundsTo expect normalised values, which ReadDecimal and ExpectedDecimal
 * deliver.
 */
#include "answers/Reading.h"
#include <algorithm>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

size_t DigitsAt(std::string_view text, size_t pos)
{
    size_t count = 0;
    while (pos + count < text.size() && IsDigit(text[pos + count]))
        count++;
    return count;
}

// A comma at pos that groups thousands rather than marking the decimals;
// where the comma is the decimal sign, never.
bool IsThousandsComma(std::string_view text, size_t pos, bool wholeForm)
{
    // DigitsAt counts the whole run of digits, so the comma in "1,2345" groups nothing.
    if (AnswerTexts().Decimal == ',' || DigitsAt(text, pos + 1) != 3)
        return false;
    // In "1,234.5" the later point has to be the decimal sign, which leaves the comma as a
    // separator; "1,234" alone depends on wholeForm.
    if (text.find('.', pos) != std::string_view::npos)
        return true;
    return wholeForm;
}

// A space at pos that groups thousands, as schools write "1 440" (the
// no-break spaces a child may paste read as spaces): three digits follow,
// and then no fraction bar, so that "1 125/999" stays a mixed number.
bool IsThousandsSpace(std::string_view text, size_t pos)
{
    if (DigitsAt(text, pos + 1) != 3)
        return false;
    const size_t after = pos + 4;
    return after >= text.size() || text[after] != '/';
}

}  // namespace

void NormaliseDecimal(ExactDecimal* value)
{
    size_t leading = 0;
    while (leading < value->whole.size() && value->whole[leading] == '0')
        leading++;
    value->whole.erase(0, leading);
    while (!value->fraction.empty() && value->fraction.back() == '0')
        value->fraction.pop_back();
    // Zero carries no sign, so that "-0.0" equals "0".
    if (value->whole.empty() && value->fraction.empty())
        value->negative = false;
}

bool SameDecimal(const ExactDecimal& a, const ExactDecimal& b)
{
    return a.negative == b.negative && a.whole == b.whole && a.fraction == b.fraction;
}

ExactDecimal ExpectedDecimal(const ExpectedAnswerRecord& expected)
{
    ExactDecimal value;
    value.negative = expected.Negative;
    const std::string digits = expected.Digits;
    const size_t scale = expected.Scale > 0 ? static_cast<size_t>(expected.Scale) : 0;
    // Too few digits for the scale are padded on the left: "5" with scale 2 becomes the fraction
    // "05", that is 0.05. Otherwise "2940" with scale 2 splits into "29" and "40", and normalising
    // leaves 29.4.
    if (scale >= digits.size()) {
        value.fraction = std::string(scale - digits.size(), '0') + digits;
    } else {
        value.whole = digits.substr(0, digits.size() - scale);
        value.fraction = digits.substr(digits.size() - scale);
    }
    NormaliseDecimal(&value);
    return value;
}

bool RoundsTo(const ExactDecimal& a, const ExactDecimal& b, size_t places)
{
    if (a.fraction.size() <= places)
        return SameDecimal(a, b);
    // Half up in magnitude: the digits kept, plus one where the first dropped is 5 or more.
    std::string kept = a.whole + a.fraction.substr(0, places);
    // The carry runs left through the nines: 9.996 to two places keeps "999", which turns to "000"
    // and gains a leading 1, so "1000" splits into 10 and "00". With 0.7 and no places nothing is
    // kept, and the inserted 1 is the whole result.
    if (a.fraction[places] >= '5') {
        size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') {
            kept[i - 1] = '0';
            i--;
        }
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            kept[i - 1]++;
    }
    ExactDecimal rounded;
    rounded.negative = a.negative;
    rounded.whole = kept.substr(0, kept.size() - places);
    rounded.fraction = kept.substr(kept.size() - places);
    NormaliseDecimal(&rounded);
    return SameDecimal(rounded, b);
}

// On failure *pos stays put, but *value has already been reset and may hold a sign.
bool ReadDecimal(std::string_view text, size_t* pos, bool wholeForm, ExactDecimal* value)
{
    size_t at = *pos;
    *value = ExactDecimal{};
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        value->negative = text[at] == '-';
        at++;
        SkipSpaces(text, &at);
    }
    const size_t first = DigitsAt(text, at);
    value->whole.assign(text.substr(at, first));
    at += first;
    // Only a lead of one to three digits can start space groups: "1 440" reads as 1440, but "1234
    // 567" stops after 1234. A number grouped by spaces is not also grouped by commas.
    if (first > 0 && first <= 3 && at < text.size() && text[at] == ' ' && IsThousandsSpace(text, at)) {
        while (at < text.size() && text[at] == ' ' && IsThousandsSpace(text, at)) {
            value->whole.append(text.substr(at + 1, 3));
            at += 4;
        }
    } else {
        while (first > 0 && at < text.size() && text[at] == ',' && IsThousandsComma(text, at, wholeForm)) {
            value->whole.append(text.substr(at + 1, 3));
            at += 4;
        }
    }
    bool any = first > 0;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        const size_t decimals = DigitsAt(text, at + 1);
        // A point or comma with no digit after it stays unread: "5." gives 5 with the cursor on
        // the point. ".5" is accepted without a whole part.
        if (decimals > 0) {
            value->fraction.assign(text.substr(at + 1, decimals));
            at += 1 + decimals;
            any = true;
        }
    }
    if (!any)
        return false;
    NormaliseDecimal(value);
    *pos = at;
    return true;
}

bool ReadCount(std::string_view text, size_t* pos, int64_t* value)
{
    const size_t count = DigitsAt(text, *pos);
    // Eighteen digits fit in int64_t, so the sum below cannot overflow. A longer run is refused
    // whole, not cut, and its leading zeros count too.
    if (count == 0 || count > NumberDigitsLimit)
        return false;
    int64_t result = 0;
    for (size_t i = 0; i < count; i++)
        result = result * 10 + (text[*pos + i] - '0');
    *pos += count;
    *value = result;
    return true;
}

void SkipSpaces(std::string_view text, size_t* pos)
{
    while (*pos < text.size() && text[*pos] == ' ')
        (*pos)++;
}

// Digits may follow directly, so "r" matches in "r5" but not in "rem".
bool SkipWord(std::string_view text, size_t* pos, std::string_view word)
{
    if (text.substr(*pos, word.size()) != word)
        return false;
    const size_t end = *pos + word.size();
    // A word ends where no letter follows it.
    if (end < text.size() && text[end] >= 'a' && text[end] <= 'z')
        return false;
    *pos = end;
    SkipSpaces(text, pos);
    return true;
}

std::vector<std::string> WordList(const char* words)
{
    std::vector<std::string> list;
    std::string word;
    for (const char* p = words ? words : "";; p++) {
        // The end of the list closes a word just as "|" does, so the last one is kept; a null list
        // gives no words.
        if (*p == '|' || *p == '\0') {
            std::string plain = PlainProgramText(word.c_str());
            if (!plain.empty())
                list.push_back(plain);
            word.clear();
            if (*p == '\0')
                break;
        } else {
            word.push_back(*p);
        }
    }
    // Tried first, "sq" would match in "sq. km", since a full stop is no letter, and leave ". km"
    // behind; sorting puts "sq." ahead of it.
    std::stable_sort(list.begin(), list.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return list;
}

bool SkipAnyWord(std::string_view text, size_t* pos, const char* words)
{
    for (const std::string& word : WordList(words)) {
        if (SkipWord(text, pos, word))
            return true;
    }
    return false;
}
