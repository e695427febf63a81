/*
 * Decides whether the unit typed after a number is the expected one, and writes that unit for
 * display. MatchUnit builds a list of accepted spellings from the abbreviation, the names and the
 * words for squares in AnswerTexts, and compares the typed text with them in full. Spaces are
 * removed from both sides first, so "sq cm" and "sqcm" are the same. CheckNumber asks for the
 * match only after the value has proved right.
 */
#include <vector>

#include "answers/Reading.h"

namespace {

std::string WithoutSpaces(std::string_view text)
{
    std::string joined;
    for (char c : text) {
        if (c != ' ')
            joined.push_back(c);
    }
    while (!joined.empty() && joined.back() == '.')
        joined.pop_back();
    return joined;
}

void Replace(std::string* text, std::string_view from, std::string_view to)
{
    const size_t at = text->find(from);
    if (at != std::string::npos)
        text->replace(at, from.size(), to);
}

// The unit's name as schools on either side of the ocean spell it, with
// its plural: "meter", "metre", "milimeter" also as "millimetre".
std::vector<std::string> NameSpellings(const std::string& name)
{
    std::vector<std::string> spellings;
    // Without this, an empty name would yield the spelling "s".
    if (name.empty())
        return spellings;
    std::string british = name;
    Replace(&british, "meter", "metre");
    Replace(&british, "liter", "litre");
    std::vector<std::string> stems = {name, british};
    // The count is taken before the loop because each turn appends to stems. Only the first two
    // are corrected, which gives four stems in all, some of them equal.
    for (size_t i = 0, count = stems.size(); i < count; i++) {
        std::string corrected = stems[i];
        Replace(&corrected, "mili", "milli");
        Replace(&corrected, "deca", "deka");
        stems.push_back(corrected);
    }
    for (const std::string& stem : stems) {
        spellings.push_back(stem);
        spellings.push_back(stem + "s");
    }
    return spellings;
}

}  // namespace

UnitMatch MatchUnit(std::string_view rest, const AnswerUnit& unit)
{
    const std::string typed = WithoutSpaces(rest);
    if (typed.empty())
        return UnitMatch::Absent;
    const std::string abbreviation = WithoutSpaces(PlainProgramText(unit.Abbreviation));
    std::vector<std::string> names = NameSpellings(WithoutSpaces(PlainProgramText(unit.Name)));
    if (unit.Plural[0] != '\0')
        names.push_back(WithoutSpaces(PlainProgramText(unit.Plural)));
    std::vector<std::string> accepted;
    if (unit.Power == 2) {
        // An empty abbreviation would let a bare "^2" or "sq" pass as the unit.
        if (!abbreviation.empty()) {
            for (const char* form : {"^2", "2"})
                accepted.push_back(abbreviation + form);
            for (const std::string& form : WordList(AnswerTexts().SquareWords))
                accepted.push_back(WithoutSpaces(form) + abbreviation);
        }
        for (const std::string& name : names) {
            for (const std::string& form : WordList(AnswerTexts().SquareWords))
                accepted.push_back(WithoutSpaces(form) + name);
            for (const std::string& form : WordList(AnswerTexts().SquaredWords))
                accepted.push_back(name + WithoutSpaces(form));
            accepted.push_back(name + "^2");
        }
    } else if (unit.Power == 1) {
        if (!abbreviation.empty())
            accepted.push_back(abbreviation);
        accepted.insert(accepted.end(), names.begin(), names.end());
    }
    for (const std::string& form : accepted) {
        if (typed == form)
            return UnitMatch::Same;
    }
    // With a power of 0 the accepted list stays empty, so whatever was typed ends here, and
    // CheckNumber replies that the answer has no unit.
    return UnitMatch::Other;
}

// The text brings its own leading space, so that it can follow the number directly: "5 cm²", but
// "25%". The plural flag matters for names alone; a unit without a Plural text gets an "s" on its
// name.
std::string ShownUnit(const AnswerUnit& unit, bool plural)
{
    if (unit.Power == 0)
        return "";
    if (unit.Abbreviation[0] != '\0') {
        const std::string abbreviation = unit.Abbreviation;
        const std::string square = unit.Power == 2 ? "²" : "";
        return (abbreviation == "%" ? "" : " ") + abbreviation + square;
    }
    if (unit.Name[0] == '\0')
        return "";
    const std::string name =
        plural && unit.Plural[0] != '\0' ? std::string(unit.Plural) : std::string(unit.Name) + (plural ? "s" : "");
    return std::string(" ") + (unit.Power == 2 ? "square " : "") + name;
}
