#include <string>
#include <vector>

#include "answers/Reading.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void Replace(std::string* text, const std::string& from, const std::string& to)
{
    for (size_t at = text->find(from); at != std::string::npos; at = text->find(from, at + to.size()))
        text->replace(at, from.size(), to);
}

// A choice read without what a sentence puts around it ("It is a ...", "the",
// "of the circle", a full stop), with one spelling of "centre" and without
// spaced multiplication signs, so that "It is the Center." is "center" and
// "2 x pi x r" is "2 pi r".
std::string Words(std::string text)
{
    while (!text.empty() && (text.back() == '.' || text.back() == ' '))
        text.pop_back();
    for (const char* lead : {"it is ", "it's ", "a ", "an ", "the "}) {
        const std::string prefix = lead;
        if (text.compare(0, prefix.size(), prefix) == 0)
            text.erase(0, prefix.size());
    }
    for (const char* tail : {" of the circle", " of a circle"}) {
        if (EndsWith(text, tail))
            text.erase(text.size() - std::string(tail).size());
    }
    Replace(&text, "centre", "center");
    Replace(&text, " x ", " ");
    if (text.size() == 2 && text[1] == ')')
        text.pop_back();
    return text;
}

std::string WithoutSpaces(const std::string& text)
{
    std::string joined;
    for (char c : text) {
        if (c != ' ')
            joined.push_back(c);
    }
    return joined;
}

std::string FirstWord(const std::string& text)
{
    return text.substr(0, text.find(' '));
}

// The one choice the typed words name: the whole of it; else the choice
// without a trailing "angle" or "lines" ("acute angle" for "acute"); else the
// only choice whose first word was typed ("intersecting" for "intersecting
// lines"). -1 when none or more than one fits.
int ChoiceNamed(const ExpectedAnswerRecord& expected, const std::string& typed)
{
    std::vector<std::string> choices;
    for (int i = 0; i < expected.ChoiceCount; i++)
        choices.push_back(Words(PlainProgramText(expected.Choices[i])));
    for (int i = 0; i < expected.ChoiceCount; i++) {
        if (WithoutSpaces(choices[i]) == WithoutSpaces(typed))
            return i;
    }
    for (const char* tail : {" angle", " angles", " lines", " line", " shape"}) {
        if (!EndsWith(typed, tail))
            continue;
        const std::string shorter = typed.substr(0, typed.size() - std::string(tail).size());
        for (int i = 0; i < expected.ChoiceCount; i++) {
            if (WithoutSpaces(choices[i]) == WithoutSpaces(shorter))
                return i;
        }
    }
    int named = -1;
    for (int i = 0; i < expected.ChoiceCount; i++) {
        if (choices[i].find(' ') != std::string::npos && FirstWord(choices[i]) == typed) {
            if (named >= 0)
                return -1;
            named = i;
        }
    }
    return named;
}

}  // namespace

AnswerCheck CheckChoiceText(const ExpectedAnswerRecord& expected, std::string_view plain)
{
    std::string typed = Words(std::string(plain));
    if (typed == "y")
        typed = "yes";
    if (typed == "n")
        typed = "no";
    const int choice = ChoiceNamed(expected, typed);
    if (choice < 0)
        return Verdict(VerdictUnreadable, AnswerTexts().NotAChoice);
    return CheckChoice(expected, choice);
}
