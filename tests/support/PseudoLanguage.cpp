/*
 * Sits between the program and the platform: calls reach the __wrap_ functions here, which change
 * or record something and hand on to the __real_ ones, except that a plain lookup is answered here
 * while the language is on. Two switches, both off at the start, govern the widened texts and the
 * decimal comma; words for screen readers are recorded whatever the switches say. All of this is
 * process-wide state without locks, so a test turns off what it turned on and clears the words
 * before counting them.
 */
#include "support/PseudoLanguage.h"

#include <cstring>
#include <set>

#include "platform/platform.h"

// The platform's own functions under the names the linker's --wrap gives them.
extern "C" {
// These names are already mangled, so C linkage keeps the compiler from mangling them again.
// Parameter types are part of them: a changed signature needs a changed name.
PCSZ __real__Z10WinNlsTextPKcS0_(PCSZ context, PCSZ text);
PCSZ __real__Z12WinNlsPluralPKcS0_S0_i(PCSZ context, PCSZ text, PCSZ comment, LONG n);
APIRET __real__Z16DosQueryCtryInfojP12_COUNTRYINFOPj(ULONG cb, PCOUNTRYINFO info, ULONG* actual);
BOOL __real__Z19GpiSetQuestionWordsmPKc(HPS hps, PCSZ words);
BOOL __real__Z17GpiAddFigureWordsmPKc(HPS hps, PCSZ words);
BOOL __real__Z17GpiSetAnswerWordsmPKc(HPS hps, PCSZ words);
BOOL __real__Z22GpiSetExplanationWordsmPKc(HPS hps, PCSZ words);
}

namespace {

bool LanguageOn = false;
bool CommaOn = false;
std::vector<std::string> Spoken;

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The full-width form of an ASCII letter: U+FF21 on for A, U+FF41 on for a.
void AppendWide(std::string* out, char c)
{
    const unsigned code =
        c >= 'a' ? 0xFF41u + static_cast<unsigned>(c - 'a') : 0xFF21u + static_cast<unsigned>(c - 'A');
    // Three UTF-8 bytes: A is U+FF21 and becomes EF BC A1.
    out->push_back(static_cast<char>(0xE0 | (code >> 12)));
    out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
}

// Keeps every conversion ("%lld", "%.2f", "%*d", "%%", the plural's "%n").
std::string Widened(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '%') {
            size_t end = i + 1;
            while (end < text.size() && std::strchr("0123456789$.*#+- '", text[end]))
                end++;
            while (end < text.size() && std::strchr("hlLqjzt", text[end]))
                end++;
            // Takes the conversion letter itself; a lone % at the end of the text has none and is
            // copied as it is.
            if (end < text.size())
                end++;
            out.append(text, i, end - i);
            i = end - 1;
        } else if (IsLetter(text[i])) {
            AppendWide(&out, text[i]);
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

PCSZ Kept(const std::string& text)
{
    // Nodes of a set never move, so a returned pointer stays good while later texts are added.
    static std::set<std::string> texts;
    return texts.insert(text).first->c_str();
}

}  // namespace

extern "C" {

PCSZ __wrap__Z10WinNlsTextPKcS0_(PCSZ context, PCSZ text)
{
    if (!LanguageOn || !text)
        return __real__Z10WinNlsTextPKcS0_(context, text);
    return Kept(Widened(text));
}

PCSZ __wrap__Z12WinNlsPluralPKcS0_S0_i(PCSZ context, PCSZ text, PCSZ comment, LONG n)
{
    if (!LanguageOn || !text)
        return __real__Z12WinNlsPluralPKcS0_S0_i(context, text, comment, n);
    return __real__Z12WinNlsPluralPKcS0_S0_i(context, Kept(Widened(text)), comment, n);
}

APIRET __wrap__Z16DosQueryCtryInfojP12_COUNTRYINFOPj(ULONG cb, PCOUNTRYINFO info, ULONG* actual)
{
    const APIRET rc = __real__Z16DosQueryCtryInfojP12_COUNTRYINFOPj(cb, info, actual);
    // Done after the real call so that it stands over what that filled in; a buffer shorter than
    // the structure is left alone.
    if (CommaOn && info && cb >= sizeof(COUNTRYINFO)) {
        std::strcpy(info->szDecimal, ",");
        std::strcpy(info->szThousandsSeparator, ".");
    }
    return rc;
}

BOOL __wrap__Z19GpiSetQuestionWordsmPKc(HPS hps, PCSZ words)
{
    // A null is recorded as an empty string, as std::string cannot be built from null, and the
    // real function still gets the null.
    Spoken.push_back(words ? words : "");
    return __real__Z19GpiSetQuestionWordsmPKc(hps, words);
}

BOOL __wrap__Z17GpiAddFigureWordsmPKc(HPS hps, PCSZ words)
{
    Spoken.push_back(words ? words : "");
    return __real__Z17GpiAddFigureWordsmPKc(hps, words);
}

BOOL __wrap__Z17GpiSetAnswerWordsmPKc(HPS hps, PCSZ words)
{
    Spoken.push_back(words ? words : "");
    return __real__Z17GpiSetAnswerWordsmPKc(hps, words);
}

BOOL __wrap__Z22GpiSetExplanationWordsmPKc(HPS hps, PCSZ words)
{
    Spoken.push_back(words ? words : "");
    return __real__Z22GpiSetExplanationWordsmPKc(hps, words);
}

}  // extern "C"

namespace pseudo {

void UseLanguage(bool on)
{
    LanguageOn = on;
}

void UseDecimalComma(bool on)
{
    CommaOn = on;
}

std::string Translated(const std::string& english)
{
    return Widened(english);
}

const std::vector<std::string>& SpokenWords()
{
    // This is the live list: later calls add to it and a clear empties it, so copy it to keep it.
    return Spoken;
}

void ClearSpokenWords()
{
    Spoken.clear();
}

}  // namespace pseudo
