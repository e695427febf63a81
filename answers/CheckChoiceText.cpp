#include <string>

#include "answers/Reading.h"

namespace {

// A choice read without what a sentence puts around it ("It is a ...",
// "the", a full stop) and without spaces, so that "l x w" is "lxw".
std::string Bare(std::string text)
{
    for (const char* lead : {"it is ", "it's ", "a ", "an ", "the "}) {
        const std::string prefix = lead;
        if (text.compare(0, prefix.size(), prefix) == 0)
            text.erase(0, prefix.size());
    }
    std::string bare;
    for (char c : text) {
        if (c != ' ')
            bare.push_back(c);
    }
    while (!bare.empty() && bare.back() == '.')
        bare.pop_back();
    if (bare.size() == 2 && bare[1] == ')')
        bare.pop_back();
    return bare;
}

}  // namespace

AnswerCheck CheckChoiceText(const ExpectedAnswerRecord& expected, std::string_view plain)
{
    std::string typed = Bare(std::string(plain));
    if (typed == "y")
        typed = "yes";
    if (typed == "n")
        typed = "no";
    for (int i = 0; i < expected.ChoiceCount; i++) {
        if (Bare(PlainProgramText(expected.Choices[i])) == typed)
            return CheckChoice(expected, i);
    }
    return Verdict(VerdictUnreadable, "That is not one of the choices.");
}
