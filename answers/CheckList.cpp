#include <algorithm>
#include <vector>

#include "answers/Reading.h"

namespace {

// More numbers than any list a question asks for.
constexpr size_t TypedItemsLimit = 256;

// Numbers may be parted by commas, semicolons, spaces, "and", "&" or
// multiplication signs; a power "2^3" stands for its factor three times.
bool ReadItems(std::string_view plain, std::vector<int64_t>* items)
{
    size_t pos = 0;
    while (pos < plain.size()) {
        const char c = plain[pos];
        // A full stop may end the list, but never parts two numbers: "2.5" is no list.
        if (c == ',' || c == ';' || c == ' ' || c == 'x' || c == '&' || (c == '.' && pos + 1 == plain.size())) {
            pos++;
            continue;
        }
        if (SkipAnyWord(plain, &pos, AnswerTexts().AndWords))
            continue;
        int64_t item = 0;
        if (!ReadCount(plain, &pos, &item))
            return false;
        int64_t power = 1;
        SkipSpaces(plain, &pos);
        if (pos < plain.size() && plain[pos] == '^') {
            pos++;
            SkipSpaces(plain, &pos);
            if (!ReadCount(plain, &pos, &power) || power < 1 || static_cast<size_t>(power) > TypedItemsLimit)
                return false;
        }
        for (int64_t i = 0; i < power; i++)
            items->push_back(item);
        if (items->size() > TypedItemsLimit)
            return false;
    }
    return !items->empty();
}

}  // namespace

AnswerCheck CheckList(const ExpectedAnswerRecord& expected, std::string_view plain)
{
    std::vector<int64_t> typed;
    if (!ReadItems(plain, &typed))
        return Verdict(VerdictUnreadable, AnswerTexts().NotAList);
    std::vector<int64_t> wanted(expected.Items, expected.Items + expected.ItemCount);
    std::sort(typed.begin(), typed.end());
    std::sort(wanted.begin(), wanted.end());
    if (expected.Distinct) {
        typed.erase(std::unique(typed.begin(), typed.end()), typed.end());
        wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    }
    return typed == wanted ? Verdict(VerdictRight, AnswerTexts().Right) : Verdict(VerdictWrong, AnswerTexts().NotYet);
}
