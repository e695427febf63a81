/*
 * Builds the unit part of an expected answer from a table entry and a power, with the looked-up
 * abbreviation, name and plural each cut to fit its buffer.
 */
#include <cstdio>

#include "questions/measurement/measurement.h"

AnswerUnit AnswerUnitOf(const UnitEntry& unit, int8_t power)
{
    AnswerUnit answer = {};
    std::snprintf(answer.Abbreviation, sizeof(answer.Abbreviation), "%s", UnitAbbreviation(unit));
    std::snprintf(answer.Name, sizeof(answer.Name), "%s", WinNlsText("Units", unit.Name));
    answer.Power = power;
    std::snprintf(answer.Plural, sizeof(answer.Plural), "%s", WinNlsText("Units", unit.Plural));
    return answer;
}

PCSZ UnitAbbreviation(const UnitEntry& unit)
{
    return WinNlsText("Units", unit.Abbreviation);
}
