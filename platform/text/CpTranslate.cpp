/*
 * Translates a string between code pages by way of a QString: Decode reads the source, Encode
 * writes the target. Both know only UTF-8 and code page 437. The result is cut to the caller's
 * buffer and terminated.
 */
#include <QList>
#include <cstring>
#include <string>

#include "platform/pmwin.h"
#include "platform/text/Text.h"

namespace {

bool Decode(ULONG cp, PCSZ text, QString* out)
{
    switch (cp) {
    case CP_UTF8:
        *out = QString::fromUtf8(text);
        return true;
    case CP_PC437:
        *out = FromCp437(text);
        return true;
    default:
        return false;
    }
}

bool Encode(ULONG cp, const QString& text, std::string* out)
{
    switch (cp) {
    case CP_UTF8:
        *out = text.toStdString();
        return true;
    case CP_PC437: {
        // A character beyond the first plane is one '?', not one per half.
        QString plane;
        for (uint c : text.toUcs4()) {
            plane.append(c < 0x10000 ? QChar(static_cast<char16_t>(c)) : QChar(u'?'));
        }
        *out = ToCp437(plane);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace

BOOL WinCpTranslateString(HAB, ULONG cpSrc, PCSZ pszSrc, ULONG cpDst, ULONG cchDestMax, PSZ pchDest)
{
    if (pszSrc == nullptr || pchDest == nullptr || cchDestMax == 0) {
        return FALSE;
    }
    QString text;
    std::string converted;
    // A code page unknown on either side leaves an empty string in the buffer, not its former
    // content.
    if (!Decode(cpSrc, pszSrc, &text) || !Encode(cpDst, text, &converted)) {
        pchDest[0] = '\0';
        return FALSE;
    }
    // One byte is kept for the terminator: with cchDestMax at 4, five converted bytes are cut to
    // 3.
    size_t length = converted.size() < cchDestMax - 1 ? converted.size() : cchDestMax - 1;
    memcpy(pchDest, converted.data(), length);
    pchDest[length] = '\0';
    return TRUE;
}
