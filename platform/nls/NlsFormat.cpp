#include "platform/nls/NlsFormat.h"

#include <cctype>
#include <map>

namespace {

struct Conversion {
    int position = 0;  // 1-based "%k$", 0 when the conversion reads the next argument
    std::vector<std::string> types;  // a "*" width first, then the value
};

// Reads "k$" after a '%' or '*'; 0 with nothing consumed when there is none.
int ReadPosition(const std::string& text, std::size_t& at)
{
    std::size_t end = at;
    int value = 0;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) && value < 1000)
        value = value * 10 + (text[end++] - '0');
    if (end == at || end >= text.size() || text[end] != '$' || value == 0)
        return 0;
    at = end + 1;
    return value;
}

// Parses the conversion after the '%' at text[at - 1]; false when it is none.
bool ReadConversion(const std::string& text, std::size_t& at, Conversion& conversion)
{
    conversion.position = ReadPosition(text, at);
    while (at < text.size() && std::string_view("-+ #0'").find(text[at]) != std::string_view::npos)
        ++at;
    auto readCount = [&](bool& starred) {
        starred = false;
        if (at < text.size() && text[at] == '*') {
            ++at;
            starred = true;
            // A width taken by position is not worth the checking; none of our texts use it.
            if (ReadPosition(text, at) != 0)
                return false;
            return true;
        }
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            ++at;
        return true;
    };
    bool starred = false;
    if (!readCount(starred))
        return false;
    if (starred)
        conversion.types.push_back("*");
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!readCount(starred))
            return false;
        if (starred)
            conversion.types.push_back("*");
    }
    std::string length;
    for (const char* l : {"hh", "ll", "h", "l", "j", "z", "t", "L"}) {
        if (text.compare(at, std::char_traits<char>::length(l), l) == 0) {
            length = l;
            at += length.size();
            break;
        }
    }
    if (at >= text.size())
        return false;
    const char c = text[at++];
    std::string kind;
    if (c == 'd' || c == 'i')
        kind = "d";
    else if (std::string_view("ouxX").find(c) != std::string_view::npos)
        kind = "u";
    else if (std::string_view("eEfFgGaA").find(c) != std::string_view::npos)
        kind = "f";
    else if (c == 'c' || c == 's' || c == 'p')
        kind = std::string(1, c);
    else
        return false;
    if ((kind == "c" || kind == "s" || kind == "p") && !length.empty())
        return false;
    conversion.types.push_back(length + kind);
    return true;
}

// Whether any '%' of the text starts a conversion printf would carry out.
bool HasConversion(const std::string& text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%')
            continue;
        if (at + 1 < text.size() && text[at + 1] == '%') {
            ++at;
            continue;
        }
        std::size_t next = at + 1;
        Conversion conversion;
        if ((next < text.size() && text[next] == 'n') || ReadConversion(text, next, conversion))
            return true;
    }
    return false;
}

std::optional<std::vector<std::string>> Arguments(const std::string& text, bool qtPlural)
{
    std::vector<Conversion> conversions;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%')
            continue;
        ++at;
        if (at < text.size() && text[at] == '%')
            continue;
        if (qtPlural && at < text.size() && text[at] == 'n')
            continue;
        Conversion conversion;
        if (!ReadConversion(text, at, conversion))
            return std::nullopt;
        --at;
        conversions.push_back(conversion);
    }
    std::vector<std::string> types;
    if (conversions.empty())
        return types;
    const bool positional = conversions.front().position != 0;
    if (!positional) {
        for (const Conversion& c : conversions) {
            if (c.position != 0)
                return std::nullopt;
            types.insert(types.end(), c.types.begin(), c.types.end());
        }
        return types;
    }
    std::map<int, std::string> byPosition;
    for (const Conversion& c : conversions) {
        if (c.position == 0 || c.types.size() != 1)
            return std::nullopt;
        const auto [it, inserted] = byPosition.emplace(c.position, c.types.front());
        if (!inserted && it->second != c.types.front())
            return std::nullopt;
    }
    // Every argument from the first to the last is read, or printf cannot
    // know where the later ones are.
    if (byPosition.rbegin()->first != static_cast<int>(byPosition.size()))
        return std::nullopt;
    for (const auto& [position, type] : byPosition)
        types.push_back(type);
    return types;
}

}  // namespace

std::optional<std::vector<std::string>> FormatArguments(const std::string& text)
{
    return Arguments(text, false);
}

bool SameConversions(const std::string& source, const std::string& translation, bool qtPlural)
{
    const auto from = Arguments(source, qtPlural);
    const auto to = Arguments(translation, qtPlural);
    // A source that is no printf format (" = what whole %?") can only be
    // drawn as it stands, so its translation may hold a lone "%" too, but
    // never a conversion that would read or write an argument.
    if (!from)
        return !HasConversion(translation);
    return to && *from == *to;
}
