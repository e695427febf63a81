/*
 * Turns program texts and presentation parameters into what Qt widgets take: MnemonicText rewrites
 * the mnemonic marks, and FontFromPresParam splits size from face name and leaves the face to
 * MatchFace.
 */
#include <cstring>

#include "platform/text/FontMatch.h"
#include "platform/text/FontScale.h"
#include "platform/text/Text.h"
#include "platform/win/Window.h"

QString MnemonicText(const std::string& programText)
{
    QString text = FromProgramText(programText.c_str(), static_cast<int>(programText.size()));
    // Ampersands are doubled first; in the other order the mnemonic's own mark would be doubled
    // too.
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    text.replace(QLatin1Char('~'), QLatin1Char('&'));
    return text;
}

std::optional<QFont> FontFromPresParam(const char* fontNameSize)
{
    if (!fontNameSize)
        return std::nullopt;
    const char* dot = std::strchr(fontNameSize, '.');
    if (!dot || dot == fontNameSize || !dot[1])
        return std::nullopt;
    int points = 0;
    for (const char* p = fontNameSize; p != dot; ++p) {
        // Testing points on each digit stops a long number before it can overflow.
        if (*p < '0' || *p > '9' || points > 512)
            return std::nullopt;
        points = points * 10 + (*p - '0');
    }
    if (points < 1 || points > 512)
        return std::nullopt;
    QFont font = MatchFace(dot + 1, 0, points).font;
    // Sizes in dialogs grow with the dialog units they are laid out in.
    font.setPointSizeF(points * SystemFontScale());
    return font;
}
