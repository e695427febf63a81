#pragma once
// Text: the program's texts are code page 437 bytes; Qt wants Unicode. This
// service turns one into the other for every other part of the platform
// (window texts, drawn strings, file dialog and help titles), translates
// between code pages for WinCpTranslateString, and matches the program's
// face names and presentation parameters to installed fonts (FontMatch.h).
// Its one state is the thread that reads the font configuration during
// start-up (FontConfiguration.h); it has no seams of its own.

#include <QFont>
#include <QString>
#include <optional>
#include <string>

QString FromCp437(const char* text, int len = -1);  // len -1: up to the terminator
std::string ToCp437(const QString& text);           // characters outside the code page become '?'

// Code page 437 texts as Qt texts; "~" (mnemonic) becomes "&", "&" is doubled.
QString MnemonicText(const std::string& cp437);
// A dialog or control font from a "24.Tms Rmn" presentation parameter.
std::optional<QFont> FontFromPresParam(const char* fontNameSize);
