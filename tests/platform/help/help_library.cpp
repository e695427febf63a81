/*
 * Checks the binary help library format from both sides: a library is written to bytes and read
 * back for comparison, then bytes are altered and the reader has to refuse them. The layout relied
 * on here is a 32-byte header with magic, version, size, checksum and panel count, followed by the
 * panel records. The checksum covers what follows the header, so a changed record needs Seal()
 * before the reader gets as far as its structural checks. Bad libraries are table cases sharing
 * one test body, and Crc32 and IsValidUtf8 are also tried directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/help/format/HelpLibrary.h"

namespace {

using help::Library;
using help::Panel;

// Three panels at levels 1, 2, 1, so the second is nested under the first. Between them they cover
// multi-byte titles, an empty keyword list and a keyword with a space. Tests depend on the count
// of three and on the ids 10, 20 and 30.
Library SampleLibrary()
{
    Library library;
    library.usingHelpPanel = 30;
    library.panels.push_back({10, 1, "Welcome", "Press **Next Question**.\n\nSee [[20]].", {"welcome", "start"}});
    library.panels.push_back({20, 2, "Fractions \xC2\xBD and \xC3\xB7", "* one\n* two", {}});
    library.panels.push_back({30, 1, "Using help", "Esc closes.", {"help window"}});
    return library;
}

// Stores v with its lowest byte first, whatever the byte order of the machine: 4 becomes 04 00 00
// 00. The string is not grown, so at + 3 must lie inside it.
void PutU32(std::string& bytes, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Makes size and checksum agree with the bytes again, so that a test reaches
// the structural checks behind them.
std::string Seal(std::string bytes)
{
    // Shorter input has no complete header to patch, and substr(32) would throw on it.
    if (bytes.size() >= 32) {
        PutU32(bytes, 12, static_cast<uint32_t>(bytes.size()));
        // The sum starts at offset 32 and so leaves out the header, including the field it is
        // stored in. The two writes can therefore come in either order.
        PutU32(bytes, 16, help::Crc32(std::string_view(bytes).substr(32)));
    }
    return bytes;
}

// ASSERT_EQ needs a function returning void and leaves just this helper, not the calling test. It
// keeps the loop from indexing past the end of b when the counts differ.
void ExpectEqual(const Library& a, const Library& b)
{
    EXPECT_EQ(a.usingHelpPanel, b.usingHelpPanel);
    ASSERT_EQ(a.panels.size(), b.panels.size());
    for (size_t i = 0; i < a.panels.size(); ++i) {
        EXPECT_EQ(a.panels[i].id, b.panels[i].id);
        EXPECT_EQ(a.panels[i].level, b.panels[i].level);
        EXPECT_EQ(a.panels[i].title, b.panels[i].title);
        EXPECT_EQ(a.panels[i].body, b.panels[i].body);
        EXPECT_EQ(a.panels[i].keywords, b.panels[i].keywords);
    }
}

TEST(HelpLibrary, WrittenLibraryReadsBackUnchanged)
{
    const Library written = SampleLibrary();
    Library read;
    std::string error;
    ASSERT_TRUE(help::ReadLibrary(help::WriteLibrary(written), read, error)) << error;
    ExpectEqual(written, read);
    EXPECT_EQ(read.Find(20)->title, "Fractions \xC2\xBD and \xC3\xB7");
    EXPECT_EQ(read.Find(99), nullptr);
}

TEST(HelpLibrary, HeaderStartsWithMagicAndVersion)
{
    // No Seal() here: the writer itself has to fill in the size field.
    const std::string bytes = help::WriteLibrary(SampleLibrary());
    EXPECT_EQ(bytes.substr(0, 8), std::string("QZHLP\r\n\x1A", 8));
    EXPECT_EQ(bytes[8], 1);
    EXPECT_EQ(bytes[9], 0);
    // Compares the low two bytes of the size field, which is enough while the sample stays below
    // 65536 bytes. The casts stop a byte of 0x80 or more from turning negative before the bytes
    // are combined.
    EXPECT_EQ(static_cast<unsigned char>(bytes[12]) | (static_cast<unsigned char>(bytes[13]) << 8), bytes.size());
}

TEST(HelpLibrary, NewerMinorVersionIsAccepted)
{
    std::string bytes = help::WriteLibrary(SampleLibrary());
    // The minor version sits in the header, outside the checksum, so the bytes need no Seal()
    // after this change.
    bytes[10] = 7;
    Library read;
    std::string error;
    EXPECT_TRUE(help::ReadLibrary(bytes, read, error)) << error;
}

TEST(HelpLibrary, EveryTruncationIsRejected)
{
    const std::string bytes = help::WriteLibrary(SampleLibrary());
    // Runs from the empty input up to one byte short of the full length. Each cut must also leave
    // an error text.
    for (size_t n = 0; n < bytes.size(); ++n) {
        Library read;
        std::string error;
        EXPECT_FALSE(help::ReadLibrary(std::string_view(bytes).substr(0, n), read, error)) << "length " << n;
        EXPECT_FALSE(error.empty());
    }
}

TEST(HelpLibrary, EveryFlippedByteIsRejected)
{
    const std::string bytes = help::WriteLibrary(SampleLibrary());
    for (size_t at = 0; at < bytes.size(); ++at) {
        if (at == 10 || at == 11)
            continue;  // the minor version may be anything
        std::string damaged = bytes;
        // XOR with a non-zero value is sure to change the byte. Header bytes are not covered by
        // the checksum, so other checks must catch them: a panel count of 3 becomes 0x59, or 89
        // panels, which the records cannot supply.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        Library read;
        std::string error;
        EXPECT_FALSE(help::ReadLibrary(damaged, read, error)) << "byte " << at;
    }
}

struct BadLibrary {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A function rather than a string, so that the bytes are built when the case runs.
    std::function<std::string()> bytes;
    const char* why;  // part of the error text
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of BadLibrary.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const BadLibrary& c, std::ostream* os) { *os << c.name; }

class HelpLibraryRejects : public testing::TestWithParam<BadLibrary> {};

TEST_P(HelpLibraryRejects, WithReason)
{
    // Starts out filled, so that a reader which clears or half fills its output before failing is
    // noticed by the panel count below.
    Library read = SampleLibrary();
    std::string error;
    EXPECT_FALSE(help::ReadLibrary(GetParam().bytes(), read, error));
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
    EXPECT_EQ(read.panels.size(), 3u) << "a failed read must leave the library as it was";
}

// Builds a library of one panel that may break the rules. The cases using it need WriteLibrary to
// write such a panel as given, since the refusal is expected from ReadLibrary.
std::string WithPanel(Panel panel, uint16_t usingHelp = 0)
{
    Library library;
    library.usingHelpPanel = usingHelp;
    library.panels.push_back(std::move(panel));
    return help::WriteLibrary(library);
}

std::string WithPanels(std::vector<Panel> panels)
{
    Library library;
    library.panels = std::move(panels);
    return help::WriteLibrary(library);
}

// Each case is meant to fail at one particular check, which its error text identifies. PlainText
// is longer than a header and so fails on its magic, while MagicOnly has the right magic but too
// few bytes. BodyHoldsNul passes a length because the literal would otherwise end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpLibraryRejects,
    testing::Values(
        BadLibrary{"Empty", [] { return std::string(); }, "empty"},
        BadLibrary{"PlainText", [] { return std::string("This is not a help library at all, only text."); },
                   "not a help library"},
        BadLibrary{"MagicOnly", [] { return std::string("QZHLP\r\n\x1A", 8); }, "not a help library"},
        BadLibrary{"OtherMajorVersion",
                   [] {
                       std::string b = help::WriteLibrary(SampleLibrary());
                       b[8] = 2;
                       return b;
                   },
                   "not supported"},
        BadLibrary{"TrailingByte", [] { return help::WriteLibrary(SampleLibrary()) + "x"; }, "after its end"},
        BadLibrary{"Truncated",
                   [] {
                       std::string b = help::WriteLibrary(SampleLibrary());
                       // The size field still holds the full length, one more than the bytes
                       // present.
                       return b.substr(0, b.size() - 1);
                   },
                   "truncated"},
        BadLibrary{"DamagedBody",
                   [] {
                       std::string b = help::WriteLibrary(SampleLibrary());
                       // Left unsealed on purpose: the size still agrees, so the checksum is what
                       // fails.
                       b[b.size() - 2] ^= 1;
                       return b;
                   },
                   "checksum"},
        BadLibrary{"ReservedNotZero",
                   [] {
                       std::string b = help::WriteLibrary(SampleLibrary());
                       b[30] = 1;
                       return Seal(b);
                   },
                   "header"},
        BadLibrary{"NoPanels", [] { return help::WriteLibrary(Library{}); }, "no panels"},
        BadLibrary{"HugePanelCount",
                   [] {
                       std::string b = help::WriteLibrary(SampleLibrary());
                       // A count this large is refused by a check of its own, before records are
                       // read on its word; the count of 4 in the next case is plausible and fails
                       // on the missing fourth record.
                       PutU32(b, 20, 0xFFFFFFFFu);
                       return Seal(b);
                   },
                   "panel count"},
        BadLibrary{"PanelCountBeyondRecords",
                   [] {
                       std::string b = help::WriteLibrary(SampleLibrary());
                       PutU32(b, 20, 4);
                       return Seal(b);
                   },
                   "damaged"},
        BadLibrary{"PanelCountShortOfRecords",
                   [] {
                       std::string b = help::WriteLibrary(SampleLibrary());
                       // Two records are read and the third is left over, which must not be
                       // ignored.
                       PutU32(b, 20, 2);
                       return Seal(b);
                   },
                   "after the last panel"},
        BadLibrary{"HugeTitleLength",
                   [] {
                       std::string b = WithPanel({5, 1, "T", "B", {}});
                       // Offset 40 is 8 bytes into the first record. The value is the largest
                       // signed 32-bit number, so adding it to a position in 32 bits would
                       // overflow.
                       PutU32(b, 40, 0x7FFFFFFFu);
                       return Seal(b);
                   },
                   "damaged"},
        BadLibrary{"HugeKeywordCount",
                   [] {
                       std::string b = WithPanel({5, 1, "T", "B", {"k"}});
                       // Four times this count is 2 to the power of 32, which would wrap to 0 if a
                       // size were worked out in 32 bits.
                       PutU32(b, 36, 0x40000000u);
                       return Seal(b);
                   },
                   "damaged"},
        BadLibrary{"PanelIdZero", [] { return WithPanel({0, 1, "T", "B", {}}); }, "panel id 0"},
        BadLibrary{"RepeatedPanelId",
                   [] { return WithPanels({{5, 1, "A", "a", {}}, {5, 1, "B", "b", {}}}); }, "repeated panel id 5"},
        BadLibrary{"LevelZero", [] { return WithPanel({5, 0, "T", "B", {}}); }, "contents level"},
        BadLibrary{"FirstPanelNested", [] { return WithPanel({5, 2, "T", "B", {}}); }, "contents level"},
        BadLibrary{"LevelSkipsOne",
                   [] { return WithPanels({{5, 1, "A", "a", {}}, {6, 3, "B", "b", {}}}); }, "contents level"},
        BadLibrary{"TitleNotUtf8", [] { return WithPanel({5, 1, "Caf\xE9", "B", {}}); }, "not UTF-8"},
        BadLibrary{"BodyHoldsNul", [] { return WithPanel({5, 1, "T", std::string("a\0b", 3), {}}); }, "not UTF-8"},
        BadLibrary{"KeywordNotUtf8", [] { return WithPanel({5, 1, "T", "B", {"\xC0\xAF"}}); }, "not UTF-8"},
        BadLibrary{"UsingHelpPanelMissing", [] { return WithPanel({5, 1, "T", "B", {}}, 6); }, "using-help"}),
    [](const testing::TestParamInfo<BadLibrary>& info) { return info.param.name; });

TEST(HelpLibrary, Crc32MatchesTheCheckValueOfItsPolynomial)
{
    // The CRC-32 of these nine digits is the published check value, so this pins the polynomial,
    // bit order and final inversion together.
    EXPECT_EQ(help::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(help::Crc32(""), 0u);
}

struct Utf8Case {
    const char* name;
    std::string text;
    // Expected verdict. The refused cases include 0x2F spelled in two and in three bytes, the
    // surrogate U+D800, and 0x110000, one past the last code point.
    bool valid;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class HelpUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(HelpUtf8, IsJudged)
{
    EXPECT_EQ(help::IsValidUtf8(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpUtf8,
                         testing::Values(Utf8Case{"Ascii", "Quizzle 2.50", true},
                                         Utf8Case{"TwoBytes", "\xC3\xB7", true},
                                         Utf8Case{"ThreeBytes", "\xE2\x88\x9A", true},
                                         Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", true},
                                         Utf8Case{"Latin1Byte", "\xF7", false},
                                         Utf8Case{"CutSequence", "\xE2\x88", false},
                                         Utf8Case{"Overlong", "\xC0\xAF", false},
                                         Utf8Case{"OverlongThree", "\xE0\x80\xAF", false},
                                         Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                                         Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", false},
                                         Utf8Case{"LoneContinuation", "a\x80", false}),
                         [](const testing::TestParamInfo<Utf8Case>& info) { return info.param.name; });

}  // namespace
