// The history file on the disk: appended, read back, damaged by others or
// by a crash, written by two programs at once, and large.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "progress/progress.h"

namespace {

namespace fs = std::filesystem;

// Builds a record that can be recognised after reading: Tenths is n itself. The question holds a
// comma, quotes and an accented letter, so writing and reading must carry these through unchanged.
HistoryRecord Numbered(int n)
{
    HistoryRecord r = {};
    // Keeps minutes and seconds in range by starting again after an hour: 3725 becomes 125, which
    // is written as 17:02:05.
    const unsigned seconds = static_cast<unsigned>(n) % 3600;
    std::snprintf(r.When, sizeof(r.When), "2026-12-21 17:%02u:%02u", seconds / 60, seconds % 60);
    r.Kind = 703;
    r.Question = "Question " + std::to_string(n) + ", \"plus\" équals";
    r.Tries = {{std::to_string(n), VerdictRight}};
    r.Tenths = n;
    r.Outcome = OutcomeFirstTry;
    return r;
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class HistoryFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quizzle-history-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern
        // holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = folder / "anna.history";
    }
    void TearDown() override
    {
        std::error_code ignored;
        // One test takes the write permission away, and without it the files in the folder could
        // not be removed. The error code keeps both calls from throwing during cleanup.
        fs::permissions(folder, fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
    }

    std::vector<HistoryRecord> ReadBack(HistoryReading* reading = nullptr)
    {
        std::vector<HistoryRecord> records;
        HistoryReading counted = {};
        // Must succeed for a missing file and for junk too: neither is a failure to read, they
        // just yield no records.
        EXPECT_TRUE(ReadHistoryFile(file.c_str(), [&](const HistoryRecord& r) { records.push_back(r); }, &counted));
        if (reading)
            *reading = counted;
        return records;
    }

    fs::path folder;
    fs::path file;
};

TEST_F(HistoryFileTest, ANewFileStartsWithItsHeaderAndKeepsEveryRecord)
{
    for (int i = 0; i < 3; i++)
        ASSERT_EQ(AppendHistoryRecord(file.c_str(), Numbered(i)), NO_ERROR);
    const std::string text = ReadText(file);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the header.
    EXPECT_EQ(text.rfind(HistoryHeader, 0), 0u);
    HistoryReading reading = {};
    const std::vector<HistoryRecord> records = ReadBack(&reading);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(reading.Damaged, 0);
    EXPECT_EQ(records[2].Question, "Question 2, \"plus\" équals");
    EXPECT_EQ(records[2].Tries[0].Typed, "2");
}

TEST_F(HistoryFileTest, AMissingFileReadsAsEmpty)
{
    HistoryReading reading = {1, 1};
    EXPECT_TRUE(ReadBack(&reading).empty());
    EXPECT_EQ(reading.Records, 0);
    EXPECT_EQ(reading.Damaged, 0);
}

TEST_F(HistoryFileTest, ARecordAfterATornLastLineStartsALineOfItsOwn)
{
    ASSERT_EQ(AppendHistoryRecord(file.c_str(), Numbered(1)), NO_ERROR);
    {
        // The block closes the stream at its end, so the half line is on the disk before the next
        // append looks at the file.
        std::ofstream torn(file, std::ios::app | std::ios::binary);
        const std::string half = FormatHistoryLine(Numbered(2));
        // The first half lacks the line end, as after a crash in the middle of a write. Appending
        // must end that line first, or record 3 would be lost with it.
        torn << half.substr(0, half.size() / 2);
    }
    ASSERT_EQ(AppendHistoryRecord(file.c_str(), Numbered(3)), NO_ERROR);
    HistoryReading reading = {};
    const std::vector<HistoryRecord> records = ReadBack(&reading);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Tenths, 1);
    EXPECT_EQ(records[1].Tenths, 3);
    EXPECT_EQ(reading.Damaged, 1);
}

TEST_F(HistoryFileTest, AFileOfJunkGivesNoRecordsAndTakesNewOnes)
{
    {
        std::ofstream junk(file, std::ios::binary);
        // 7919 is odd, so any 256 steps in a row give each byte value once, zero and line ends
        // among them. The first bytes are 0, 239 and 222.
        for (int i = 0; i < 1000; i++)
            junk << static_cast<char>((i * 7919) % 256);
    }
    HistoryReading reading = {};
    EXPECT_TRUE(ReadBack(&reading).empty());
    EXPECT_GT(reading.Damaged, 0);
    ASSERT_EQ(AppendHistoryRecord(file.c_str(), Numbered(5)), NO_ERROR);
    const std::vector<HistoryRecord> records = ReadBack(&reading);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Tenths, 5);
}

TEST_F(HistoryFileTest, AFolderThatCannotBeWrittenFailsTheAppend)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    // Without write permission no file can be created in the folder, while its names can still be
    // looked up.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(AppendHistoryRecord(file.c_str(), Numbered(1)), ERROR_ACCESS_DENIED);
}

TEST_F(HistoryFileTest, TwoWritersAtOnceInterleaveNoLines)
{
    constexpr int PerWriter = 400;
    pid_t writers[2];
    for (int w = 0; w < 2; w++) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            for (int i = 0; i < PerWriter; i++) {
                // Writer 0 takes the numbers 0 to 399 and writer 1 takes 400 to 799, so no number
                // is used twice.
                HistoryRecord r = Numbered(w * PerWriter + i);
                // Long lines, so that a write split in two would show.
                r.Question.append(3000, static_cast<char>('a' + w));
                if (AppendHistoryRecord(file.c_str(), r) != NO_ERROR)
                    _exit(1);
            }
            // _exit ends the child at once. A return would let it go on through the rest of the
            // test and remove the folder that the parent still uses.
            _exit(0);
        }
    }
    // Both children must have ended before the file is read, or the count could come out short.
    for (pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    HistoryReading reading = {};
    const std::vector<HistoryRecord> records = ReadBack(&reading);
    EXPECT_EQ(records.size(), 2u * PerWriter);
    EXPECT_EQ(reading.Damaged, 0);
    // With 800 records, none out of range and none seen twice, each number must be there exactly
    // once. The range checks also guard the index.
    std::vector<bool> seen(2 * PerWriter, false);
    for (const HistoryRecord& r : records) {
        ASSERT_GE(r.Tenths, 0);
        ASSERT_LT(r.Tenths, 2 * PerWriter);
        EXPECT_FALSE(seen[static_cast<size_t>(r.Tenths)]);
        seen[static_cast<size_t>(r.Tenths)] = true;
    }
}

// A writer killed at any moment loses at most the record it was writing.
TEST_F(HistoryFileTest, AWriterKilledLosesNoEarlierRecord)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        close(pipeEnds[0]);
        for (int i = 0;; i++) {
            HistoryRecord r = Numbered(i);
            r.Question.append(2000, 'q');
            if (AppendHistoryRecord(file.c_str(), r) != NO_ERROR)
                _exit(1);
            // Sent only after the append has returned, so a byte in the pipe stands for one
            // finished record.
            const char done = 1;
            if (write(pipeEnds[1], &done, 1) != 1)
                _exit(1);
        }
    }
    // With the parent's copy of the write end closed, a writer that dies early makes read return 0
    // and the test fails instead of waiting for ever.
    close(pipeEnds[1]);
    // Fifty bytes read mean that records 0 to 49 were appended. The writer may be further on when
    // it is killed, so the count below is a lower limit.
    constexpr int Confirmed = 50;
    char done = 0;
    for (int i = 0; i < Confirmed; i++)
        ASSERT_EQ(read(pipeEnds[0], &done, 1), 1);
    kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    close(pipeEnds[0]);
    // Shows that the writer was stopped by the signal and had not already left through _exit(1)
    // after an error.
    EXPECT_TRUE(WIFSIGNALED(status));
    HistoryReading reading = {};
    const std::vector<HistoryRecord> records = ReadBack(&reading);
    ASSERT_GE(records.size(), static_cast<size_t>(Confirmed));
    EXPECT_LE(reading.Damaged, 1);
    // The numbers must run from 0 without a gap, so a record lost in the middle would show and not
    // just a missing end.
    for (size_t i = 0; i < records.size(); i++)
        EXPECT_EQ(records[i].Tenths, static_cast<LONG>(i));
}

TEST_F(HistoryFileTest, AHundredThousandRecordsReadBack)
{
    // The same header and line format that appending produces, put together in memory and written
    // in one go.
    std::string text = HistoryHeader;
    for (int i = 0; i < 100000; i++)
        text += FormatHistoryLine(Numbered(i));
    {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    HistoryReading reading = {};
    // Starting at -1 makes the first record expected 0. The order check alone would miss a cut-off
    // end, which is what count is for.
    LONG last = -1;
    LONG count = 0;
    ASSERT_TRUE(ReadHistoryFile(file.c_str(), [&](const HistoryRecord& r) {
        EXPECT_EQ(r.Tenths, last + 1);
        last = r.Tenths;
        count++;
    }, &reading));
    EXPECT_EQ(count, 100000);
    EXPECT_EQ(reading.Damaged, 0);
}

TEST_F(HistoryFileTest, AHistoryLivesBesideItsProfileOrInTheDataFolder)
{
    std::string name;
    ASSERT_TRUE(HistoryBesideProfile("/school/class 4/anna.prf", name));
    EXPECT_EQ(name, "/school/class 4/anna.history");
    // The ending is recognised in capitals too, while the rest of the name keeps its case. A name
    // without an ending, as in the next case, just gets .history added.
    ASSERT_TRUE(HistoryBesideProfile("/school/BEN.PRF", name));
    EXPECT_EQ(name, "/school/BEN.history");
    ASSERT_TRUE(HistoryBesideProfile("/school/carl", name));
    EXPECT_EQ(name, "/school/carl.history");
    // An unsaved profile has no file name, so there is no place beside it.
    EXPECT_FALSE(HistoryBesideProfile("", name));

    ASSERT_EQ(setenv("XDG_DATA_HOME", folder.c_str(), 1), 0);
    ASSERT_TRUE(HistoryInDataFolder("/school/class 4/anna.prf", name));
    EXPECT_EQ(name, (folder / "quizzle" / "anna.history").string());
    // SetUp made only the outer folder, so the quizzle folder must come from the call itself.
    EXPECT_TRUE(fs::is_directory(folder / "quizzle"));
}

}  // namespace
