/*
 * Checks the New, Open, Save and Save As commands on files that can be read and written, plus
 * files turned away for their version. Most tests build a 536-byte image or change the record,
 * queue the answers for the file dialog and the message box, run the command, and compare the
 * file, the record, the current file name and the title. Open and Save As make the chosen file
 * current, Save writes to it without asking, and New forgets it. The last group follows unusual
 * file names into the title that the window system shows.
 */
#include <QApplication>
#include <QWidget>
#include <climits>
#include <sys/stat.h>

#include "ProfileFixture.h"

namespace {

// The float 2.3 is 0x40133333, stored with its low byte first.
const Bytes Version23 = {0x33, 0x33, 0x13, 0x40};

// Forms begin() + count without a check, so count must not exceed the size of bytes.
Bytes Leading(const Bytes& bytes, size_t count) { return Bytes(bytes.begin(), bytes.begin() + count); }

TEST_F(ProfileTest, NewRightAfterStartReadsNewStudent)
{
    NewProfile();
    EXPECT_EQ(Title(), "Quizzle - New Student");
    EXPECT_STREQ(CurrentFileName, "");
}

TEST_F(ProfileTest, SaveAsANewFileWritesExactly536BytesStartingWithVersion23)
{
    std::string path = Path("student.prf");
    ChooseFile(path);
    SaveProfileAs();

    Bytes file = ReadFile(path);
    ASSERT_EQ(file.size(), 536u);
    EXPECT_EQ(Leading(file, 4), Version23);
    EXPECT_EQ(file, ProfileBytes());
    EXPECT_STREQ(CurrentFileName, path.c_str());
    EXPECT_EQ(Title(), TitleOf(path));
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ProfileTest, SaveThenOpenGivesTheSame536Bytes)
{
    StudentProfile.Flag801 = 1;
    StudentProfile.Flag3506 = 1;
    StudentProfile.FracAddMixed = 1;
    StudentProfile.IntAddMaxA = 9999;
    StudentProfile.IntSubMinB = -9999;
    StudentProfile.PowersMaxX = 7;
    StudentProfile.FracCmpMinD = 42;
    std::string path = Path("round.prf");
    ChooseFile(path);
    SaveProfileAs();
    // Taken after the save, because saving also sets the version in the record: the test of a 2.1
    // file below sees 2.4 in memory before a save and 2.3 after it.
    Bytes saved = ProfileBytes();
    ASSERT_EQ(ReadFile(path), saved);

    NewProfile();
    // Makes sure New really changed the record. Otherwise the comparison after Open would pass
    // even if Open loaded nothing.
    ASSERT_NE(ProfileBytes(), saved);
    ChooseFile(path);
    OpenProfile();
    EXPECT_EQ(ProfileBytes(), saved);
    EXPECT_STREQ(CurrentFileName, path.c_str());
    EXPECT_EQ(Title(), TitleOf(path));
}

TEST_F(ProfileTest, ReservedBytesAt290To361SurviveOpenThenSave)
{
    Bytes image = ValidProfileImage();
    // Gives each of the 72 bytes its own value: byte 290 gets 2033 mod 256, which is 241, and each
    // next one is 7 higher, wrapping at 256. A lost, moved or swapped byte therefore shows.
    for (size_t i = 290; i < 362; i++) {
        image[i] = static_cast<unsigned char>(i * 7 + 3);
    }
    // The other reserved words carry what they hold as well.
    for (size_t offset : {18u, 150u, 230u, 250u, 270u, 466u, 534u}) {
        // The two halves differ, so a swap within the word is noticed too. The last word, at 534,
        // ends exactly at the record's last byte.
        image[offset] = 0xA5;
        image[offset + 1] = 0x5A;
    }
    std::string path = Path("reserved.prf");
    WriteFile(path, image);
    ChooseFile(path);
    OpenProfile();
    SaveProfile();
    EXPECT_EQ(ReadFile(path), image);
}

TEST_F(ProfileTest, SavingOverA1000ByteFileKeepsItsTail)
{
    Bytes image = ValidProfileImage();
    image.resize(1000);
    // The tail counts upwards, starting at 24 because 536 mod 256 is 24, so a tail that is moved
    // or filled with zeros differs from it.
    for (size_t i = 536; i < 1000; i++) {
        image[i] = static_cast<unsigned char>(i);
    }
    std::string path = Path("long.prf");
    WriteFile(path, image);
    ChooseFile(path);
    OpenProfile();
    // Changed after the Open, so the first 536 bytes match the record only if Save really wrote
    // them.
    StudentProfile.Flag1201 = 1;
    SaveProfile();

    Bytes file = ReadFile(path);
    ASSERT_EQ(file.size(), 1000u);
    EXPECT_EQ(Leading(file, 536), ProfileBytes());
    EXPECT_TRUE(std::equal(file.begin() + 536, file.end(), image.begin() + 536));
}

TEST_F(ProfileTest, SaveAsYesOverA1000ByteFileKeepsItsTail)
{
    // This file is no profile at all. Save As does not mind what it replaces: the first 536 bytes
    // become the record, and the other 464 stay as they were.
    Bytes other(1000, 0x77);
    std::string path = Path("other.prf");
    WriteFile(path, other);
    ChooseFile(path);
    AnswerBox(MBID_YES);
    SaveProfileAs();

    Bytes file = ReadFile(path);
    ASSERT_EQ(file.size(), 1000u);
    EXPECT_EQ(Leading(file, 536), ProfileBytes());
    EXPECT_EQ(Bytes(file.begin() + 536, file.end()), Bytes(464, 0x77));
    EXPECT_STREQ(CurrentFileName, path.c_str());
}

TEST_F(ProfileTest, SaveKeepsTheFilesPermissions)
{
    std::string path = Path("shared.prf");
    ChooseFile(path);
    SaveProfileAs();
    // Save may put a new file in the place of the old one, and a new file gets its mode from the
    // process's mask. 0640 is not what the common masks 022 and 077 give, so a lost mode is seen.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    SaveProfile();
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask drops the bits for the file type and leaves only the permissions.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(ProfileTest, AFileOfVersion21IsRejectedResetAndStaysCurrent)
{
    Bytes image = ValidProfileImage();
    PutAt(image, 0, 2.1f);
    // These three fields are set to something other than their defaults of 0, 1 and 9. The checks
    // below can then tell a reset record from one that took the file's values.
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, Flag801), 1);
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, Flag703), 0);
    PutAt<LONG>(image, offsetof(StudentProfileRecord, IntAddMaxA), 50);
    std::string path = Path("old.prf");
    WriteFile(path, image);
    ChooseFile(path);
    OpenProfile();

    auto boxes = RequestsOf(pmtest::ModalRequest::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->text, "Sorry all profiles created before Version 2.20 must be redone.");
    EXPECT_EQ(boxes[0]->caption, "Quizzle Warning");
    EXPECT_EQ(boxes[0]->style, static_cast<ULONG>(MB_OK));

    // The reset record carries 2.4 in memory, yet the Save at the end writes 2.3. The final
    // comparison with ProfileBytes shows that the record holds 2.3 as well by then.
    EXPECT_FLOAT_EQ(StudentProfile.ProfileVersion, 2.4f);
    EXPECT_EQ(StudentProfile.Flag801, 0);
    EXPECT_EQ(StudentProfile.Flag703, 1);
    EXPECT_EQ(StudentProfile.IntAddMaxA, 9);
    EXPECT_STREQ(CurrentFileName, path.c_str());
    EXPECT_EQ(Title(), TitleOf(path));

    // The next Save writes the defaults into that file.
    SaveProfile();
    Bytes file = ReadFile(path);
    EXPECT_EQ(Leading(file, 4), Version23);
    EXPECT_EQ(file, ProfileBytes());
}

// The oldest accepted version is 2.2 in double precision; the float 2.2 lies just above it.
// A number that is no version at all marks a file that is no profile: it is
// refused and does not become current.
struct VersionCase {
    const char* name;
    float version;
    // No row is accepted without being a profile. A row that is a profile but not accepted is an
    // old version: the record is reset and the file still becomes current.
    bool accepted;
    bool isProfile;
};

// 2.19 has whole hundredths but lies below 2.2, so it counts as an old version. 2.345 lies above
// 2.2 but makes 234.5 hundredths, so it is no version at all. 5.0 shows that a version newer than
// the one Save writes is still accepted.
const VersionCase VersionCases[] = {
    {"Version22", 2.2f, true, true},
    {"Version219", 2.19f, false, true},
    {"Version23", 2.3f, true, true},
    {"Version5", 5.0f, true, true},
    {"Version1", 1.0f, false, true},
    {"Zero", 0.0f, false, false},
    {"Negative", -3.0f, false, false},
    {"Thousand", 1000.0f, false, false},
    {"NoHundredths", 2.345f, false, false},
};

class VersionTest : public ProfileTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionTest, OpenAcceptsOrResets)
{
    const VersionCase& c = GetParam();
    Bytes image = ValidProfileImage();
    PutAt(image, 0, c.version);
    // Flag902 is 0 by default, so a 1 afterwards can only have come from the file.
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, Flag902), 1);
    std::string path = Path("version.prf");
    WriteFile(path, image);
    ChooseFile(path);
    OpenProfile();
    EXPECT_EQ(StudentProfile.Flag902, c.accepted ? 1 : 0);
    EXPECT_EQ(RequestsOf(pmtest::ModalRequest::MessageBox).size(), c.accepted ? 0u : 1u);
    // Nothing was opened before, so a refused file leaves the name empty. This tells it from an
    // old version, which also shows exactly one box.
    EXPECT_STREQ(CurrentFileName, c.isProfile ? path.c_str() : "");
    if (!c.isProfile) {
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"version.prf is not a Quizzle profile."});
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionTest, ::testing::ValuesIn(VersionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, SaveAsAnsweredCancelShowsTheDialogAgainWithThatName)
{
    std::string taken = Path("taken.prf");
    std::string fresh = Path("fresh.prf");
    // Exactly as long as a profile, so an unwanted overwrite shows in the content even though the
    // size would not change.
    Bytes before(536, 0x11);
    WriteFile(taken, before);
    // The answers are queued in the order they are used: the taken name, Cancel to the question,
    // then a second name for the dialog that comes back.
    ChooseFile(taken);
    AnswerBox(MBID_CANCEL);
    ChooseFile(fresh);
    SaveProfileAs();

    ASSERT_EQ(fileDialogs.size(), 2u);
    EXPECT_EQ(fileDialogs[0].initialName, "*.prf");
    EXPECT_EQ(fileDialogs[1].initialName, taken);
    auto boxes = RequestsOf(pmtest::ModalRequest::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->text, "taken.prf already exists in " + folder + ". Do you want to replace it?");
    EXPECT_EQ(boxes[0]->style, static_cast<ULONG>(MB_ICONQUESTION));
    EXPECT_EQ(boxes[0]->buttons, (std::vector<std::string>{"Replace", "Cancel"}));
    EXPECT_EQ(ReadFile(taken), before);
    EXPECT_EQ(ReadFile(fresh), ProfileBytes());
    EXPECT_STREQ(CurrentFileName, fresh.c_str());
}

TEST_F(ProfileTest, SaveAsAnsweredCancelThenCancelledWritesNothing)
{
    std::string taken = Path("taken.prf");
    Bytes before(536, 0x11);
    WriteFile(taken, before);
    ChooseFile(taken);
    AnswerBox(MBID_CANCEL);
    // Cancelling the question only leads back to the file dialog, so a second cancel is needed to
    // end the command.
    CancelFileDialog();
    SaveProfileAs();
    EXPECT_EQ(ReadFile(taken), before);
    EXPECT_STREQ(CurrentFileName, "");
    EXPECT_EQ(Title(), "Quizzle - New Student");
}

TEST_F(ProfileTest, SaveAsAnsweredCancelKeepsTheCurrentFileForTheNextSave)
{
    std::string current = Path("current.prf");
    ChooseFile(current);
    SaveProfileAs();
    std::string taken = Path("taken.prf");
    Bytes before(536, 0x22);
    WriteFile(taken, before);

    ChooseFile(taken);
    AnswerBox(MBID_CANCEL);
    SaveProfileAs();
    EXPECT_EQ(ReadFile(taken), before);
    EXPECT_STREQ(CurrentFileName, current.c_str());
    EXPECT_EQ(Title(), TitleOf(current));

    // Changes the record once more, so that the next Save has something new to write and it can be
    // seen which of the two files received it.
    StudentProfile.Flag401 = 1;
    SaveProfile();
    EXPECT_EQ(ReadFile(current), ProfileBytes());
    EXPECT_EQ(ReadFile(taken), before);
}

TEST_F(ProfileTest, SaveAsStartsFromTheCurrentFile)
{
    std::string current = Path("current.prf");
    ChooseFile(current);
    SaveProfileAs();
    CancelFileDialog();
    SaveProfileAs();
    ASSERT_EQ(fileDialogs.size(), 2u);
    EXPECT_EQ(fileDialogs[1].initialName, current);
}

TEST_F(ProfileTest, SaveWithNoCurrentFileBehavesAsSaveAs)
{
    std::string path = Path("first.prf");
    ChooseFile(path);
    SaveProfile();
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_EQ(fileDialogs[0].title, "Save");
    EXPECT_EQ(fileDialogs[0].initialName, "*.prf");
    EXPECT_EQ(ReadFile(path), ProfileBytes());
    EXPECT_STREQ(CurrentFileName, path.c_str());
}

TEST_F(ProfileTest, SaveWithACurrentFileAsksNothing)
{
    std::string path = Path("first.prf");
    ChooseFile(path);
    SaveProfileAs();
    // Drops the dialog recorded by the Save As above; the check below is about the plain Save
    // alone.
    requests.clear();
    StudentProfile.Flag404 = 1;
    SaveProfile();
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(ReadFile(path), ProfileBytes());
}

TEST_F(ProfileTest, NewAfterOpenResetsAndForgetsTheFile)
{
    Bytes image = ValidProfileImage();
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, Flag801), 1);
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, Flag3506), 1);
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, Flag703), 0);
    PutAt<LONG>(image, offsetof(StudentProfileRecord, FracDivMaxC), 77);
    // Offset 300 is Reserved290[10], since that array starts at 290. New resets the settings but
    // leaves these bytes alone.
    image[300] = 0xEE;
    std::string path = Path("opened.prf");
    WriteFile(path, image);
    ChooseFile(path);
    OpenProfile();
    ASSERT_EQ(StudentProfile.Flag801, 1);

    NewProfile();
    EXPECT_EQ(StudentProfile.Flag801, 0);
    EXPECT_EQ(StudentProfile.Flag3506, 0);
    EXPECT_EQ(StudentProfile.Flag703, 1);
    EXPECT_EQ(StudentProfile.FracDivMaxC, 9);
    EXPECT_EQ(StudentProfile.Reserved290[10], 0xEE);  // reserved bytes keep what the file brought
    EXPECT_STREQ(CurrentFileName, "");
    EXPECT_EQ(Title(), "Quizzle - New Student");
}

TEST_F(ProfileTest, OpenDialogHasItsSettingsAndHelpPanel)
{
    // Runs while the file dialog is up, the only time there is a window to receive FDM_HELP. The
    // dialog is then cancelled, so no file is touched.
    insideFileDialog = [](const pmtest::ModalRequest& request) {
        WinSendMsg(request.hwnd, FDM_HELP, MPVOID(), MPVOID());
    };
    CancelFileDialog();
    OpenProfile();
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_EQ(fileDialogs[0].title, "Open");
    EXPECT_EQ(fileDialogs[0].okText, "Open");
    // The capital P is part of what is checked; Save As starts from "*.prf" in lower case.
    EXPECT_EQ(fileDialogs[0].initialName, "*.Prf");
    EXPECT_EQ(fileDialogs[0].flags, FDS_CENTER | FDS_HELPBUTTON | FDS_OPEN_DIALOG);
    const auto& events = pmtest::Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "help panel 4163"), events.end());
}

TEST_F(ProfileTest, SaveAsDialogHasItsSettingsAndHelpPanel)
{
    insideFileDialog = [](const pmtest::ModalRequest& request) {
        WinSendMsg(request.hwnd, FDM_HELP, MPVOID(), MPVOID());
    };
    CancelFileDialog();
    SaveProfileAs();
    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_EQ(fileDialogs[0].title, "Save");
    EXPECT_EQ(fileDialogs[0].okText, "Save");
    EXPECT_EQ(fileDialogs[0].initialName, "*.prf");
    EXPECT_EQ(fileDialogs[0].flags, FDS_CENTER | FDS_HELPBUTTON | FDS_SAVEAS_DIALOG | FDS_ENABLEFILELB);
    const auto& events = pmtest::Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "help panel 4210"), events.end());
}

TEST_F(ProfileTest, CancelledOpenChangesNothing)
{
    // An unsaved change, so that a reset or a reload of the record would be noticed.
    StudentProfile.Flag602 = 1;
    Bytes before = ProfileBytes();
    CancelFileDialog();
    OpenProfile();
    EXPECT_EQ(ProfileBytes(), before);
    EXPECT_EQ(Title(), "Quizzle - New Student");
}

TEST_F(ProfileTest, TitleShowsALongPathWhole)
{
    std::string path = folder;
    // Far longer than the system's old 260-byte limit, with room left for the
    // name of the temporary file that Save writes beside it.
    while (path.size() + strlen("/deeper-folder/student.prf") + 64 < sizeof(FILEDLG::szFullFile)) {
        path += "/deeper-folder";
        ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    }
    path += "/student.prf";
    ChooseFile(path);
    SaveProfileAs();
    EXPECT_EQ(Title(), TitleOf(path));
    EXPECT_EQ(ReadFile(path).size(), 536u);
}

}  // namespace

namespace {

// The main window's title as the window system shows it.
QString QGuiTitle()
{
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle().startsWith("Quizzle - ")) {
            return widget->windowTitle();
        }
    }
    return {};
}

// File names are UTF-8; the title shows them as the file system spells them,
// whatever characters they hold.
TEST_F(ProfileTest, TitleShowsAccentedNamesAsTheFileSystemSpellsThem)
{
    // A hex escape runs on for as long as hex digits follow. The l after \xA9 ends it; a letter
    // from a to f there would be taken into the escape.
    std::string path = Path("Zo\xC3\xAB \xC3\x87\xC3\xA9line \xE2\x82\xAC \xE6\x97\xA5.prf");  // "Zoë Céline € 日.prf"
    ChooseFile(path);
    SaveProfileAs();
    EXPECT_EQ(ReadFile(path).size(), 536u);
    EXPECT_STREQ(CurrentFileName, path.c_str());
    EXPECT_EQ(Title(), TitleOf(path));
    EXPECT_EQ(QGuiTitle(), QString::fromUtf8(TitleOf(path)));
}

TEST_F(ProfileTest, TitleShowsBytesThatAreNoCharacterAsReplacementCharacters)
{
    std::string path = Path("bad\xFF\xC3name.prf");
    ChooseFile(path);
    SaveProfileAs();
    EXPECT_EQ(ReadFile(path).size(), 536u);
    EXPECT_EQ(Title(), TitleOf(path));
    // 0xFF never occurs in UTF-8, and 0xC3 needs a continuation byte, which n is not. Each becomes
    // one U+FFFD, written EF BF BD, so two appear. The title also leaves out the extension.
    EXPECT_EQ(QGuiTitle(), QString::fromUtf8("Quizzle - bad\xEF\xBF\xBD\xEF\xBF\xBDname"));
}

// The file-exists question takes the title as its caption, spelled the same.
TEST_F(ProfileTest, AMessageBoxCaptionShowsTheUnicodeName)
{
    std::string path = Path("\xE6\x97\xA5.prf");
    ChooseFile(path);
    SaveProfileAs();
    // The first save created the file, so choosing the same name again brings up the question
    // whose caption is checked.
    ChooseFile(path);
    AnswerBox(MBID_CANCEL);
    SaveProfileAs();
    const std::vector<const pmtest::ModalRequest*> boxes = RequestsOf(pmtest::ModalRequest::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->caption, TitleOf(path));
}

TEST_F(ProfileTest, TheNewStudentTitleKeepsItsOwnTexts)
{
    NewProfile();
    EXPECT_EQ(QGuiTitle(), QString("Quizzle - New Student"));
}

}  // namespace
