/*
 * Writes the average with one decimal, then puts the country's decimal sign over the point; if
 * that sign cannot be had, the point stays as written.
 */
#include <cstdio>
#include <cstring>

#include "platform/pmnls.h"
#include "progress/progress.h"

void FormatAverageSeconds(PSZ text, ULONG size, const ProgressFigures& figures, BOOL languageDecimal)
{
    std::snprintf(text, size, "%.1f", AverageSeconds(figures));
    COUNTRYINFO country = {};
    ULONG length = 0;
    if (!languageDecimal || DosQueryCtryInfo(sizeof(country), &country, &length) != NO_ERROR ||
        country.szDecimal[0] == '\0')
        return;
    if (char* point = std::strchr(text, '.'))
        *point = country.szDecimal[0];
}
