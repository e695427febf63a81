#pragma once
// How the checker reads typed text: one plain form for every notation a
// child may use, and the numbers in it. Internal to answers/.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "answers/answers.h"

// Longer typed texts are no answer of any form.
constexpr size_t TypedTextLimit = 400;
// Digits of one number that the fraction, remainder and list checks take:
// beyond them a product of two could leave 128 bits.
constexpr size_t NumberDigitsLimit = 18;

// The typed UTF-8 text with lower-case letters, one space between words,
// "x" for every multiplication sign, "/" for division and fraction slashes,
// "-" for minus and dashes, "^2" for a superscript two and " 1/2" for "½".
// False when the text is too long to be an answer.
bool PlainTyped(const char* typed, std::string* plain);
// A program text in the same plain form.
std::string PlainProgramText(const char* text);

// An exact decimal: digits without leading zeros before the point and
// without trailing zeros after it, so that equal values have equal fields.
struct ExactDecimal {
    bool negative = false;
    std::string whole;     // "" for zero
    std::string fraction;  // digits after the point
};

void NormaliseDecimal(ExactDecimal* value);
bool SameDecimal(const ExactDecimal& a, const ExactDecimal& b);
ExactDecimal ExpectedDecimal(const ExpectedAnswerRecord& expected);
// a rounded half up to `places` digits after the point equals b.
bool RoundsTo(const ExactDecimal& a, const ExactDecimal& b, size_t places);

// Reads an optional sign and a decimal at text[*pos], moving *pos past it.
// A comma is a thousands separator when three digits follow it and a point
// comes later, or when wholeForm is set and three digits end the group;
// otherwise it is the decimal comma.
bool ReadDecimal(std::string_view text, size_t* pos, bool wholeForm, ExactDecimal* value);
// Reads digits only (no sign, no separators), at most NumberDigitsLimit.
bool ReadCount(std::string_view text, size_t* pos, int64_t* value);
void SkipSpaces(std::string_view text, size_t* pos);
// The word at *pos, if it is one of the given; moves past it and the spaces after it.
bool SkipWord(std::string_view text, size_t* pos, std::string_view word);
// SkipWord for any word of a list parted by "|" (a text of AnswerTexts),
// the longest first, so "rem" is never read as "r".
bool SkipAnyWord(std::string_view text, size_t* pos, const char* words);
// The words of such a list, each in the plain form.
std::vector<std::string> WordList(const char* words);

enum class UnitMatch { Absent, Same, Other };
// What the rest of the text, after the number, says of the unit.
UnitMatch MatchUnit(std::string_view rest, const AnswerUnit& unit);
// The unit as the answer shows it after a number, UTF-8 ("km²", "%", "months").
std::string ShownUnit(const AnswerUnit& unit, bool plural);

AnswerCheck Verdict(AnswerVerdict verdict, const char* message);

AnswerCheck CheckFraction(const ExpectedAnswerRecord& expected, std::string_view plain);
AnswerCheck CheckRemainder(const ExpectedAnswerRecord& expected, std::string_view plain);
AnswerCheck CheckList(const ExpectedAnswerRecord& expected, std::string_view plain);
AnswerCheck CheckChoiceText(const ExpectedAnswerRecord& expected, std::string_view plain);
AnswerCheck CheckNumber(const ExpectedAnswerRecord& expected, std::string_view plain);
// The fraction as the answer shows it: "-1 3/4", "5/6", "2".
void FormatExpectedFraction(const ExpectedAnswerRecord& expected, char* text, size_t size);
