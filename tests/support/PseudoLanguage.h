#pragma once
// A language of the tests, put between the program and the platform's
// lookup by the linker (see tests/CMakeLists.txt): while it is in use every
// looked-up text comes back with its letters written as full-width letters,
// its printf conversions kept, so a drawn or spoken ASCII letter is one that
// bypassed the lookup. It may also write decimals with a comma. The words
// given to screen readers are kept for the tests to read.

#include <string>
#include <vector>

namespace pseudo {

void UseLanguage(bool on);
void UseDecimalComma(bool on);
// The looked-up form of an English text, as the language gives it.
std::string Translated(const std::string& english);
// The question, figure, answer and explanation words given since the last clear.
const std::vector<std::string>& SpokenWords();
void ClearSpokenWords();

}  // namespace pseudo
