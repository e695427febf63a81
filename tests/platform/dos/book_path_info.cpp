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
        std::filesystem::create_symlink("sub/../real.prf", Path("rel.prf"));
        std::filesystem::create_symlink(Path("nowhere.prf"), Path("dangling.prf"));
        std::filesystem::create_symlink(Path("loop.prf"), Path("loop.prf"));
        std::filesystem::create_directory_symlink(Path("sub"), Path("sublink"));
        folder = std::filesystem::canonical(folder);
    }
};

TEST_P(PathInfoTest, GivesTheFileTheNameStandsFor)
{
    CHAR full[CCHMAXPATH];
    EXPECT_EQ(DosQueryPathInfo(Path(GetParam().asked).c_str(), FIL_QUERYFULLNAME, full, sizeof full), GetParam().rc);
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

TEST(PathInfo, RefusesWhatItCannotAnswer)
{
    CHAR small[4];
    EXPECT_EQ(DosQueryPathInfo("/tmp/a-long-name.prf", FIL_QUERYFULLNAME, small, sizeof small),
              ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(DosQueryPathInfo("/tmp", 1, small, sizeof small), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(DosQueryPathInfo("", FIL_QUERYFULLNAME, small, sizeof small), ERROR_INVALID_PARAMETER);
}

}  // namespace
