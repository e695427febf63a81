#include <cstdio>

#include "questions/measurement/measurement.h"

// The table's fields are zero-padded rather than terminated, so each copy
// reads no more than its field holds.
AnswerUnit AnswerUnitOf(const UnitEntry& unit, int8_t power)
{
    AnswerUnit answer = {};
    std::snprintf(answer.Abbreviation, sizeof(answer.Abbreviation), "%.*s", static_cast<int>(sizeof(unit.Abbreviation)),
                  unit.Abbreviation);
    std::snprintf(answer.Name, sizeof(answer.Name), "%.*s", static_cast<int>(sizeof(unit.Name)), unit.Name);
    answer.Power = power;
    return answer;
}
