#include <cstdio>
#include <cstring>

#include "answers/answers.h"

namespace {

void CopyText(char* to, size_t size, const char* from)
{
    std::snprintf(to, size, "%s", from ? from : "");
}

// Keeps the sign, the digits and where the point stood; anything else in the
// shown text (a unit, a space) is not part of the value.
void ReadShownDecimal(ExpectedAnswerRecord* answer, const char* shown)
{
    size_t length = 0;
    bool point = false;
    int scale = 0;
    const char* p = shown ? shown : "";
    while (*p == ' ')
        p++;
    if (*p == '-' || *p == '+') {
        answer->Negative = *p == '-';
        p++;
    }
    for (; *p; p++) {
        if (*p >= '0' && *p <= '9') {
            if (length + 1 < sizeof(answer->Digits)) {
                answer->Digits[length++] = *p;
                scale += point ? 1 : 0;
            }
        } else if (*p == '.' && !point) {
            point = true;
        } else if (*p != ',') {
            break;
        }
    }
    answer->Digits[length] = '\0';
    if (length == 0)
        CopyText(answer->Digits, sizeof(answer->Digits), "0");
    answer->Scale = static_cast<int8_t>(scale);
}

int64_t Magnitude(int64_t value)
{
    // The most negative value has no magnitude in 64 bits; no question asks it.
    return value < 0 ? (value == INT64_MIN ? INT64_MAX : -value) : value;
}

int64_t Gcd(int64_t a, int64_t b)
{
    while (b != 0) {
        const int64_t t = a % b;
        a = b;
        b = t;
    }
    return a == 0 ? 1 : a;
}

}  // namespace

ExpectedAnswerRecord WholeAnswer(const char* shown, AnswerUnit unit)
{
    ExpectedAnswerRecord answer = {};
    answer.Form = AnswerWhole;
    ReadShownDecimal(&answer, shown);
    answer.Scale = 0;
    answer.Unit = unit;
    return answer;
}

ExpectedAnswerRecord WholeAnswer(int64_t value, AnswerUnit unit)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%lld", static_cast<long long>(value));
    return WholeAnswer(text, unit);
}

ExpectedAnswerRecord RemainderAnswer(int64_t quotient, int64_t remainder, int64_t divisor)
{
    ExpectedAnswerRecord answer = {};
    answer.Form = AnswerRemainder;
    answer.Whole = quotient;
    answer.Numerator = remainder;
    answer.Divisor = Magnitude(divisor);
    return answer;
}

ExpectedAnswerRecord FractionAnswer(int64_t whole, int64_t numerator, int64_t denominator)
{
    ExpectedAnswerRecord answer = {};
    answer.Form = AnswerFraction;
    // An undefined answer (a division by a fraction of value 0) keeps its
    // zero denominator, as it is shown, and the checker takes nothing for it.
    if (denominator == 0) {
        answer.Whole = whole;
        answer.Numerator = numerator;
        return answer;
    }
    // One sign for the value: whole + numerator / denominator as a magnitude.
    __int128 top = static_cast<__int128>(whole) * denominator + numerator;
    __int128 bottom = denominator;
    if (bottom < 0) {
        top = -top;
        bottom = -bottom;
    }
    answer.FractionNegative = top < 0;
    if (top < 0)
        top = -top;
    const int64_t g = Gcd(static_cast<int64_t>(top % bottom), static_cast<int64_t>(bottom));
    answer.Whole = static_cast<int64_t>(top / bottom);
    answer.Numerator = static_cast<int64_t>(top % bottom) / g;
    answer.Denominator = static_cast<int64_t>(bottom) / g;
    if (answer.Numerator == 0)
        answer.Denominator = 1;
    return answer;
}

ExpectedAnswerRecord DecimalAnswer(const char* shown, AnswerUnit unit, bool rounded)
{
    ExpectedAnswerRecord answer = {};
    answer.Form = AnswerDecimal;
    ReadShownDecimal(&answer, shown);
    answer.Unit = unit;
    answer.Rounded = rounded;
    return answer;
}

ExpectedAnswerRecord ListAnswer(const int64_t* items, int count, bool distinct)
{
    ExpectedAnswerRecord answer = {};
    answer.Form = AnswerList;
    answer.Distinct = distinct;
    for (int i = 0; i < count && i < AnswerMaxItems; i++)
        answer.Items[answer.ItemCount++] = items[i];
    return answer;
}

ExpectedAnswerRecord ChoiceAnswer(const char* const* choices, int count, int correct)
{
    ExpectedAnswerRecord answer = {};
    answer.Form = AnswerChoice;
    for (int i = 0; i < count && i < AnswerMaxChoices; i++)
        CopyText(answer.Choices[answer.ChoiceCount++], AnswerChoiceSize, choices[i]);
    answer.Correct = static_cast<int8_t>(correct >= 0 && correct < answer.ChoiceCount ? correct : 0);
    return answer;
}

ExpectedAnswerRecord ShuffledChoiceAnswer(const char* const* choices, int count, int correct, uint64_t seed)
{
    ExpectedAnswerRecord answer = ChoiceAnswer(choices, count, correct);
    // Fisher-Yates over a generator of its own (splitmix64), so that the
    // question's random stream draws the same values with or without it.
    uint64_t state = seed;
    for (int i = answer.ChoiceCount - 1; i > 0; i--) {
        state += 0x9E3779B97F4A7C15ULL;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        const int j = static_cast<int>(z % static_cast<uint64_t>(i + 1));
        char held[AnswerChoiceSize];
        std::memcpy(held, answer.Choices[i], AnswerChoiceSize);
        std::memcpy(answer.Choices[i], answer.Choices[j], AnswerChoiceSize);
        std::memcpy(answer.Choices[j], held, AnswerChoiceSize);
        if (answer.Correct == i)
            answer.Correct = static_cast<int8_t>(j);
        else if (answer.Correct == j)
            answer.Correct = static_cast<int8_t>(i);
    }
    return answer;
}
