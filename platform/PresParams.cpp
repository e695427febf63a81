/*
 * Prepares label text for Qt widgets: code page 437 bytes become Unicode, and tilde mnemonics
 * become ampersand ones.
 */
#include <cstdlib>
#include <cstring>

#include "platform/Cp437.h"
#include "platform/FontMatch.h"
#include "platform/Window.h"

QString MnemonicText(const std::string& cp437)
{
    QString text = FromCp437(cp437.c_str(), static_cast<int>(cp437.size()));
    // Real ampersands are doubled before tildes turn into ampersands; in the other order the
    // mnemonic would be doubled too. "~Save & exit" becomes "&Save && exit".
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
    char* end = nullptr;
    const double points = std::strtod(fontNameSize, &end);
    if (end != dot || !(points > 0 && points <= 512))
        return std::nullopt;
    QFont font = MatchFace(dot + 1, 0, points).font;
    font.setPointSizeF(points);
    return font;
}
