#include "ProfileFixture.h"

namespace {

// Without a current profile each dialog starts in the folder it was last
// used in, which the next start finds as well.
TEST_F(ProfileTest, EachFileDialogStartsInTheFolderItLastChoseIn)
{
    const std::string opened = Path("opened");
    const std::string saved = Path("saved");
    std::filesystem::create_directories(opened);
    std::filesystem::create_directories(saved);
    WriteFile(opened + "/a.prf", ValidProfileImage());
    ChooseFile(opened + "/a.prf");
    OpenProfile();
    NewProfile();
    ChooseFile(saved + "/b.prf");
    SaveProfileAs();
    NewProfile();

    CancelFileDialog();
    OpenProfile();
    CancelFileDialog();
    SaveProfileAs();
    ASSERT_EQ(fileDialogs.size(), 4u);
    EXPECT_EQ(fileDialogs[2].initialName, opened + "/*.Prf");
    EXPECT_EQ(fileDialogs[3].initialName, saved + "/*.prf");
    EXPECT_EQ(LastFolder("Open"), opened);
    EXPECT_EQ(LastFolder("SaveAs"), saved);
}

}  // namespace
