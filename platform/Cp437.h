#pragma once
// The program's texts are code page 437 bytes; Qt wants Unicode.

#include <QString>
#include <string>

QString FromCp437(const char* text, int len = -1);  // len -1: up to the terminator
std::string ToCp437(const QString& text);           // characters outside the code page become '?'
