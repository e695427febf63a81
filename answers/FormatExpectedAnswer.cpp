/*
 * Writes the expected answer as the text to show for it. FormatExpectedAnswer builds the text by
 * the answer's form, with separators and patterns from AnswerTexts, and copies it into the
 * caller's buffer once at the end. Text too long for the buffer is cut, and the result is still
 * terminated.
 */
#include <cstdio>
#include <string>

#include "answers/Reading.h"

namespace {

std::string ShownDecimal(const ExpectedAnswerRecord& expected)
{
    std::string digits = expected.Digits;
    const size_t scale = expected.Scale > 0 ? static_cast<size_t>(expected.Scale) : 0;
    if (scale > 0) {
        // Pads with zeros so that a digit stands before the point: "5" with scale 2 becomes "005"
        // and then "0.05".
        if (digits.size() <= scale)
            digits.insert(0, scale + 1 - digits.size(), '0');
        digits.insert(digits.size() - scale, 1, AnswerTexts().Decimal);
    }
    // A zero such as "0.00" gets no minus sign.
    const bool zero = digits.find_first_not_of("0.,") == std::string::npos;
    return (expected.Negative && !zero ? "-" : "") + digits;
}

}  // namespace

void FormatExpectedAnswer(const ExpectedAnswerRecord& expected, char* buffer, int size)
{
    // Tested before the cast to size_t below, which would turn a negative size into a huge one.
    if (!buffer || size < 1)
        return;
    std::string text;
    switch (expected.Form) {
    case AnswerWhole:
    case AnswerDecimal: {
        const std::string number = ShownDecimal(expected);
        // Only the exact text "1" takes the singular; "1.0" and "-1" take the plural.
        text = number + ShownUnit(expected.Unit, number != "1");
        break;
    }
    case AnswerRemainder: {
        char shown[64];
        if (expected.Numerator != 0)
            std::snprintf(shown, sizeof(shown), AnswerTexts().QuotientAndRemainder,
                          static_cast<long long>(expected.Whole), static_cast<long long>(expected.Numerator));
        else
            std::snprintf(shown, sizeof(shown), "%lld", static_cast<long long>(expected.Whole));
        text = shown;
        break;
    }
    case AnswerFraction: {
        char shown[80];
        FormatExpectedFraction(expected, shown, sizeof(shown));
        text = shown;
        break;
    }
    case AnswerList:
        for (int i = 0; i < expected.ItemCount; i++) {
            if (i > 0)
                text += AnswerTexts().ListSeparator;
            text += std::to_string(expected.Items[i]);
        }
        break;
    case AnswerChoice:
        if (expected.ChoiceCount > 0)
            text = expected.Choices[expected.Correct];
        break;
    case AnswerNone:
        break;
    }
    std::snprintf(buffer, static_cast<size_t>(size), "%s", text.c_str());
}
