#include <cstring>

#include "answers/Reading.h"

namespace {

struct Twin {
    const char* utf8;
    const char* plain;
};

// Signs a child may type or paste, and what the checker reads them as.
constexpr Twin TypedTwins[] = {
    {"\xC3\x97", " x "},    {"\xE2\x9C\x95", " x "}, {"\xE2\x8B\x85", " x "}, {"\xC2\xB7", " x "},
    {"\xC3\xB7", "/"},      {"\xE2\x81\x84", "/"},  {"\xE2\x88\x95", "/"},   {"\xE2\x88\x92", "-"},
    {"\xE2\x80\x93", "-"},  {"\xE2\x80\x92", "-"},  {"\xE2\x80\x94", "-"},   {"\xC2\xB2", "^2"},
    {"\xC2\xB3", "^3"},     {"\xC2\xBD", " 1/2"},   {"\xC2\xBC", " 1/4"},    {"\xC2\xBE", " 3/4"},
    {"\xCF\x80", "pi"},     {"\xC2\xA0", " "},      {"\xE2\x80\xAF", " "},   {"\xE2\x80\x89", " "},
    {"\xE2\x88\x9A", "v"},  {"\xE2\x89\xA4", "<="}, {"\xE2\x89\xA5", ">="},
};

// The code page 437 bytes of the program's texts, read the same way.
struct ProgramTwin {
    unsigned char byte;
    const char* plain;
    const char* utf8;
};

constexpr ProgramTwin ProgramTwins[] = {
    {0xE3, "pi", "\xCF\x80"}, {0xFD, "^2", "\xC2\xB2"},  {0xF6, "/", "\xC3\xB7"},
    {0xFB, "v", "\xE2\x88\x9A"}, {0xAB, " 1/2", "\xC2\xBD"}, {0xAC, " 1/4", "\xC2\xBC"},
    {0xF8, "", "\xC2\xB0"},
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
    for (const char* p = text; *p; p++) {
        const auto byte = static_cast<unsigned char>(*p);
        const char* piece = nullptr;
        for (const ProgramTwin& twin : ProgramTwins) {
            if (twin.byte == byte)
                piece = twin.plain;
        }
        if (piece) {
            Append(&plain, piece);
        } else {
            const char single[2] = {*p, '\0'};
            Append(&plain, single);
        }
    }
    Trim(&plain);
    return plain;
}

std::string ProgramTextToUtf8(const char* text)
{
    std::string utf8;
    for (const char* p = text; *p; p++) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x80) {
            utf8.push_back(*p);
            continue;
        }
        const char* piece = "?";
        for (const ProgramTwin& twin : ProgramTwins) {
            if (twin.byte == byte)
                piece = twin.utf8;
        }
        utf8 += piece;
    }
    return utf8;
}
