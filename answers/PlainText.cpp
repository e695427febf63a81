/*
 * Turns UTF-8 text into the plain form that the number and word readers work on. PlainTyped takes
 * what the child typed and PlainProgramText the program's own texts; both walk the bytes the same
 * way, swapping a sign found in TypedTwins for its twin and handing other bytes on one at a time.
 * Append folds case and spaces as the output grows, and Trim drops the space that may be left at
 * the end. Both paths must keep using the same table and Append, or a program word would stop
 * matching the same word typed.
 */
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
    // Letters read without their accents, as a child may type them on a
    // keyboard that lacks them: "fevrier" is "février".
    {"\xC3\xA0", "a"}, {"\xC3\xA1", "a"}, {"\xC3\xA2", "a"}, {"\xC3\xA3", "a"}, {"\xC3\xA4", "a"}, {"\xC3\xA5", "a"},
    {"\xC3\x80", "a"}, {"\xC3\x81", "a"}, {"\xC3\x82", "a"}, {"\xC3\x83", "a"}, {"\xC3\x84", "a"}, {"\xC3\x85", "a"},
    {"\xC3\xA7", "c"}, {"\xC3\x87", "c"}, {"\xC3\xA8", "e"}, {"\xC3\xA9", "e"}, {"\xC3\xAA", "e"}, {"\xC3\xAB", "e"},
    {"\xC3\x88", "e"}, {"\xC3\x89", "e"}, {"\xC3\x8A", "e"}, {"\xC3\x8B", "e"}, {"\xC3\xAC", "i"}, {"\xC3\xAD", "i"},
    {"\xC3\xAE", "i"}, {"\xC3\xAF", "i"}, {"\xC3\x8C", "i"}, {"\xC3\x8D", "i"}, {"\xC3\x8E", "i"}, {"\xC3\x8F", "i"},
    {"\xC3\xB1", "n"}, {"\xC3\x91", "n"}, {"\xC3\xB2", "o"}, {"\xC3\xB3", "o"}, {"\xC3\xB4", "o"}, {"\xC3\xB5", "o"},
    {"\xC3\xB6", "o"}, {"\xC3\x92", "o"}, {"\xC3\x93", "o"}, {"\xC3\x94", "o"}, {"\xC3\x95", "o"}, {"\xC3\x96", "o"},
    {"\xC3\xB9", "u"}, {"\xC3\xBA", "u"}, {"\xC3\xBB", "u"}, {"\xC3\xBC", "u"}, {"\xC3\x99", "u"}, {"\xC3\x9A", "u"},
    {"\xC3\x9B", "u"}, {"\xC3\x9C", "u"}, {"\xC3\xBD", "y"}, {"\xC3\xBF", "y"}, {"\xC3\x9D", "y"}, {"\xC5\x93", "oe"},
    {"\xC5\x92", "oe"}, {"\xC3\xA6", "ae"}, {"\xC3\x86", "ae"}, {"\xC3\x9F", "ss"},
};

// Checks the last character already written, so runs of spaces merge across calls as well as
// within one piece, and no text starts with a space: "½" alone gives "1/2", while "2½" gives "2
// 1/2". Bytes of UTF-8 signs outside the table reach the last branch and stay unchanged.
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
            // Gives what the table gives for "×": "3*4" and "3 * 4" both become "3 x 4", because
            // the space written after the x absorbs a typed one.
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
    // The limit counts bytes, not letters, so accented text reaches it sooner. A refused text
    // leaves plain empty.
    if (std::strlen(typed) > TypedTextLimit)
        return false;
    for (const char* p = typed; *p;) {
        bool matched = false;
        for (const Twin& twin : TypedTwins) {
            const size_t length = std::strlen(twin.utf8);
            // The comparison ends at the terminating zero of typed, so a sign cut short at the end
            // of the text matches nothing and is not read past.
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

// Has no length limit and no null check: text must point to a terminated string.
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
