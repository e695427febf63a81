#include <cstdio>

#include "answers/Reading.h"

namespace {

// The unit as the answer shows it, for the child to read in a message.
std::string MessageUnit(const AnswerUnit& unit)
{
    std::string shown = unit.Abbreviation[0] ? unit.Abbreviation : unit.Name;
    if (unit.Abbreviation[0] && unit.Power == 2)
        shown += "²";
    return shown;
}

// The value exactly as shown (or, for a rounded answer, anything that rounds
// to it), and the unit if one is written; commas read as thousands groups
// where `thousands` says so.
AnswerCheck CheckNumberRead(const ExpectedAnswerRecord& expected, std::string_view plain, bool thousands)
{
    size_t pos = 0;
    ExactDecimal typed;
    if (!ReadDecimal(plain, &pos, thousands, &typed))
        return Verdict(VerdictUnreadable, AnswerTexts().UnreadableNumber);
    SkipSpaces(plain, &pos);
    if (pos < plain.size() && (plain[pos] == '/' || (plain[pos] >= '0' && plain[pos] <= '9')))
        return Verdict(VerdictWrong, AnswerTexts().NotYet);
    const ExactDecimal value = ExpectedDecimal(expected);
    const size_t places = expected.Scale > 0 ? static_cast<size_t>(expected.Scale) : 0;
    const bool right = expected.Rounded ? RoundsTo(typed, value, places) : SameDecimal(typed, value);
    if (!right)
        return Verdict(VerdictWrong, AnswerTexts().NotYet);
    switch (MatchUnit(plain.substr(pos), expected.Unit)) {
    case UnitMatch::Absent:
    case UnitMatch::Same:
        return Verdict(VerdictRight, AnswerTexts().Right);
    case UnitMatch::Other:
        break;
    }
    if (expected.Unit.Power == 0)
        return Verdict(VerdictForm, AnswerTexts().NoUnit);
    char message[AnswerMessageSize];
    std::snprintf(message, sizeof(message), AnswerTexts().CheckTheUnit, MessageUnit(expected.Unit).c_str());
    return Verdict(VerdictForm, message);
}

}  // namespace

// Whole numbers and decimals.
AnswerCheck CheckNumber(const ExpectedAnswerRecord& expected, std::string_view plain)
{
    const AnswerCheck check = CheckNumberRead(expected, plain, expected.Form == AnswerWhole);
    // "32,767" may group thousands or mark decimals: a decimal answer takes
    // either reading.
    if (expected.Form == AnswerDecimal && AnswerTexts().Decimal == '.' && check.Verdict == VerdictWrong &&
        plain.find(',') != std::string_view::npos) {
        const AnswerCheck grouped = CheckNumberRead(expected, plain, true);
        if (grouped.Verdict == VerdictRight || grouped.Verdict == VerdictForm)
            return grouped;
    }
    return check;
}
