#include <cstring>

#include "answers/Reading.h"

namespace {

struct Twin {
    const char* utf8;
    const char* plain;
};

// Signs a child may type or paste, or a question may show, and what the
// checker reads them as.
constexpr Twin TypedTwins[] = {
    {"\xC3\x97", " x "},    {"\xE2\x9C\x95", " x "}, {"\xE2\x8B\x85", " x "}, {"\xC2\xB7", " x "},
    {"\xC3\xB7", "/"},      {"\xE2\x81\x84", "/"},  {"\xE2\x88\x95", "/"},   {"\xE2\x88\x92", "-"},
    {"\xE2\x80\x93", "-"},  {"\xE2\x80\x92", "-"},  {"\xE2\x80\x94", "-"},   {"\xC2\xB2", "^2"},
    {"\xC2\xB3", "^3"},     {"\xC2\xBD", " 1/2"},   {"\xC2\xBC", " 1/4"},    {"\xC2\xBE", " 3/4"},
    {"\xCF\x80", "pi"},     {"\xC2\xA0", " "},      {"\xE2\x80\xAF", " "},   {"\xE2\x80\x89", " "},
    {"\xE2\x88\x9A", "v"},  {"\xE2\x89\xA4", "<="}, {"\xE2\x89\xA5", ">="},
};

void Append(std::string* plain, const char* piece)
{
    for (const char* p = piece; *p; p++) {
        const char c = *p;
        if (c == ' ') {
            if (!plain->empty() && plain->back() != ' ')
                plain->push_back(' ');
        } else if (c >= 'A' && c <= 'Z') {
            plain->push_back(static_cast<char>(c - 'A' + 'a'));
        } else if (c == '*') {
            if (!plain->empty() && plain->back() != ' ')
                plain->push_back(' ');
            plain->append("x ");
        } else if (c == '\t' || c == '\n' || c == '\r') {
            if (!plain->empty() && plain->back() != ' ')
                plain->push_back(' ');
        } else {
            plain->push_back(c);
        }
    }
}

void Trim(std::string* plain)
{
    while (!plain->empty() && plain->back() == ' ')
        plain->pop_back();
    if (!plain->empty() && plain->front() == ' ')
        plain->erase(0, 1);
}

}  // namespace

bool PlainTyped(const char* typed, std::string* plain)
{
    plain->clear();
    if (!typed)
        return true;
    if (std::strlen(typed) > TypedTextLimit)
        return false;
    for (const char* p = typed; *p;) {
        bool matched = false;
        for (const Twin& twin : TypedTwins) {
            const size_t length = std::strlen(twin.utf8);
            if (std::strncmp(p, twin.utf8, length) == 0) {
                Append(plain, twin.plain);
                p += length;
                matched = true;
                break;
            }
        }
        if (!matched) {
            const char piece[2] = {*p, '\0'};
            Append(plain, piece);
            p++;
        }
    }
    Trim(plain);
    return true;
}

std::string PlainProgramText(const char* text)
{
    std::string plain;
    for (const char* p = text; *p;) {
        bool matched = false;
        for (const Twin& twin : TypedTwins) {
            const size_t length = std::strlen(twin.utf8);
            if (std::strncmp(p, twin.utf8, length) == 0) {
                Append(&plain, twin.plain);
                p += length;
                matched = true;
                break;
            }
        }
        if (!matched) {
            const char piece[2] = {*p, '\0'};
            Append(&plain, piece);
            p++;
        }
    }
    Trim(&plain);
    return plain;
}
