#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "ProfileFixture.h"

namespace {

// A write beyond the file size limit fails as a full disk does.
std::string DiskFull(const std::string& name)
{
    return "Cannot save " + name + ": the disk is full.";
}

struct stat StatOf(const std::string& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    return st;
}

size_t EntriesIn(const std::string& folder)
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Runs body in a child process under a file size limit of 0 bytes; the
// child's exit status is body's result, or 100 + the signal that ended it.
int UnderNoFileSize(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0) {
        const rlimit none = {0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 100 + WTERMSIG(status) : WEXITSTATUS(status);
}

class SaveFaultTest : public ProfileTest {
protected:
    // A profile file that is current, of `size` bytes, a tail after the record.
    std::string CurrentFile(const std::string& path, size_t size = 536)
    {
        Bytes image = ValidProfileImage();
        image.resize(size, 0x5A);
        WriteFile(path, image);
        ChooseFile(path);
        OpenProfile();
        StudentProfile.Flag1201 = StudentProfile.Flag1201 ? 0 : 1;
        return path;
    }

    void ExpectSaved(const std::string& path, size_t size = 536)
    {
        const Bytes file = ReadFile(path);
        ASSERT_EQ(file.size(), size);
        EXPECT_EQ(Bytes(file.begin(), file.begin() + 536), ProfileBytes());
        EXPECT_EQ(Bytes(file.begin() + 536, file.end()), Bytes(size - 536, 0x5A));
        EXPECT_TRUE(MessageTexts().empty());
    }
};

}  // namespace

// Beyond the limit the write fails instead of ending the program: message
// 22, the old bytes stay and no temporary file is left, however often it is
// tried.
TEST_F(SaveFaultTest, SaveUnderAFileSizeLimitSaysTheDiskIsFullAndKeepsTheFile)
{
    const std::string path = CurrentFile(Path("limit.prf"));
    const Bytes before = ReadFile(path);
    const int status = UnderNoFileSize([this] {
        SaveProfile();
        SaveProfile();
        const std::vector<std::string> texts = MessageTexts();
        return texts == std::vector<std::string>{DiskFull("limit.prf"), DiskFull("limit.prf")} ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(EntriesIn(folder), 1u);
}

TEST_F(SaveFaultTest, SaveAsOfANewFileUnderAFileSizeLimitLeavesNoFileAndKeepsTheName)
{
    const std::string old = CurrentFile(Path("old.prf"));
    const std::string title = Title();
    const std::string path = Path("new.prf");
    const int status = UnderNoFileSize([&] {
        ChooseFile(path);
        SaveProfileAs();
        const bool kept = std::string(CurrentFileName) == old && Title() == title;
        return MessageTexts() == std::vector<std::string>{DiskFull("new.prf")} && kept ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(EntriesIn(folder), 1u);
}

// The disk filling up while the new file is written: no file is left, and
// the name and title stay those of the file that was current.
TEST_F(SaveFaultTest, SaveAsIntoAFullFileSystemLeavesNoNewFile)
{
    const std::string old = CurrentFile(Path("old.prf"));
    const std::string title = Title();
    const std::string path = Path("new.prf");
    pmtest::FailCall("DosReplaceFile", 1);
    ChooseFile(path);
    SaveProfileAs();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot save new.prf: the disk reported an error."});
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(EntriesIn(folder), 1u);
    EXPECT_STREQ(CurrentFileName, old.c_str());
    EXPECT_EQ(Title(), title);
}

TEST_F(SaveFaultTest, SaveAsWithNoCurrentFileThatFailsKeepsNewStudent)
{
    const std::string path = Path("new.prf");
    pmtest::FailCall("DosReplaceFile", 1);
    ChooseFile(path);
    SaveProfileAs();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_STREQ(CurrentFileName, "");
    EXPECT_EQ(Title(), "Quizzle - New Student");
}

TEST_F(SaveFaultTest, SaveInAReadOnlyFolderWritesTheFileInPlace)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind a privileged user";
    std::filesystem::create_directory(Path("locked"));
    const std::string path = CurrentFile(Path("locked/f.prf"), 2000);
    const ino_t inode = StatOf(path).st_ino;
    ASSERT_EQ(chmod(Path("locked").c_str(), 0500), 0);
    SaveProfile();
    chmod(Path("locked").c_str(), 0700);
    ExpectSaved(path, 2000);
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(EntriesIn(Path("locked")), 1u);
}

TEST_F(SaveFaultTest, SaveThroughAHardLinkKeepsBothNamesOnOneFile)
{
    const std::string path = CurrentFile(Path("f.prf"), 700);
    const std::string other = Path("g.prf");
    ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
    SaveProfile();
    ExpectSaved(path, 700);
    EXPECT_EQ(ReadFile(other), ReadFile(path));
    EXPECT_EQ(StatOf(path).st_ino, StatOf(other).st_ino);
    EXPECT_EQ(StatOf(path).st_nlink, 2u);
    EXPECT_EQ(EntriesIn(folder), 2u);
}

// Another user's file that this user may write, in a shared sticky folder:
// written in place, it keeps its owner. Only a privileged user can hand a
// file to another user, so the test needs one.
TEST_F(SaveFaultTest, SaveInAStickyFolderKeepsAnotherUsersFileAndOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only a privileged user can make another user's file";
    const std::string shared = Path("shared");
    std::filesystem::create_directory(shared);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    const std::string path = CurrentFile(shared + "/f.prf", 536);
    constexpr uid_t Nobody = 65534;
    ASSERT_EQ(chown(path.c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    SaveProfile();
    ExpectSaved(path);
    EXPECT_EQ(StatOf(path).st_uid, Nobody);
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0666u);
    EXPECT_EQ(EntriesIn(shared), 1u);
}

TEST_F(SaveFaultTest, SaveInAStickyFolderOfOnesOwnFile)
{
    const std::string shared = Path("shared");
    std::filesystem::create_directory(shared);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    const std::string path = CurrentFile(shared + "/f.prf", 600);
    SaveProfile();
    ExpectSaved(path, 600);
    EXPECT_EQ(StatOf(path).st_uid, geteuid());
    EXPECT_EQ(EntriesIn(shared), 1u);
}

// A path just under the system's limit, too long for a temporary name
// beside it: the file is still written, and a new one still made.
TEST_F(SaveFaultTest, SaveAtA4090BytePath)
{
    std::string deep = folder;
    const std::string part(200, 'd');
    while (deep.size() + 1 + part.size() + 1 + 20 < 4090) {
        deep += "/" + part;
        ASSERT_TRUE(std::filesystem::create_directory(deep));
    }
    const std::string name = std::string(4090 - deep.size() - 1 - 4, 'p') + ".prf";
    const std::string path = deep + "/" + name;
    ASSERT_EQ(path.size(), 4090u);

    const std::string existing = CurrentFile(path);
    SaveProfile();
    ExpectSaved(existing);
    EXPECT_EQ(EntriesIn(deep), 1u);

    ASSERT_EQ(unlink(path.c_str()), 0);
    SaveProfile();
    ExpectSaved(path);
    EXPECT_EQ(EntriesIn(deep), 1u);
}

TEST_F(SaveFaultTest, SaveOfAFileWithAHugeTailWritesOnlyTheRecord)
{
    const size_t size = 536 + 4 * 1024 * 1024;
    const std::string path = CurrentFile(Path("huge.prf"), size);
    const ino_t inode = StatOf(path).st_ino;
    SaveProfile();
    ExpectSaved(path, size);
    EXPECT_EQ(StatOf(path).st_ino, inode);
}
