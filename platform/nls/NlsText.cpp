#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/nls/Catalogues.h"
#include "platform/nls/NlsFormat.h"
#include "platform/pmnls.h"

namespace {

// Results are kept per language and never dropped, so a pointer handed out
// stays valid after the language changes; a repeated lookup is one hash.
using Results = std::unordered_map<std::string, std::string>;

std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

// Never destroyed: a text handed out stays valid to the very end, even for
// a screen reader asking while the program shuts down.
Results& ResultsOf(const std::string& language)
{
    static auto* const results = new std::map<std::string, Results>;
    return (*results)[language];
}

std::string Key(PCSZ context, PCSZ text, PCSZ comment)
{
    std::string key = context ? context : "";
    key += '\x04';
    key += text;
    if (comment) {
        key += '\x04';
        key += comment;
    }
    return key;
}

// The catalogue's text if it reads the same arguments as the source, else
// the source: a translation never brings snprintf a conversion of its own.
std::string Translated(const QTranslator* catalogue, PCSZ context, PCSZ text, PCSZ comment, int n)
{
    if (!catalogue)
        return text;
    const std::string translation = catalogue->translate(context, text, comment, n).toStdString();
    if (translation.empty() || !SameConversions(text, translation, n >= 0))
        return text;
    return translation;
}

void WriteCount(std::string& text, LONG n)
{
    char number[24];
    std::snprintf(number, sizeof number, "%ld", static_cast<long>(n));
    const std::string digits = number;
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + digits.size()))
        text.replace(at, 2, digits);
}

}  // namespace

PCSZ WinNlsText(PCSZ pszContext, PCSZ pszText)
{
    const Catalogues& catalogues = CurrentCatalogues();
    if (!catalogues.texts || !pszText || !*pszText)
        return pszText;
    std::lock_guard guard(Lock());
    Results& results = ResultsOf(catalogues.language);
    std::string key = Key(pszContext, pszText, nullptr);
    auto found = results.find(key);
    if (found == results.end())
        found = results.emplace(std::move(key), Translated(catalogues.texts, pszContext, pszText, nullptr, -1)).first;
    return found->second == pszText ? pszText : found->second.c_str();
}

PCSZ WinNlsPlural(PCSZ pszContext, PCSZ pszText, PCSZ pszComment, LONG n)
{
    if (!pszText)
        return pszText;
    const Catalogues& catalogues = CurrentCatalogues();
    std::lock_guard guard(Lock());
    Results& results = ResultsOf(catalogues.language);
    char count[24];
    std::snprintf(count, sizeof count, "\x04%ld", static_cast<long>(n));
    std::string key = Key(pszContext, pszText, pszComment ? pszComment : "") + count;
    auto found = results.find(key);
    if (found == results.end()) {
        // A negative count takes the form of its size; a count beyond int
        // the form of the largest int, which is the form for many.
        const unsigned long size = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
        const int form = size > 0x7FFFFFFFUL ? 0x7FFFFFFF : static_cast<int>(size);
        std::string text = Translated(catalogues.texts, pszContext, pszText, pszComment, form);
        if (text == pszText)
            text = Translated(catalogues.plurals, pszContext, pszText, pszComment, form);
        WriteCount(text, n);
        found = results.emplace(std::move(key), std::move(text)).first;
    }
    return found->second.c_str();
}
