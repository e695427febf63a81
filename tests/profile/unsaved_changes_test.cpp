/*
 * Runs the commands that leave the current profile while it has unsaved changes, and checks the
 * question asked first. The Commands table pairs a way of starting a command with a test of
 * whether it went through, and the parameterised tests try that table against Save, Discard,
 * Cancel and a save that fails. Answers are queued before the command starts, since the question
 * is answered inside the call. The outcome is read from the program's globals, the window title
 * and the files on disk.
 */
#include <functional>

#include "NotebookFixture.h"
#include "resources/ids.h"
#include "shell/internal.h"

namespace {

// anna.prf is open and Max a of integer addition is set to 50 in the
// notebook; other.prf is there to be opened instead.
class UnsavedChangesTest : public NotebookTest {
public:
    // Public, like the file names below, because the functions in the Commands table call it from
    // outside the class.
    void OpenOther()
    {
        ChooseFile(other);
        OpenProfile();
    }

protected:
    void SetUp() override
    {
        NotebookTest::SetUp();
        anna = Path("anna.prf");
        other = Path("other.prf");
        WriteFile(anna, ValidProfileImage());
        Bytes image = ValidProfileImage();
        PutAt<LONG>(image, offsetof(StudentProfileRecord, IntAddMaxA), 77);
        WriteFile(other, image);
        // other.prf first, so that it is second on File > Recent.
        ChooseFile(other);
        OpenProfile();
        ChooseFile(anna);
        OpenProfile();
        // Taken before the change, so it is what the file must still hold after Discard, Cancel or
        // a failed save.
        onDisk = ReadFile(anna);
        ChangeMaxA(50);
        // Opening and editing may have left entries. Without this, the first message box on record
        // might not be the question.
        requests.clear();
        fileDialogs.clear();
    }

    // Goes through the notebook and its OK button instead of setting the field, because it is OK
    // that marks the profile as changed.
    void ChangeMaxA(LONG value)
    {
        OpenNotebook();
        SetSpin(ShowPage(1500), 1501, value);
        Press(DID_OK);
    }

    LONG SavedMaxA() const
    {
        LONG value = 0;
        const Bytes bytes = ReadFile(anna);
        memcpy(&value, bytes.data() + offsetof(StudentProfileRecord, IntAddMaxA), sizeof(value));
        return value;
    }

public:
    std::string anna;
    std::string other;
    Bytes onDisk;
};

TEST_F(UnsavedChangesTest, OkThatChangesAFieldMarksTheTitleAndOneThatChangesNoneDoesNot)
{
    EXPECT_TRUE(ProfileChanged);
    EXPECT_EQ(Title(), "Quizzle - anna*");
    ASSERT_TRUE(SaveProfile());
    EXPECT_EQ(Title(), "Quizzle - anna");
    OpenNotebook();
    Press(DID_OK);
    EXPECT_FALSE(ProfileChanged);
    EXPECT_EQ(Title(), "Quizzle - anna");
}

// What each command does once the question lets it go on, and what shows
// that it went on.
struct Command {
    const char* name;
    std::function<void(UnsavedChangesTest&)> run;
    std::function<bool(UnsavedChangesTest&)> wentOn;
};

const Command Commands[] = {
    {"Close",
     [](UnsavedChangesTest&) { WinSendMsg(MainClient, WM_CLOSE, MPVOID(), MPVOID()); },
     [](UnsavedChangesTest&) {
         // Going on keeps the window's place for the next start and ends the loop.
         CHAR kept[80] = "";
         // The length returned counts the closing zero, so the empty default gives 1 and a stored
         // window position gives more.
         return PrfQueryProfileString(HINI_USERPROFILE, PRF_MAIN_WINDOW, PRF_MAIN_WINDOW_POSITION, "", kept,
                                      sizeof(kept)) > 1;
     }},
    {"Exit",
     [](UnsavedChangesTest&) { WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(CmdExit), MPFROM2SHORT(CMDSRC_MENU, FALSE)); },
     [](UnsavedChangesTest&) {
         CHAR kept[80] = "";
         return PrfQueryProfileString(HINI_USERPROFILE, PRF_MAIN_WINDOW, PRF_MAIN_WINDOW_POSITION, "", kept,
                                      sizeof(kept)) > 1;
     }},
    {"New", [](UnsavedChangesTest&) { NewProfile(); },
     [](UnsavedChangesTest&) { return CurrentFileName[0] == '\0'; }},
    {"Open",
     [](UnsavedChangesTest& t) { t.OpenOther(); },
     [](UnsavedChangesTest& t) { return t.other == CurrentFileName; }},
    {"Recent",
     [](UnsavedChangesTest&) {
         // The list starts with the file opened last, so + 0 would be anna.prf and + 1 is
         // other.prf.
         WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(CmdRecentFirst + 1), MPFROM2SHORT(CMDSRC_MENU, FALSE));
     },
     [](UnsavedChangesTest& t) { return t.other == CurrentFileName; }},
    {"CommandLine",
     [](UnsavedChangesTest& t) {
         static char program[] = "quizzle";
         std::string name = t.other;
         // argv needs writable strings, hence the array and the local copy of the name. The
         // closing null is not counted in the 2 passed below.
         char* argv[] = {program, name.data(), nullptr};
         OpenProfileFromCommandLine(2, argv);
     },
     [](UnsavedChangesTest& t) { return t.other == CurrentFileName; }},
};

// Adds only the parameter interface. TestWithParam would bring in a second testing::Test base
// beside the one from the fixture.
class ChangesQuestionTest : public UnsavedChangesTest, public ::testing::WithParamInterface<Command> {
protected:
    void ExpectAsked()
    {
        const auto boxes = RequestsOf(pmtest::ModalRequest::MessageBox);
        ASSERT_FALSE(boxes.empty());
        // The first box and not the last, because a save that fails adds its own message after the
        // question.
        EXPECT_EQ(boxes[0]->text, "Save changes to anna?");
        EXPECT_EQ(boxes[0]->buttons, (std::vector<std::string>{"Save", "Discard", "Cancel"}));
        EXPECT_EQ(boxes[0]->style & 0x00F0, static_cast<ULONG>(MB_ICONQUESTION));
    }
};

TEST_P(ChangesQuestionTest, SaveWritesTheFileThenGoesOn)
{
    AnswerBox(MBID_YES);
    GetParam().run(*this);
    ExpectAsked();
    EXPECT_EQ(SavedMaxA(), 50);
    EXPECT_TRUE(GetParam().wentOn(*this));
}

TEST_P(ChangesQuestionTest, DiscardGoesOnAndLeavesTheFile)
{
    AnswerBox(MBID_NO);
    GetParam().run(*this);
    ExpectAsked();
    EXPECT_EQ(ReadFile(anna), onDisk);
    EXPECT_TRUE(GetParam().wentOn(*this));
}

TEST_P(ChangesQuestionTest, CancelKeepsEverythingAsItWas)
{
    AnswerBox(MBID_CANCEL);
    GetParam().run(*this);
    ExpectAsked();
    EXPECT_FALSE(GetParam().wentOn(*this));
    EXPECT_EQ(ReadFile(anna), onDisk);
    EXPECT_STREQ(CurrentFileName, anna.c_str());
    EXPECT_EQ(StudentProfile.IntAddMaxA, 50);
    EXPECT_EQ(Title(), "Quizzle - anna*");
    // The question comes before the file dialog, so for Open the file queued by OpenOther() is
    // never asked for.
    EXPECT_TRUE(fileDialogs.empty());
}

TEST_P(ChangesQuestionTest, ASaveThatFailsSaysWhyAndGoesNoFurther)
{
    AnswerBox(MBID_YES);
    // Makes the step that puts the new file in place fail, so the old anna.prf must survive byte
    // for byte.
    pmtest::FailCall("DosReplaceFile", 1);
    GetParam().run(*this);
    ExpectAsked();
    EXPECT_EQ(MessageTexts().back(), "Cannot save anna.prf: the disk reported an error.");
    EXPECT_FALSE(GetParam().wentOn(*this));
    EXPECT_EQ(ReadFile(anna), onDisk);
    EXPECT_EQ(Title(), "Quizzle - anna*");
}

INSTANTIATE_TEST_SUITE_P(Commands, ChangesQuestionTest, ::testing::ValuesIn(Commands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnsavedChangesTest, AnUnchangedProfileIsReplacedWithoutAQuestion)
{
    ASSERT_TRUE(SaveProfile());
    requests.clear();
    ChooseFile(other);
    OpenProfile();
    EXPECT_TRUE(RequestsOf(pmtest::ModalRequest::MessageBox).empty());
    EXPECT_STREQ(CurrentFileName, other.c_str());
}

// A new student's changes are saved through Save as; cancelling its dialog
// keeps the program where it was.
TEST_F(UnsavedChangesTest, ANewStudentsChangesAskWithTheDefaultNameAndSaveAs)
{
    // Discards the change from SetUp, so that the next question is about the new student and not
    // about anna.
    AnswerBox(MBID_NO);
    NewProfile();
    ChangeMaxA(60);
    requests.clear();
    AnswerBox(MBID_YES);
    // Save leads to Save as here, for there is no file name yet. Cancelling that dialog must also
    // stop the NewProfile() that asked, which is why 60 is still there below.
    CancelFileDialog();
    NewProfile();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Save changes to New Student?"});
    EXPECT_EQ(fileDialogs.size(), 1u);
    EXPECT_TRUE(ProfileChanged);
    EXPECT_EQ(StudentProfile.IntAddMaxA, 60);
}

}  // namespace
