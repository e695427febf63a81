/*
 * Converts between UTF-8 bytes and QString; null gives an empty string.
 */
#include "platform/text/Text.h"

#include <cstring>

QString FromProgramText(const char* text, int len)
{
    if (!text)
        return {};
    return QString::fromUtf8(text, len < 0 ? static_cast<qsizetype>(std::strlen(text)) : len);
}

std::string ToProgramText(const QString& text)
{
    return text.toStdString();
}
