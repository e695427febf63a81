#pragma once
// Text: the program's texts are UTF-8 bytes, as are file names; Qt wants
// Unicode. This service turns one into the other for every other part of
// the platform (window texts, drawn strings, file dialog and help titles),
// and matches the program's
// face names and presentation parameters to installed fonts (FontMatch.h).
// Its one state is the thread that reads the font configuration during
// start-up (FontConfiguration.h); it has no seams of its own.

#include <QFont>
#include <QString>
#include <optional>
#include <string>

// Bytes that are no UTF-8 show as the replacement character.
QString FromProgramText(const char* text, int len = -1);  // len -1: up to the terminator
std::string ToProgramText(const QString& text);

// Program texts as Qt texts; "~" (mnemonic) becomes "&", "&" is doubled.
QString MnemonicText(const std::string& text);
// A dialog or control font from a "24.Tms Rmn" presentation parameter.
std::optional<QFont> FontFromPresParam(const char* fontNameSize);
