#include <cstdio>

#include "answers/Reading.h"

namespace {

// Digits with an optional sign: a division of negative numbers has a
// negative quotient or remainder ("-3 R1", "0 R-2").
bool ReadSigned(std::string_view plain, size_t* pos, int64_t* value)
{
    bool negative = false;
    if (*pos < plain.size() && (plain[*pos] == '-' || plain[*pos] == '+')) {
        negative = plain[*pos] == '-';
        (*pos)++;
        SkipSpaces(plain, pos);
    }
    if (!ReadCount(plain, pos, value))
        return false;
    if (negative)
        *value = -*value;
    return true;
}

}  // namespace

// "12 R5", "12r5", "12 remainder 5", "12 rem 5" (the words of the language);
// a quotient alone where the remainder is 0.
AnswerCheck CheckRemainder(const ExpectedAnswerRecord& expected, std::string_view plain)
{
    size_t pos = 0;
    int64_t quotient = 0;
    if (!ReadSigned(plain, &pos, &quotient))
        return Verdict(VerdictUnreadable, AnswerTexts().UnreadableNumber);
    SkipSpaces(plain, &pos);
    int64_t remainder = 0;
    bool hasRemainder = false;
    if (pos < plain.size()) {
        if (!SkipAnyWord(plain, &pos, AnswerTexts().RemainderWords))
            return Verdict(VerdictUnreadable, AnswerTexts().UnreadableNumber);
        if (!ReadSigned(plain, &pos, &remainder))
            return Verdict(VerdictUnreadable, AnswerTexts().UnreadableNumber);
        SkipSpaces(plain, &pos);
        if (pos != plain.size())
            return Verdict(VerdictUnreadable, AnswerTexts().UnreadableNumber);
        hasRemainder = true;
    }
    if (quotient == expected.Whole && remainder == expected.Numerator)
        return Verdict(VerdictRight, AnswerTexts().Right);
    if (quotient == expected.Whole && !hasRemainder)
        return Verdict(VerdictForm, AnswerTexts().GiveTheRemainder);
    // The same value with too large a remainder: 11 R13 for 12 R5 by 8.
    const __int128 value = __int128(quotient) * expected.Divisor + remainder;
    const __int128 expectedValue = __int128(expected.Whole) * expected.Divisor + expected.Numerator;
    if (hasRemainder && expected.Divisor > 0 && remainder >= expected.Divisor && value == expectedValue) {
        char message[AnswerMessageSize];
        std::snprintf(message, sizeof(message), AnswerTexts().RemainderBelow, static_cast<long long>(expected.Divisor));
        return Verdict(VerdictForm, message);
    }
    return Verdict(VerdictWrong, AnswerTexts().NotYet);
}
