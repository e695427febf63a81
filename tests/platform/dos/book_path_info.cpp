/*
 * Checks DosQueryPathInfo, which answers two questions: the full name a path stands for, with
 * links followed, and what kind of thing the name is. The first is tested from a table over a
 * small tree of files, folders and links that is built anew for each case; the second over a
 * regular file, a pipe, a folder and a missing name. The last test covers bad arguments and short
 * buffers.
 */
#include <sys/stat.h>

#include <filesystem>
#include <ostream>

#include "book_files.h"
#include "platform/pmdos.h"

namespace {

struct PathCase {
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* asked;     // under the scratch folder
    const char* expected;  // under the scratch folder; nullptr with a failure
    APIRET rc;
};

// real.prf, sub/, link.prf -> real.prf, rel.prf -> sub/../real.prf,
// dangling.prf -> nowhere.prf, loop.prf -> loop.prf, sublink -> sub.
class PathInfoTest : public ScratchFolder, public ::testing::WithParamInterface<PathCase> {
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        Write("real.prf", "x");
        std::filesystem::create_directory(Path("sub"));
        std::filesystem::create_symlink(Path("real.prf"), Path("link.prf"));
        // A relative target counts from the link's own folder, not from the working folder.
        std::filesystem::create_symlink("sub/../real.prf", Path("rel.prf"));
        std::filesystem::create_symlink(Path("nowhere.prf"), Path("dangling.prf"));
        std::filesystem::create_symlink(Path("loop.prf"), Path("loop.prf"));
        std::filesystem::create_directory_symlink(Path("sub"), Path("sublink"));
        // The temporary folder may itself lie behind a link. Answers come back with links
        // resolved, so the expected names must be built from the resolved folder too.
        folder = std::filesystem::canonical(folder);
    }
};

TEST_P(PathInfoTest, GivesTheFileTheNameStandsFor)
{
    CHAR full[CCHMAXPATH];
    EXPECT_EQ(DosQueryPathInfo(Path(GetParam().asked).c_str(), FIL_QUERYFULLNAME, full, sizeof full), GetParam().rc);
    // full has no starting value, so it is read only where a name is expected.
    if (GetParam().expected) {
        EXPECT_EQ(std::string(full), Path(GetParam().expected));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Book, PathInfoTest,
    ::testing::Values(PathCase{"AFile", "real.prf", "real.prf", NO_ERROR},
                      PathCase{"ANewName", "new.prf", "new.prf", NO_ERROR},
                      PathCase{"ALink", "link.prf", "real.prf", NO_ERROR},
                      PathCase{"ARelativeLink", "rel.prf", "real.prf", NO_ERROR},
                      PathCase{"ALinkedFolder", "sublink/new.prf", "sub/new.prf", NO_ERROR},
                      PathCase{"ALinkToNothing", "dangling.prf", nullptr, ERROR_PATH_NOT_FOUND},
                      PathCase{"ALinkLoop", "loop.prf", nullptr, ERROR_PATH_NOT_FOUND},
                      PathCase{"AMissingFolder", "none/new.prf", nullptr, ERROR_PATH_NOT_FOUND}),
    [](const auto& info) { return std::string(info.param.name); });

// What a name is, told without opening it: a pipe's name cannot block.
TEST_F(ScratchFolder, PathInfoTellsWhatANameIsWithoutOpeningIt)
{
    Write("file.prf", std::string(536, 'x'));
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(Path("sub"));
    const struct {
        const char* name;
        APIRET rc;
        ULONG attr;
    } rows[] = {{"file.prf", NO_ERROR, FILE_NORMAL}, {"pipe", NO_ERROR, FILE_SPECIAL},
                {"sub", NO_ERROR, FILE_DIRECTORY}, {"none.prf", ERROR_FILE_NOT_FOUND, 0}};
    for (const auto& row : rows) {
        // Zeroed for each row, so the 0 expected for the missing name also shows that nothing was
        // stored.
        FILESTATUS3 status{};
        EXPECT_EQ(DosQueryPathInfo(Path(row.name).c_str(), FIL_STANDARD, &status, sizeof status), row.rc) << row.name;
        EXPECT_EQ(status.attrFile, row.attr) << row.name;
    }
}

TEST(PathInfo, RefusesWhatItCannotAnswer)
{
    // Four bytes hold neither the 20-character name with its terminator nor a FILESTATUS3.
    CHAR small[4];
    EXPECT_EQ(DosQueryPathInfo("/tmp/a-long-name.prf", FIL_QUERYFULLNAME, small, sizeof small),
              ERROR_BUFFER_OVERFLOW);
    // An unsupported level is refused as such, though the buffer is short too.
    EXPECT_EQ(DosQueryPathInfo("/tmp", 2, small, sizeof small), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(DosQueryPathInfo("/tmp", FIL_STANDARD, small, sizeof small), ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(DosQueryPathInfo("", FIL_QUERYFULLNAME, small, sizeof small), ERROR_INVALID_PARAMETER);
}

}  // namespace
