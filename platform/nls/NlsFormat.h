#pragma once
// The printf conversions of a text, so that a translation can be held to its
// source's: a translation reaches snprintf as the format, and a conversion it
// adds, drops or changes would read an argument that was never passed.

#include <optional>
#include <string>
#include <vector>

// The argument types a text's conversions read, in argument order ("d",
// "ld", "s", "f", "*" for a width or precision read from an argument);
// nothing for a text that is no sound format: a "%" with no conversion, a
// "%n", positions that skip an argument or give one two types, positions
// mixed with plain conversions. "%%" reads nothing.
std::optional<std::vector<std::string>> FormatArguments(const std::string& text);

// True when the translation reads the same arguments as its source, in the
// same types, whether in order or by position ("%2$s %1$d"). With
// qtPlural, "%n" is the count that the lookup writes in before either
// reaches snprintf, and counts as no conversion. A source that is no sound
// format is drawn as it stands: its translation may be none either, but
// may read no argument and hold no "%n".
bool SameConversions(const std::string& source, const std::string& translation, bool qtPlural = false);
