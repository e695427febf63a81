/*
 * Runs WinCpTranslateString over a table of strings in different code pages and compares the bytes
 * that come out. The parameterised test expects each row to succeed; the calls that must fail have
 * a test of their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/pmwin.h"

namespace {

struct Translation {
    const char* name;
    ULONG from;
    const char* source;
    ULONG to;
    // Length passed for the output buffer, terminator included: a room of 4 turns "abcdef" into
    // "abc". It must not exceed the 64 bytes of the buffer in Translates.
    ULONG room;
    const char* expected;
};

const Translation Translations[] = {
    {"AsciiUnchanged", CP_UTF8, "/home/pupil/tom.prf", CP_PC437, 64, "/home/pupil/tom.prf"},
    {"AccentsToTheirCodePoints", CP_UTF8, "Zo\xC3\xAB \xC3\x87", CP_PC437, 64, "Zo\x89 \x80"},
    {"MissingCharacterIsAQuestionMark", CP_UTF8, "\xE2\x82\xAC", CP_PC437, 64, "?"},
    {"CharacterBeyondThePlaneIsOneQuestionMark", CP_UTF8, "a\xF0\x9F\x98\x80" "b", CP_PC437, 64, "a?b"},
    {"MalformedByteIsAQuestionMark", CP_UTF8, "a\xFFz", CP_PC437, 64, "a?z"},
    {"CutToTheBuffer", CP_UTF8, "abcdef", CP_PC437, 4, "abc"},
    {"DivisionSignBackToUtf8", CP_PC437, "6 \xF6 3", CP_UTF8, 64, "6 \xC3\xB7 3"},
};

class CpTranslateTest : public ::testing::TestWithParam<Translation> {};

TEST_P(CpTranslateTest, Translates)
{
    const Translation& t = GetParam();
    char out[64];
    ASSERT_TRUE(WinCpTranslateString(0, t.from, t.source, t.to, t.room, out));
    EXPECT_EQ(std::string(out), std::string(t.expected));
}

INSTANTIATE_TEST_SUITE_P(CodePages, CpTranslateTest, ::testing::ValuesIn(Translations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CpTranslate, UnknownCodePageOrNoRoomFails)
{
    // Starts non-empty, so the comparison with "" shows that the failed call cleared it.
    char out[8] = "x";
    EXPECT_FALSE(WinCpTranslateString(0, 850, "abc", CP_PC437, sizeof(out), out));
    EXPECT_STREQ(out, "");
    EXPECT_FALSE(WinCpTranslateString(0, CP_UTF8, "abc", CP_PC437, 0, out));
}

}  // namespace
