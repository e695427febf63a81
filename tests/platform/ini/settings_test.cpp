/*
 * Checks the profile calls that keep settings as texts and numbers under an application and a key.
 * Each test works in a temporary folder of its own, to which the settings are pointed before the
 * first call, and the file lies in a subfolder that need not exist yet. Some tests go through the
 * calls alone, others put damaged bytes, a folder or a read-only file in the way first. Queries
 * mostly use a default that differs from the stored value, so a result shows which of the two was
 * returned.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/platform.h"
#include "platform/pmtest.h"

namespace {

// A configuration folder of its own for each test, removed afterwards.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quizzle-settings-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string, and the
        // folder name is known only after it returns.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        pmtest::UseSettingsFolder(folder.c_str());
    }
    void TearDown() override
    {
        // The settings are taken off the folder before it is deleted.
        pmtest::UseSettingsFolder(nullptr);
        std::error_code ignored;
        // One test takes away the right to write in this folder, and the file inside could not be
        // deleted without giving it back. Many tests never create the folder; the error code keeps
        // that from throwing.
        std::filesystem::permissions(folder / "quizzle", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path File() const { return folder / "quizzle" / "quizzle.conf"; }

    void WriteFile(const std::string& bytes) const
    {
        // The stream does not create missing folders. It is a temporary, so the file is flushed
        // and closed by the end of the next statement, before a profile call reads it.
        std::filesystem::create_directories(File().parent_path());
        std::ofstream(File(), std::ios::binary) << bytes;
    }

    // The buffer holds 63 characters and a terminator, so a longer value would come back cut. The
    // texts used in these tests are shorter.
    std::string Query(PCSZ app, PCSZ key, PCSZ fallback = "none") const
    {
        CHAR text[64] = "";
        PrfQueryProfileString(HINI_USERPROFILE, app, key, fallback, text, sizeof(text));
        return text;
    }

    std::filesystem::path folder;
};

TEST_F(SettingsTest, NothingKeptGivesTheDefaultsAndMakesNoFile)
{
    EXPECT_EQ(Query("Teacher", "Shown"), "none");
    EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, "Teacher", "Shown", 7), 7);
    // Filled beforehand to show that a null default overwrites the buffer with an empty text and
    // does not leave it alone.
    CHAR text[8] = "x";
    EXPECT_EQ(PrfQueryProfileString(HINI_USERPROFILE, "Teacher", "Shown", nullptr, text, sizeof(text)), 0u);
    EXPECT_STREQ(text, "");
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(SettingsTest, WrittenTextsAndNumbersReadBackInTheConfigurationFile)
{
    // The comma matters: in this file format it can separate the items of a list, and the path has
    // to come back as one text.
    ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "Recent", "1", "/home/anna/Dokumente/anna, 2.prf"));
    ASSERT_TRUE(PrfWriteProfileInt(HINI_USERPROFILE, "Teacher", "Shown", 0));
    // The smallest 32-bit number is written as a subtraction, because 2147483648 does not fit an
    // int before the minus sign is applied.
    ASSERT_TRUE(PrfWriteProfileInt(HINI_USERPROFILE, "Options", "Negative", -2147483647 - 1));
    EXPECT_EQ(Query("Recent", "1"), "/home/anna/Dokumente/anna, 2.prf");
    EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, "Teacher", "Shown", 1), 0);
    EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, "Options", "Negative", 0), -2147483647 - 1);
    ASSERT_TRUE(std::filesystem::is_regular_file(File()));
    std::ifstream in(File());
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(content.find("[Teacher]\nShown=0"), std::string::npos) << content;
}

TEST_F(SettingsTest, ALongTextIsCutToTheBufferAndCountsItsTerminator)
{
    ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "Folders", "Open", "/a/long/folder"));
    CHAR text[6];
    // Of the 14 characters, 5 fit beside the terminator, and the returned count includes the
    // terminator: 5 + 1 = 6.
    EXPECT_EQ(PrfQueryProfileString(HINI_USERPROFILE, "Folders", "Open", nullptr, text, sizeof(text)), 6u);
    EXPECT_STREQ(text, "/a/lo");
}

TEST_F(SettingsTest, ANullValueRemovesTheKeyAndANullKeyTheApplication)
{
    PrfWriteProfileString(HINI_USERPROFILE, "Recent", "1", "a.prf");
    PrfWriteProfileString(HINI_USERPROFILE, "Recent", "2", "b.prf");
    PrfWriteProfileString(HINI_USERPROFILE, "Teacher", "Shown", "0");
    ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "Recent", "1", nullptr));
    EXPECT_EQ(Query("Recent", "1"), "none");
    EXPECT_EQ(Query("Recent", "2"), "b.prf");
    // With a null key the remaining keys of this application go, while the other application keeps
    // its own.
    ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "Recent", nullptr, nullptr));
    EXPECT_EQ(Query("Recent", "2"), "none");
    EXPECT_EQ(Query("Teacher", "Shown"), "0");
}

TEST_F(SettingsTest, AnotherProfileOrNoApplicationIsRefused)
{
    EXPECT_FALSE(PrfWriteProfileString(NULLHANDLE, "Teacher", "Shown", "0"));
    EXPECT_FALSE(PrfWriteProfileString(HINI_USERPROFILE, nullptr, "Shown", "0"));
    EXPECT_FALSE(PrfWriteProfileString(HINI_USERPROFILE, "", "Shown", "0"));
    // The refusals must come before anything is stored, so not even an empty file may appear.
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// Whatever the file holds, a value that is no number reads as the default
// and nothing fails; the next write makes the file sound again.
struct DamagedFile {
    const char* name;
    std::string bytes;
};

// The binary case passes its length because its first byte is zero and would otherwise end the
// text at once. "0x" must not be read as the 0 it starts with, and the large number does not fit
// 32 bits; both have to give the default 1.
const DamagedFile DamagedFiles[] = {
    {"NotANumber", "[Teacher]\nShown=yes\n"},
    {"NumberWithTail", "[Teacher]\nShown=0x\n"},
    {"TooLarge", "[Teacher]\nShown=99999999999999\n"},
    {"Binary", std::string("\x00\xff\xfe[Teach\x00er]\nShown\x01=\x02\n\x7f", 20)},
    {"Truncated", "[Teacher\nSho"},
    {"ListInsteadOfNumber", "[Teacher]\nShown=1, 2, 3\n"},
};

class DamagedSettingsTest : public SettingsTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedSettingsTest, ReadsAsTheDefaultAndIsRepairedByTheNextWrite)
{
    WriteFile(GetParam().bytes);
    EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, "Teacher", "Shown", 1), 1);
    PrfWriteProfileInt(HINI_USERPROFILE, "Teacher", "Shown", 0);
    // The default is 1 again, so a 0 can only come from the value just written.
    EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, "Teacher", "Shown", 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Settings, DamagedSettingsTest, ::testing::ValuesIn(DamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, AFolderWhereTheFileShouldBeFailsTheWriteAndReadsAsDefaults)
{
    // Creates a folder at the very path of the settings file, so the file can be neither opened
    // nor replaced.
    std::filesystem::create_directories(File());
    EXPECT_FALSE(PrfWriteProfileString(HINI_USERPROFILE, "Teacher", "Shown", "0"));
    EXPECT_EQ(Query("Teacher", "Shown"), "none");
}

TEST_F(SettingsTest, AFolderThatMayNotBeWrittenFailsTheWriteAndKeepsTheFile)
{
    // Permission bits do not hold root back, so the write would succeed and the test would fail
    // for no reason.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes any folder";
    WriteFile("[Teacher]\nShown=0\n");
    // The folder loses the right to write so that no new file can be put in place of the old one,
    // and the file loses it so that it cannot be overwritten directly.
    std::filesystem::permissions(File().parent_path(), std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
    std::filesystem::permissions(File(), std::filesystem::perms::owner_read);
    EXPECT_FALSE(PrfWriteProfileString(HINI_USERPROFILE, "Teacher", "Shown", "1"));
    EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, "Teacher", "Shown", 1), 0);
}

TEST_F(SettingsTest, SwitchedOffSettingsGiveDefaultsAndWriteNothing)
{
    // Undoes what SetUp chose: null means that there is no place to keep settings, so reads give
    // defaults and writes report failure.
    pmtest::UseSettingsFolder(nullptr);
    EXPECT_FALSE(PrfWriteProfileString(HINI_USERPROFILE, "Teacher", "Shown", "0"));
    EXPECT_EQ(Query("Teacher", "Shown"), "none");
    EXPECT_FALSE(std::filesystem::exists(folder / "quizzle"));
}

}  // namespace
