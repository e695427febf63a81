/*
 * Judges a typed fraction, mixed number or whole number against the expected one, first by value
 * and then by the way it is written. ReadFraction splits the text into its parts; text with a
 * decimal mark goes to DecimalEquals instead, so that a right decimal earns a hint and not a plain
 * "wrong". Values are compared in 128-bit integers, without rounding. FormatMixed writes the
 * expected value for messages and, through FormatExpectedFraction, for FormatExpectedAnswer.
 */
#include <cstdio>

#include "answers/Reading.h"

namespace {

using Wide = __int128;

// At least 1 for any b from 0 up, even for 0 and 0, so callers can divide by the result.
Wide Gcd(Wide a, Wide b)
{
    if (a < 0)
        a = -a;
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a == 0 ? 1 : a;
}

// A fraction as typed: whole part, fraction part, and which parts were there.
struct TypedFraction {
    bool negative = false;
    int64_t whole = 0;
    int64_t numerator = 0;
    // 1 and not 0, so that a whole number typed alone has the value whole * 1 + 0.
    int64_t denominator = 1;
    bool hasWhole = false;
    bool hasFraction = false;
};

enum class Reading { Read, Decimal, Unreadable };

// Needs text that is not empty. A sign in front counts for the whole value. The first number is
// the numerator if a slash follows ("7/4") and the whole part otherwise ("1 3/4", "2"). Parts are
// stored as typed; reducing them and refusing a zero denominator is left to CheckFraction.
Reading ReadFraction(std::string_view plain, TypedFraction* out)
{
    size_t pos = 0;
    if (plain[pos] == '+' || plain[pos] == '-') {
        out->negative = plain[pos] == '-';
        pos++;
        SkipSpaces(plain, &pos);
    }
    int64_t first = 0;
    if (!ReadCount(plain, &pos, &first))
        return plain.find_first_of(".,") != std::string_view::npos ? Reading::Decimal : Reading::Unreadable;
    SkipSpaces(plain, &pos);
    if (pos < plain.size() && (plain[pos] == '.' || plain[pos] == ','))
        return Reading::Decimal;
    if (pos < plain.size() && plain[pos] == '/') {
        pos++;
        SkipSpaces(plain, &pos);
        if (!ReadCount(plain, &pos, &out->denominator))
            return Reading::Unreadable;
        out->numerator = first;
        out->hasFraction = true;
    } else {
        out->whole = first;
        out->hasWhole = true;
        // A hyphen here joins and does not subtract: "1-3/4" is one and three quarters.
        if (pos < plain.size() && (plain[pos] == '-' || plain[pos] == '+')) {
            pos++;
            SkipSpaces(plain, &pos);
        } else {
            SkipAnyWord(plain, &pos, AnswerTexts().AndWords);
        }
        if (pos < plain.size()) {
            if (!ReadCount(plain, &pos, &out->numerator))
                return Reading::Unreadable;
            SkipSpaces(plain, &pos);
            if (pos >= plain.size() || plain[pos] != '/')
                return Reading::Unreadable;
            pos++;
            SkipSpaces(plain, &pos);
            if (!ReadCount(plain, &pos, &out->denominator))
                return Reading::Unreadable;
            out->hasFraction = true;
        }
    }
    SkipSpaces(plain, &pos);
    return pos == plain.size() ? Reading::Read : Reading::Unreadable;
}

// The sign is written once, in front, since FractionAnswer keeps the parts as magnitudes. Testing
// the numerator first makes the value 0 come out as "0" and not "0/1".
void FormatMixed(const ExpectedAnswerRecord& expected, char* text, size_t size)
{
    const char* sign = expected.FractionNegative ? "-" : "";
    if (expected.Numerator == 0)
        std::snprintf(text, size, "%s%lld", sign, static_cast<long long>(expected.Whole));
    else if (expected.Whole == 0)
        std::snprintf(text, size, "%s%lld/%lld", sign, static_cast<long long>(expected.Numerator),
                      static_cast<long long>(expected.Denominator));
    else
        std::snprintf(text, size, "%s%lld %lld/%lld", sign, static_cast<long long>(expected.Whole),
                      static_cast<long long>(expected.Numerator), static_cast<long long>(expected.Denominator));
}

// A decimal of the same value as the fraction: its digits over a power of ten.
bool DecimalEquals(const ExpectedAnswerRecord& expected, std::string_view plain)
{
    size_t pos = 0;
    ExactDecimal typed;
    if (!ReadDecimal(plain, &pos, false, &typed))
        return false;
    SkipSpaces(plain, &pos);
    if (pos != plain.size() || typed.whole.size() + typed.fraction.size() > NumberDigitsLimit)
        return false;
    Wide top = 0, bottom = 1;
    for (char c : typed.whole + typed.fraction)
        top = top * 10 + (c - '0');
    for (size_t i = 0; i < typed.fraction.size(); i++)
        bottom *= 10;
    const Wide expectedTop = Wide(expected.Whole) * expected.Denominator + expected.Numerator;
    // Cross-multiplied, so nothing is rounded: for 3/4, "0.75" gives 75 * 4 = 300 and 3 * 100 =
    // 300, while "0.33" for 1/3 gives 99 against 100.
    return typed.negative == expected.FractionNegative && top * expected.Denominator == expectedTop * bottom;
}

}  // namespace

AnswerCheck CheckFraction(const ExpectedAnswerRecord& expected, std::string_view plain)
{
    if (expected.Denominator == 0)
        return Verdict(VerdictWrong, AnswerTexts().DividesByZero);
    TypedFraction typed;
    switch (ReadFraction(plain, &typed)) {
    case Reading::Unreadable:
        return Verdict(VerdictUnreadable, AnswerTexts().UnreadableNumber);
    case Reading::Decimal:
        if (DecimalEquals(expected, plain))
            return Verdict(VerdictForm, AnswerTexts().WriteAsFraction);
        return Verdict(VerdictWrong, AnswerTexts().NotYet);
    case Reading::Read:
        break;
    }
    if (typed.denominator == 0)
        return Verdict(VerdictUnreadable, AnswerTexts().ZeroBelowTheLine);

    // Values compared reduced: both tops stay below 10^37, far inside 128 bits.
    const Wide top = Wide(typed.whole) * typed.denominator + typed.numerator;
    // FractionAnswer has already reduced the expected value, so reducing the typed one makes equal
    // values agree in both parts: "1 2/4" is 6 over 4, g is 2, and 3 over 2 matches 1 1/2.
    const Wide g = Gcd(top, typed.denominator);
    const bool negative = typed.negative && top != 0;
    const Wide expectedTop = Wide(expected.Whole) * expected.Denominator + expected.Numerator;
    if (negative != expected.FractionNegative || top / g != expectedTop ||
        typed.denominator / g != expected.Denominator)
        return Verdict(VerdictWrong, AnswerTexts().NotYet);

    // From here on the value is right and only the writing is judged. A numerator of 0 is let
    // through, because "2 0/4" would otherwise fail on Gcd(0, 4) = 4.
    if (typed.hasFraction && Gcd(typed.numerator, typed.denominator) > 1 && typed.numerator != 0)
        return Verdict(VerdictForm, AnswerTexts().LowestTerms);
    if (typed.hasWhole && typed.hasFraction && typed.numerator >= typed.denominator)
        return Verdict(VerdictForm, AnswerTexts().MixedNumber);
    // An improper fraction alone is right: "9/4" is told that it is 2 1/4. Unreduced ones were
    // turned back above, so the whole-number text is for a denominator of 1, as in "3/1".
    if (!typed.hasWhole && typed.hasFraction && typed.numerator >= typed.denominator && expectedTop != 0) {
        char shown[80];
        FormatMixed(expected, shown, sizeof(shown));
        char message[AnswerMessageSize];
        std::snprintf(message, sizeof(message),
                      expected.Numerator == 0 ? AnswerTexts().RightAsWholeNumber : AnswerTexts().RightAsMixedNumber,
                      shown);
        return Verdict(VerdictRight, message);
    }
    return Verdict(VerdictRight, AnswerTexts().Right);
}

void FormatExpectedFraction(const ExpectedAnswerRecord& expected, char* text, size_t size)
{
    FormatMixed(expected, text, size);
}
