/*
 * Exercises DosReplaceFile, which puts a 536-byte image over the start of a file and keeps
 * whatever lies beyond it. Inodes tell two ways of writing apart: a temporary file renamed over
 * the old one brings a new inode, writing in place keeps it. The tests set up conditions that rule
 * the first way out, such as read-only or append-only folders, hard links, long paths and full
 * disks, then check bytes, permissions or the entry count. Size limits and mounts are changed in
 * child processes, so the test program keeps its own.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <fstream>

#include <ostream>

#include "book_files.h"
#include "platform/pmdos.h"

namespace {

using ReplaceFileTest = ScratchFolder;

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// umask can only be read by setting it, so a mask is put in and the old one restored at once. The
// mask belongs to the whole process, so files made by another thread in between would get 022.
mode_t CurrentUmask()
{
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

const std::string Image(536, 'P');

TEST_F(ReplaceFileTest, ANewFileHoldsExactlyTheImage)
{
    EXPECT_EQ(DosReplaceFile(Path("new.prf").c_str(), Image.data(), 536), NO_ERROR);
    EXPECT_EQ(Read("new.prf"), Image);
    // A new file gets the usual mode: with a umask of 022 that is 0644, not the 0600 a private
    // temporary file would have.
    EXPECT_EQ(ModeOf(Path("new.prf")), 0666 & ~CurrentUmask());
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(ReplaceFileTest, ALongerFileKeepsItsTailAndPermissions)
{
    // Changing letters show a tail taken from the wrong place: byte 536 is 'a' + 536 % 26 = 'q',
    // its neighbours 'p' and 'r'.
    std::string old(1000, 'o');
    for (size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<char>('a' + i % 26);
    Write("f.prf", old);
    chmod(Path("f.prf").c_str(), 0640);
    EXPECT_EQ(DosReplaceFile(Path("f.prf").c_str(), Image.data(), 536), NO_ERROR);
    EXPECT_EQ(Read("f.prf"), Image + old.substr(536));
    EXPECT_EQ(ModeOf(Path("f.prf")), 0640u);
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(ReplaceFileTest, AShorterFileBecomesTheImage)
{
    Write("f.prf", std::string(100, 'o'));
    EXPECT_EQ(DosReplaceFile(Path("f.prf").c_str(), Image.data(), 536), NO_ERROR);
    EXPECT_EQ(Read("f.prf"), Image);
}

TEST_F(ReplaceFileTest, AFailedWriteLeavesTheOldFileAndNoLeftovers)
{
    const std::string old(1000, 'o');
    Write("f.prf", old);
    pmtest::FailCall("DosReplaceFile", 1);
    EXPECT_EQ(DosReplaceFile(Path("f.prf").c_str(), Image.data(), 536), ERROR_WRITE_FAULT);
    EXPECT_EQ(Read("f.prf"), old);
    EXPECT_EQ(EntryCount(), 1u);
}

// The inode number tells whether a file was rewritten or another one renamed into its place.
ino_t InodeOf(const std::string& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_ino;
}

// Old contents of the given size, lettered in a cycle of 26 so that a shifted tail is noticed.
std::string Tailed(size_t size)
{
    std::string old(size, 'o');
    for (size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<char>('a' + i % 26);
    return old;
}

TEST_F(ReplaceFileTest, AWritableFileInAReadOnlyFolderIsWrittenInPlace)
{
    if (Privileged())
        GTEST_SKIP() << "permissions do not bind a privileged user";
    const std::string old = Tailed(1000);
    Write("f.prf", old);
    const ino_t inode = InodeOf(Path("f.prf"));
    // Mode 0500 bars making or renaming entries in the folder, while the file itself can still be
    // written.
    chmod(folder.c_str(), 0500);
    EXPECT_EQ(DosReplaceFile(Path("f.prf").c_str(), Image.data(), 536), NO_ERROR);
    chmod(folder.c_str(), 0700);
    EXPECT_EQ(Read("f.prf"), Image + old.substr(536));
    EXPECT_EQ(InodeOf(Path("f.prf")), inode);
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(ReplaceFileTest, AHardLinkedFileIsWrittenInPlaceUnderBothNames)
{
    const std::string old = Tailed(700);
    Write("f.prf", old);
    ASSERT_EQ(link(Path("f.prf").c_str(), Path("g.prf").c_str()), 0);
    // Renaming a new file over g.prf would leave f.prf with the old contents and part the two
    // names.
    EXPECT_EQ(DosReplaceFile(Path("g.prf").c_str(), Image.data(), 536), NO_ERROR);
    EXPECT_EQ(Read("f.prf"), Image + old.substr(536));
    EXPECT_EQ(InodeOf(Path("f.prf")), InodeOf(Path("g.prf")));
    EXPECT_EQ(EntryCount(), 2u);
}

TEST_F(ReplaceFileTest, AFailedWriteInPlaceLeavesTheOldBytes)
{
    const std::string old = Tailed(700);
    Write("f.prf", old);
    ASSERT_EQ(link(Path("f.prf").c_str(), Path("g.prf").c_str()), 0);
    // Two links lead to the in-place way, where the old file itself is at stake: a reported
    // failure must not leave it half overwritten.
    pmtest::FailCall("DosReplaceFile", 1);
    EXPECT_EQ(DosReplaceFile(Path("f.prf").c_str(), Image.data(), 536), ERROR_WRITE_FAULT);
    EXPECT_EQ(Read("f.prf"), old);
}

TEST_F(ReplaceFileTest, AHugeTailIsNotCopied)
{
    const std::string old = Tailed(536 + 2 * 1024 * 1024);
    Write("f.prf", old);
    const ino_t inode = InodeOf(Path("f.prf"));
    EXPECT_EQ(DosReplaceFile(Path("f.prf").c_str(), Image.data(), 536), NO_ERROR);
    // The same inode shows that no second copy, with its 2 MiB of tail, took the file's place.
    EXPECT_EQ(InodeOf(Path("f.prf")), inode);
    EXPECT_EQ(Read("f.prf"), Image + old.substr(536));
}

TEST_F(ReplaceFileTest, ANewFileAtAPathTooLongForATemporaryNameIsMadeDirectly)
{
    std::string deep = folder.string();
    const std::string part(200, 'd');
    // Adds folders of 200 letters until the last name, filling the path up to 4090 characters,
    // comes out at 21 to 221 letters, within the usual limit of 255. From a folder of 30
    // characters, 20 rounds give 4050 and a last name of 39. Linux takes at most 4095 characters,
    // so little room is left for a longer temporary name.
    while (deep.size() + 1 + part.size() + 1 + 20 < 4090) {
        deep += "/" + part;
        ASSERT_TRUE(std::filesystem::create_directory(deep));
    }
    const std::string path = deep + "/" + std::string(4090 - deep.size() - 1, 'p');
    ASSERT_EQ(path.size(), 4090u);
    EXPECT_EQ(DosReplaceFile(path.c_str(), Image.data(), 536), NO_ERROR);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), Image);

    // A failed write takes the new file away again.
    ASSERT_EQ(unlink(path.c_str()), 0);
    pmtest::FailCall("DosReplaceFile", 1);
    EXPECT_EQ(DosReplaceFile(path.c_str(), Image.data(), 536), ERROR_WRITE_FAULT);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// With the signal ignored, as the program does at start-up, a write past the
// file size limit fails: the disk counts as full and nothing is left behind.
TEST_F(ReplaceFileTest, AWritePastTheFileSizeLimitReportsAFullDisk)
{
    const std::string old = Tailed(536);
    Write("f.prf", old);
    const pid_t child = fork();
    // Limits set here die with the child, and its result travels home as the exit status. _exit
    // leaves without running the clean-up of the test program, which belongs to the parent.
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        // With a limit of 0 not one byte can be written, neither to the old file nor to a new one.
        const rlimit none = {0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        const APIRET replaced = DosReplaceFile(Path("f.prf").c_str(), Image.data(), 536);
        const APIRET created = DosReplaceFile(Path("new.prf").c_str(), Image.data(), 536);
        _exit(replaced == ERROR_DISK_FULL && created == ERROR_DISK_FULL ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Read("f.prf"), old);
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(ReplaceFileTest, AReadOnlyFileIsNotReplacedBehindItsPermissions)
{
    if (Privileged())
        GTEST_SKIP() << "permissions do not bind a privileged user";
    Write("f.prf", "old");
    // Renaming asks for rights on the folder only, so replacing a 0444 file would succeed unless
    // the file's own permissions are looked at.
    chmod(Path("f.prf").c_str(), 0444);
    EXPECT_EQ(DosReplaceFile(Path("f.prf").c_str(), Image.data(), 536), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Read("f.prf"), "old");
}

TEST_F(ReplaceFileTest, ALinkKeepsPointingAtTheReplacedFile)
{
    Write("real.prf", std::string(600, 'o'));
    std::filesystem::create_symlink(Path("real.prf"), Path("link.prf"));
    EXPECT_EQ(DosReplaceFile(Path("link.prf").c_str(), Image.data(), 536), NO_ERROR);
    // A rename over link.prf would have put a plain file where the link was.
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.prf")));
    EXPECT_EQ(Read("real.prf"), Image + std::string(64, 'o'));
}

// Runs body in a child process in a mount namespace of its own, with a
// small file system over the scratch folder; the child's exit status is
// body's result, 77 where no namespace can be made.
int OnASmallFileSystem(const std::string& folder, const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: first a namespace of the child's own, then private propagation for
        // the whole tree, so that the tmpfs mounted last stays out of the parent's view. The
        // kernel drops it with the child's namespace.
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,nr_inodes=64") != 0)
            _exit(77);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A killed child gives 100 plus the signal, such as 111 for signal 11, which stays clear of 77
    // and of the small codes the bodies return.
    return WIFSIGNALED(status) ? 100 + WTERMSIG(status) : WEXITSTATUS(status);
}

// Fills the file system until not one more byte fits.
void FillUp(const std::string& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    // Single bytes then fill any room too small for a whole block.
    while (write(fd, "f", 1) > 0) {
    }
    close(fd);
}

// A full disk has no room for a temporary file, but the old file's own
// blocks take the new bytes.
TEST_F(ReplaceFileTest, AFileOnAFullFileSystemIsWrittenInPlace)
{
    // Expectations failing in a child would not be counted by the parent, so each step returns a
    // code of its own instead: 1 for the call, 2 for the contents, 3 for a wrong number of
    // entries.
    const int status = OnASmallFileSystem(folder, [this] {
        Write("full.prf", std::string(536, 'o'));
        FillUp(Path("filler"));
        if (DosReplaceFile(Path("full.prf").c_str(), Image.data(), 536) != NO_ERROR)
            return 1;
        if (Read("full.prf") != Image)
            return 2;
        return EntryCount() == 2 ? 0 : 3;
    });
    if (status == 77)
        GTEST_SKIP() << "no mount namespace for this user";
    EXPECT_EQ(status, 0);
}

TEST_F(ReplaceFileTest, ANewFileOnAFullFileSystemReportsItAndLeavesNothing)
{
    const int status = OnASmallFileSystem(folder, [this] {
        FillUp(Path("filler"));
        if (DosReplaceFile(Path("new.prf").c_str(), Image.data(), 536) != ERROR_DISK_FULL)
            return 1;
        return EntryCount() == 1 ? 0 : 2;
    });
    if (status == 77)
        GTEST_SKIP() << "no mount namespace for this user";
    EXPECT_EQ(status, 0);
}

// An append-only folder takes new files but neither renames nor removals, so
// a temporary file made there would stay for good.
class AppendOnlyFolderTest : public ScratchFolder {
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        std::filesystem::create_directory(Path("log"));
        std::ofstream(Path("log/old.prf"), std::ios::binary) << std::string(600, 'o');
        if (!SetAppendOnly(true))
            GTEST_SKIP() << "the file system or the user cannot make a folder append-only";
    }
    void TearDown() override
    {
        // The flag has to go first, as nothing can be removed from an append-only folder.
        SetAppendOnly(false);
        ScratchFolder::TearDown();
    }
    // Reads the flags before changing one bit, so the others are kept. Returns false, with nothing
    // changed, if the folder cannot be opened or a flag call is refused.
    bool SetAppendOnly(bool on)
    {
        const int fd = open(Path("log").c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0)
            close(fd);
        return done;
    }
    // EntryCount looks at the scratch folder, where log is a single entry, so the folder inside is
    // counted apart.
    size_t EntriesInLog() const
    {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(Path("log")), {}));
    }
};

TEST_F(AppendOnlyFolderTest, AnOldFileIsWrittenInPlaceAndNothingIsLeftBeside)
{
    EXPECT_EQ(DosReplaceFile(Path("log/old.prf").c_str(), Image.data(), 536), NO_ERROR);
    EXPECT_EQ(Read("log/old.prf"), Image + std::string(64, 'o'));
    EXPECT_EQ(EntriesInLog(), 1u);
}

TEST_F(AppendOnlyFolderTest, ANewFileIsMadeUnderItsOwnName)
{
    EXPECT_EQ(DosReplaceFile(Path("log/new.prf").c_str(), Image.data(), 536), NO_ERROR);
    EXPECT_EQ(Read("log/new.prf"), Image);
    EXPECT_EQ(EntriesInLog(), 2u);
}

// A link that another user put in a sticky folder everyone writes is not
// followed to a file of ours.
TEST_F(ReplaceFileTest, AnotherUsersLinkInASharedStickyFolderIsNotFollowed)
{
    if (!Privileged())
        GTEST_SKIP() << "only a privileged user can make a link owned by another user";
    Write("victim.prf", std::string(600, 'v'));
    std::filesystem::create_directory(Path("shared"));
    ASSERT_EQ(chmod(Path("shared").c_str(), 01777), 0);
    std::filesystem::create_symlink(Path("victim.prf"), Path("shared/planted.prf"));
    // lchown changes the link itself and not victim.prf. The new owner is neither the caller nor
    // the folder's owner.
    ASSERT_EQ(lchown(Path("shared/planted.prf").c_str(), 65534, 65534), 0);
    EXPECT_EQ(DosReplaceFile(Path("shared/planted.prf").c_str(), Image.data(), 536), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Read("victim.prf"), std::string(600, 'v'));
}

TEST_F(ReplaceFileTest, ALinkToNothingMakesNoFile)
{
    std::filesystem::create_symlink(Path("nowhere.prf"), Path("dangling.prf"));
    EXPECT_EQ(DosReplaceFile(Path("dangling.prf").c_str(), Image.data(), 536), ERROR_PATH_NOT_FOUND);
    EXPECT_FALSE(std::filesystem::exists(Path("nowhere.prf")));
}

struct RefusedCase {
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* file;  // under the scratch folder
    APIRET rc;
};

class ReplaceFileRefuses : public ScratchFolder, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ReplaceFileRefuses, WithoutCreatingAnything)
{
    std::filesystem::create_directory(Path("sub"));
    EXPECT_EQ(DosReplaceFile(Path(GetParam().file).c_str(), Image.data(), 536), GetParam().rc);
    // The one entry is sub itself, made above.
    EXPECT_EQ(EntryCount(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(Path("sub")));
}

INSTANTIATE_TEST_SUITE_P(Book, ReplaceFileRefuses,
                         ::testing::Values(RefusedCase{"MissingFolder", "none/f.prf", ERROR_PATH_NOT_FOUND},
                                           RefusedCase{"AFolder", "sub", ERROR_ACCESS_DENIED}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceFile, RefusesMissingArguments)
{
    EXPECT_EQ(DosReplaceFile(nullptr, "x", 1), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(DosReplaceFile("", "x", 1), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(DosReplaceFile("/tmp/never-written", nullptr, 1), ERROR_INVALID_PARAMETER);
}

}  // namespace
