/*
 * Exercises the file calls DosOpen, DosRead, DosWrite and DosClose against real files, folders and
 * pipes in a scratch folder. A table of cases covers which open flags create, keep, truncate or
 * refuse a file; the single tests below it cover reading, writing, handles and forced failures.
 * Open leaves its handle and action in the fixture, and later calls take the handle from there.
 * AddDosFile wraps a descriptor the test made itself, which lets a pipe or a device be driven
 * through the same calls.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <thread>

#include "book_files.h"
#include "platform/dos/Dos.h"
#include "platform/pmdos.h"

namespace {

constexpr ULONG ReadFlags = OPEN_ACTION_FAIL_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS;
constexpr ULONG ReadMode = OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY;
constexpr ULONG WriteFlags = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS;
constexpr ULONG WriteMode = OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY;

class DosFileTest : public ScratchFolder {
protected:
    // The handle and the action land in hf and action, which start at 0, so a refused first open
    // can be checked for leaving no handle.
    APIRET Open(const std::string& path, ULONG flags, ULONG mode)
    {
        return DosOpen(path.c_str(), &hf, &action, 0, FILE_NORMAL, flags, mode, nullptr);
    }
    HFILE hf = 0;
    ULONG action = 0;
};

struct OpenCase {
    friend void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    bool exists;  // the file holds 1000 bytes before
    ULONG flags;
    ULONG mode;
    APIRET rc;
    ULONG action;
    long sizeAfter;  // -1: no file
};

class DosOpenActions : public DosFileTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(DosOpenActions, ReportWhatWasDone)
{
    const OpenCase& c = GetParam();
    if (c.exists)
        Write("f.prf", std::string(1000, 'x'));
    EXPECT_EQ(Open(Path("f.prf"), c.flags, c.mode), c.rc);
    EXPECT_EQ(action, c.action);
    if (c.rc == NO_ERROR) {
        EXPECT_NE(hf, 0u);
        EXPECT_EQ(DosClose(hf), NO_ERROR);
    } else {
        EXPECT_EQ(hf, 0u);
    }
    // With an error code file_size does not throw, so a missing file shows as -1, apart from an
    // empty one with 0.
    std::error_code ec;
    const auto size = std::filesystem::file_size(Path("f.prf"), ec);
    EXPECT_EQ(ec ? -1L : static_cast<long>(size), c.sizeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Book, DosOpenActions,
    ::testing::Values(
        OpenCase{"ReadExisting", true, ReadFlags, ReadMode, NO_ERROR, FILE_EXISTED, 1000},
        OpenCase{"ReadMissing", false, ReadFlags, ReadMode, ERROR_OPEN_FAILED, 0, -1},
        OpenCase{"WriteCreatesMissing", false, WriteFlags, WriteMode, NO_ERROR, FILE_CREATED, 0},
        OpenCase{"WriteKeepsExisting", true, WriteFlags, WriteMode, NO_ERROR, FILE_EXISTED, 1000},
        OpenCase{"ReplaceTruncates", true, OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS, WriteMode,
                 NO_ERROR, FILE_TRUNCATED, 0},
        OpenCase{"CreateOnlyRefusesExisting", true, OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_FAIL_IF_EXISTS, WriteMode,
                 ERROR_OPEN_FAILED, 0, 1000},
        OpenCase{"NoActionAtAll", false, 0, ReadMode, ERROR_INVALID_PARAMETER, 0, -1},
        OpenCase{"UnknownAccess", true, ReadFlags, 0x0007, ERROR_INVALID_PARAMETER, 0, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DosFileTest, WritingOverALongerFileKeepsItsTail)
{
    Write("f.prf", std::string(1000, 'x'));
    ASSERT_EQ(Open(Path("f.prf"), WriteFlags, WriteMode), NO_ERROR);
    const std::string image(536, 'p');
    ULONG written = 0;
    EXPECT_EQ(DosWrite(hf, image.data(), 536, &written), NO_ERROR);
    EXPECT_EQ(written, 536u);
    EXPECT_EQ(DosClose(hf), NO_ERROR);
    // The open does not truncate, so bytes 536 to 999 stay: 536 + 464 = 1000.
    EXPECT_EQ(Read("f.prf"), image + std::string(464, 'x'));
}

TEST_F(DosFileTest, AFolderDoesNotOpen)
{
    std::filesystem::create_directory(Path("sub"));
    EXPECT_EQ(Open(Path("sub"), ReadFlags, ReadMode), ERROR_ACCESS_DENIED);
    EXPECT_EQ(hf, 0u);
    EXPECT_EQ(Open(Path("sub"), WriteFlags, WriteMode), ERROR_ACCESS_DENIED);
    EXPECT_EQ(hf, 0u);
}

TEST_F(DosFileTest, APipeIsTurnedAwayWithoutWaitingForAWriter)
{
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    // A plain blocking open of a FIFO for reading waits until someone opens it for writing; nobody
    // does here, so such a wait would hang the test.
    EXPECT_EQ(Open(Path("pipe"), ReadFlags, ReadMode), ERROR_ACCESS_DENIED);
    EXPECT_EQ(hf, 0u);
}

TEST_F(DosFileTest, CreatingInAMissingFolderFails)
{
    EXPECT_EQ(Open(Path("none/f.prf"), WriteFlags, WriteMode), ERROR_PATH_NOT_FOUND);
    // The same missing folder gives another code when the flags do not ask for a file to be
    // created.
    EXPECT_EQ(Open(Path("none/f.prf"), ReadFlags, ReadMode), ERROR_OPEN_FAILED);
}

TEST_F(DosFileTest, AnUnreadableFileIsDenied)
{
    if (Privileged())
        GTEST_SKIP() << "permissions do not bind a privileged user";
    Write("f.prf", "data");
    // Mode 0200 leaves the owner writing only, so opening for reading must fail.
    chmod(Path("f.prf").c_str(), 0200);
    EXPECT_EQ(Open(Path("f.prf"), ReadFlags, ReadMode), ERROR_ACCESS_DENIED);
}

TEST_F(DosFileTest, ReadStopsAtTheEndOfAShortFile)
{
    Write("f.prf", std::string(100, 'a'));
    ASSERT_EQ(Open(Path("f.prf"), ReadFlags, ReadMode), NO_ERROR);
    std::string buffer(536, '-');
    // Starts at a value no correct answer has, so a count left unset would show.
    ULONG got = 99;
    EXPECT_EQ(DosRead(hf, buffer.data(), 536, &got), NO_ERROR);
    EXPECT_EQ(got, 100u);
    // A short read fills 100 bytes and leaves the other 436 of the buffer as they were.
    EXPECT_EQ(buffer, std::string(100, 'a') + std::string(436, '-'));
    // Reading at the end of the file is no error; the count of 0 tells it.
    EXPECT_EQ(DosRead(hf, buffer.data(), 536, &got), NO_ERROR);
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(DosClose(hf), NO_ERROR);
}

TEST_F(DosFileTest, ReadGathersDataThatArrivesInPieces)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const HFILE reader = AddDosFile(ends[0]);
    ASSERT_NE(reader, 0u);
    // The pause makes a single system read likely to return with "first-" alone. DosRead has to go
    // on reading to join the 6 + 6 bytes, and as they do not fill the 64-byte buffer, it is
    // closing the write end that stops it.
    std::thread writer([&] {
        EXPECT_EQ(write(ends[1], "first-", 6), 6);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(write(ends[1], "second", 6), 6);
        close(ends[1]);
    });
    char buffer[64] = {};
    ULONG got = 0;
    EXPECT_EQ(DosRead(reader, buffer, sizeof buffer, &got), NO_ERROR);
    writer.join();
    EXPECT_EQ(std::string(buffer, got), "first-second");
    EXPECT_EQ(DosClose(reader), NO_ERROR);
}

TEST_F(DosFileTest, HandlesAreNeverZeroAndDieWithClose)
{
    Write("f.prf", "abc");
    ASSERT_EQ(Open(Path("f.prf"), ReadFlags, ReadMode), NO_ERROR);
    const HFILE first = hf;
    EXPECT_NE(first, 0u);
    EXPECT_EQ(DosClose(first), NO_ERROR);
    char c;
    ULONG got = 7;
    // A closed handle is refused by read, write and close alike, and the count goes from 7 to 0
    // rather than keeping its old value.
    EXPECT_EQ(DosRead(first, &c, 1, &got), ERROR_INVALID_HANDLE);
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(DosWrite(first, &c, 1, &got), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosClose(first), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosClose(0), ERROR_INVALID_HANDLE);
}

TEST_F(DosFileTest, DescriptorsDoNotLeakIntoChildProcesses)
{
    Write("f.prf", "abc");
    ASSERT_EQ(Open(Path("f.prf"), ReadFlags, ReadMode), NO_ERROR);
    // Close-on-exec has the kernel drop the descriptor when a child process starts another
    // program.
    EXPECT_TRUE(fcntl(DosFileDescriptor(hf), F_GETFD) & FD_CLOEXEC);
    DosClose(hf);
}

TEST_F(DosFileTest, WritingThroughAReadOnlyHandleIsDenied)
{
    Write("f.prf", "abc");
    ASSERT_EQ(Open(Path("f.prf"), ReadFlags, ReadMode), NO_ERROR);
    ULONG written = 9;
    EXPECT_EQ(DosWrite(hf, "xyz", 3, &written), ERROR_ACCESS_DENIED);
    EXPECT_EQ(written, 0u);
    DosClose(hf);
    EXPECT_EQ(Read("f.prf"), "abc");
}

TEST_F(DosFileTest, AFullDiskIsReportedAsSuch)
{
    // Writes to this Linux device fail with "no space left".
    const int fd = open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        GTEST_SKIP() << "no /dev/full here";
    const HFILE full = AddDosFile(fd);
    ULONG written = 9;
    EXPECT_EQ(DosWrite(full, "xyz", 3, &written), ERROR_DISK_FULL);
    EXPECT_EQ(written, 0u);
    DosClose(full);
}

TEST_F(DosFileTest, ForcedFailuresLeaveFilesAlone)
{
    pmtest::FailCall("DosOpen", 1);
    // The forced failure strikes before any file is created, and only once: the open further down
    // succeeds.
    EXPECT_EQ(Open(Path("new.prf"), WriteFlags, WriteMode), ERROR_OPEN_FAILED);
    EXPECT_FALSE(std::filesystem::exists(Path("new.prf")));

    Write("f.prf", "abc");
    ASSERT_EQ(Open(Path("f.prf"), ReadFlags, ReadMode), NO_ERROR);
    char buffer[4] = {'-', '-', '-', '-'};
    ULONG got = 9;
    pmtest::FailCall("DosRead", 1);
    EXPECT_EQ(DosRead(hf, buffer, 3, &got), ERROR_READ_FAULT);
    EXPECT_EQ(got, 0u);
    // A failed read leaves the buffer alone as well as reporting 0 bytes.
    EXPECT_EQ(std::string(buffer, 4), "----");
    DosClose(hf);

    ASSERT_EQ(Open(Path("f.prf"), WriteFlags, WriteMode), NO_ERROR);
    pmtest::FailCall("DosWrite", 1);
    EXPECT_EQ(DosWrite(hf, "xyz", 3, &got), ERROR_WRITE_FAULT);
    DosClose(hf);
    EXPECT_EQ(Read("f.prf"), "abc");
}

}  // namespace
