/*
 * Runs Save, Save as and Open on names where a symbolic link stands, and checks which file was
 * written. A test puts files and links in the fixture's folder, queues the answers its dialogs
 * need, runs the command, then compares the messages and the bytes on disk. The tests work on the
 * program's own globals, CurrentFileName and StudentProfile, so a file has to be opened before
 * Save can be tried on it. The shared-folder tests extend the same fixture and need root.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "ProfileFixture.h"

// Save writes the file that Open or Save as chose, and nothing a link put in
// its place later points at.

namespace {

// What Save says when the current name leads elsewhere now.
std::string NameMoved(const std::string& name)
{
    return "Cannot save " + name + ": its name now leads to another file than the one opened.";
}
constexpr uid_t Nobody = 65534;

class SaveLinksTest : public ProfileTest {
protected:
    // A saved profile of 536 bytes, opened as the current file, then changed.
    void OpenCurrent(const std::string& path)
    {
        WriteFile(path, ValidProfileImage());
        ChooseFile(path);
        OpenProfile();
        ASSERT_STREQ(CurrentFileName, path.c_str());
        StudentProfile.IntAddMaxA = 55;
        // Drops what opening recorded, so that MessageTexts() later holds just what the save said.
        requests.clear();
    }

    // Someone else's file, which no save may touch.
    std::string OtherFile()
    {
        const std::string path = Path("other.prf");
        // At 600 bytes it is longer than the 536 of a profile, so a write through the link would
        // show whether or not it cut the file short.
        WriteFile(path, Bytes(600, 0x6F));
        return path;
    }
};

TEST_F(SaveLinksTest, ALinkSwappedInAfterOpenIsNotWrittenThrough)
{
    const std::string path = Path("mine.prf");
    OpenCurrent(path);
    const std::string other = OtherFile();
    // The name must be free first, because create_symlink fails on one that exists.
    std::filesystem::remove(path);
    std::filesystem::create_symlink(other, path);
    SaveProfile();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{NameMoved("mine.prf")});
    EXPECT_EQ(ReadFile(other), Bytes(600, 0x6F));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

TEST_F(SaveLinksTest, ALinkOpenedAsSuchIsSavedThroughWhileItStillPointsThere)
{
    const std::string real = Path("real.prf");
    const std::string link = Path("link.prf");
    WriteFile(real, ValidProfileImage());
    std::filesystem::create_symlink(real, link);
    OpenCurrent(link);
    SaveProfile();
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(ReadFile(real), ProfileBytes());
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    // Pointed elsewhere, the same name is refused.
    const std::string other = OtherFile();
    std::filesystem::remove(link);
    std::filesystem::create_symlink(other, link);
    SaveProfile();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{NameMoved("link.prf")});
    EXPECT_EQ(ReadFile(other), Bytes(600, 0x6F));
}

TEST_F(SaveLinksTest, SaveAsOverALinkWritesItsTargetAndKeepsTheLink)
{
    const std::string real = Path("real.prf");
    const std::string link = Path("link.prf");
    WriteFile(real, Bytes(536, 0));
    std::filesystem::create_symlink(real, link);
    ChooseFile(link);
    // Queued before the command runs, since the question is answered inside SaveProfileAs().
    AnswerBox(MBID_YES);
    SaveProfileAs();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"link.prf already exists in " + folder + ". Do you want to replace it?"});
    EXPECT_EQ(ReadFile(real), ProfileBytes());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_STREQ(CurrentFileName, link.c_str());
}

// In a sticky folder that everyone writes, another user's link is not
// followed, whichever command meets it.
class SharedFolderLinkTest : public SaveLinksTest {
protected:
    void SetUp() override
    {
        SaveLinksTest::SetUp();
        if (!RunningAsRoot())
            GTEST_SKIP() << "only a privileged user can make a link owned by another user";
        shared = Path("shared");
        std::filesystem::create_directory(shared);
        // The mode is set by chmod, because the one create_directory gives is subject to the umask
        // and has no sticky bit.
        ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
        victim = OtherFile();
        link = shared + "/planted.prf";
        std::filesystem::create_symlink(victim, link);
        // lchown changes the link itself; chown would follow it and give the victim file away
        // instead.
        ASSERT_EQ(lchown(link.c_str(), Nobody, Nobody), 0);
    }

    std::string shared, victim, link;
};

TEST_F(SharedFolderLinkTest, SaveAsRefusesIt)
{
    ChooseFile(link);
    AnswerBox(MBID_YES);
    SaveProfileAs();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot save planted.prf: you have no permission to write it."});
    EXPECT_EQ(ReadFile(victim), Bytes(600, 0x6F));
}

TEST_F(SharedFolderLinkTest, OpenRefusesIt)
{
    ChooseFile(link);
    OpenProfile();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot open planted.prf: you have no permission to read it."});
    EXPECT_STREQ(CurrentFileName, "");
}

TEST_F(SharedFolderLinkTest, SaveRefusesItWhenItReplacedTheOpenedFile)
{
    const std::string path = shared + "/mine.prf";
    OpenCurrent(path);
    std::filesystem::remove(path);
    // Renaming keeps the link's owner. A link newly made here would belong to root, and the case
    // would no longer be tested.
    std::filesystem::rename(link, path);
    SaveProfile();
    // The link is not followed at all, so the refusal is about permission and not the one from
    // NameMoved().
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot save mine.prf: you have no permission to write it."});
    EXPECT_EQ(ReadFile(victim), Bytes(600, 0x6F));
}

}  // namespace
