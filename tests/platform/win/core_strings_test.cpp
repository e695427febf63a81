/*
 * Checks how WinLoadString and WinLoadMessage fill a caller's buffer. One parameterised test runs
 * both calls over a table of ids and buffer sizes, and a second test covers unusable buffers and
 * forced failures. The texts come from the string and message tables of the core resources.
 */
#include <cstring>

#include "core_fixture.h"

namespace {

struct LoadCase {
    const char* name;
    bool message;  // the message table, else the string table
    ULONG id;
    // The size told to the call, not that of the array. It must stay below 64, since the test also
    // reads the byte just after it.
    LONG buffer;
    const char* expected;
    // Bytes copied without the terminator: a buffer of 4 gives "New" and 3.
    LONG result;
};

const LoadCase Loads[] = {
    {"StringFits", false, 2, 60, "Quizzle", 7},
    {"StringExactlyFits", false, 2, 8, "Quizzle", 7},
    {"StringCutToTheBuffer", false, 7, 4, "New", 3},
    {"OneByteHoldsOnlyTheTerminator", false, 2, 1, "", 0},
    {"Utf8BytesCopiedAsTheyAre", false, 8, 20, "Pi is π", 8},
    {"UnknownString", false, 99, 20, "", 0},
    {"MessageFits", true, 1, 50, "Initialization failed.", 22},
    {"MessageCut", true, 16, 10, "The file ", 9},
    {"UnknownMessage", true, 2, 50, "", 0},
};

class CoreLoadTextTest : public CoreTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(CoreLoadTextTest, CopiesWhatFitsAndAlwaysTerminates)
{
    const LoadCase& c = GetParam();
    char buffer[64];
    // Filling with 'z' makes a missing terminator or a write too far show up.
    std::memset(buffer, 'z', sizeof(buffer));
    const LONG result = c.message ? WinLoadMessage(hab, 0, c.id, c.buffer, buffer)
                                  : WinLoadString(hab, 0, c.id, c.buffer, buffer);
    EXPECT_EQ(result, c.result);
    EXPECT_STREQ(buffer, c.expected);
    EXPECT_EQ(buffer[c.buffer], 'z') << "nothing written past the buffer";
}

// The name becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, CoreLoadTextTest, ::testing::ValuesIn(Loads),
                         [](const auto& info) { return std::string(info.param.name); });

using CoreLoadFailureTest = CoreTest;

TEST_F(CoreLoadFailureTest, NoBufferOrAForcedFailureLoadsNothing)
{
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(WinLoadString(hab, 0, 2, 0, buffer), 0);
    EXPECT_EQ(buffer[0], 'x') << "a zero-sized buffer is not touched";
    EXPECT_EQ(WinLoadString(hab, 0, 2, -5, buffer), 0);
    EXPECT_EQ(WinLoadString(hab, 0, 2, 8, nullptr), 0);

    // The count of 1 is used up by the next WinLoadString, which is why the same call succeeds
    // again below.
    pmtest::FailCall("WinLoadString", 1);
    EXPECT_EQ(WinLoadString(hab, 0, 2, sizeof(buffer), buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(WinLoadMessage(hab, 0, 1, sizeof(buffer), buffer), 7) << "the other call is not affected";
    EXPECT_EQ(WinLoadString(hab, 0, 2, sizeof(buffer), buffer), 7);
    pmtest::FailCall("WinLoadMessage");
    EXPECT_EQ(WinLoadMessage(hab, 0, 1, sizeof(buffer), buffer), 0);
}

}  // namespace
