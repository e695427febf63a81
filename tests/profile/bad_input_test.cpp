/*
 * Drives Open, Save and Save As with missing, damaged, oversized and refused files, and checks
 * both what the user is told and what is kept. The fixture saves one profile and then changes the
 * record in memory, so a stray load and a stray write each leave a trace. A test queues the name
 * to choose, may make a system call fail, and only then runs the command, which uses up what was
 * queued. Two tables feed the repeated cases: files that must be refused, and numbers that must be
 * brought into their limits.
 */
#include <climits>
#include <random>
#include <sys/stat.h>

#include "PageTable.h"
#include "ProfileFixture.h"

namespace {

// A profile that is current and distinct, so that a failed Open can be seen to keep it.
class BadInputTest : public ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        previous = Path("previous.prf");
        ChooseFile(previous);
        SaveProfileAs();
        // These changes come after the save on purpose: the record now differs from previous.prf.
        // Loading that file again by mistake would alter the record, and writing it by mistake
        // would alter the file. The copy in before has to be taken after them.
        StudentProfile.Flag3303 = 1;
        StudentProfile.IntMulMaxB = 321;
        before = ProfileBytes();
        titleBefore = Title();
        // The save above recorded a file dialog of its own. Without clearing, tests that expect no
        // dialog, or exactly one message, would count it too.
        requests.clear();
        fileDialogs.clear();
        pmtest::Events().clear();
    }

    // Fits only commands that must be refused outright. A file of an old version resets the record
    // and becomes the current file, so its test checks the reset values instead of calling this.
    void ExpectNothingLost()
    {
        EXPECT_EQ(ProfileBytes(), before);
        EXPECT_STREQ(CurrentFileName, previous.c_str());
        EXPECT_EQ(Title(), titleBefore);
    }

    std::string previous;
    Bytes before;
    std::string titleBefore;
};

// Each row's message names the file and the cause; "{folder}" stands for
// the test's folder.
struct OpenFailure {
    const char* name;
    const char* message;
    bool needsPermissions;  // root reads any file, so the case needs an ordinary user
    // Runs in the test body just before Open: it makes the file, arranges any failing call and
    // returns the path. What it sets up must still hold when OpenProfile runs.
    std::function<std::string(BadInputTest&)> prepare;  // the name to choose
};

const OpenFailure OpenFailures[] = {
    {"MissingFile", "Cannot open missing.prf: there is no such file in {folder}.", false,
     [](BadInputTest& t) { return t.Path("missing.prf"); }},
    {"Folder", "Cannot open folder.prf: it is a folder.", false,
     [](BadInputTest& t) {
         std::string path = t.Path("folder.prf");
         mkdir(path.c_str(), 0700);
         return path;
     }},
    {"MissingFolder", "Cannot open x.prf: the folder {folder}/none does not exist.", false,
     [](BadInputTest& t) { return t.Path("none/x.prf"); }},
    {"Fifo", "Cannot open pipe.prf: it is not a regular file.", false,
     [](BadInputTest& t) {
         // Opening a pipe for reading normally blocks until a writer comes, and there is none
         // here. If the program stops checking the kind of file before it opens it, this case may
         // hang rather than fail.
         std::string path = t.Path("pipe.prf");
         mkfifo(path.c_str(), 0600);
         return path;
     }},
    {"UnreadableFile", "Cannot open locked.prf: you have no permission to read it.", true,
     [](BadInputTest& t) {
         std::string path = t.Path("locked.prf");
         t.WriteFile(path, ValidProfileImage());
         // The mode is taken away only after the file is written, because an ordinary user could
         // not open it for writing afterwards.
         chmod(path.c_str(), 0);
         return path;
     }},
    {"OpenRefused", "Cannot open refused.prf: the system reported error 110.", false,
     [](BadInputTest& t) {
         std::string path = t.Path("refused.prf");
         t.WriteFile(path, ValidProfileImage());
         pmtest::FailCall("DosOpen", 1);
         return path;
     }},
    {"NotAProfile", "anna.txt is not a Quizzle profile.", false,
     [](BadInputTest& t) {
         std::string path = t.Path("anna.txt");
         // Read as a little-endian float, the first four letters give about 2.7e20, which is no
         // possible version number. The text is also far shorter than a profile, but length alone
         // is no reason to refuse: a 100-byte file with a good version is accepted below.
         const std::string text = "Anna's marks: 7, 9, 10\n";
         t.WriteFile(path, Bytes(text.begin(), text.end()));
         return path;
     }},
    {"EmptyFile", "empty.prf is not a Quizzle profile.", false,
     [](BadInputTest& t) {
         std::string path = t.Path("empty.prf");
         // With no bytes at all there is not even a version to judge, and the answer is the same
         // as for foreign text.
         t.WriteFile(path, {});
         return path;
     }},
    {"ReadFails", "Cannot read unreadable.prf: the disk reported an error.", false,
     [](BadInputTest& t) {
         std::string path = t.Path("unreadable.prf");
         Bytes image = ValidProfileImage();
         // Flag801 is 0 in a new profile, so bytes that reach the record in spite of the failed
         // read show up in ExpectNothingLost. The explicit USHORT matters: the literal 1 alone is
         // an int, which is wider than the field.
         PutAt<USHORT>(image, offsetof(StudentProfileRecord, Flag801), 1);
         t.WriteFile(path, image);
         pmtest::FailCall("DosRead", 1);
         return path;
     }},
};

class OpenFailureTest : public BadInputTest, public ::testing::WithParamInterface<OpenFailure> {};

// Runs each row in two halves: the refused file first, then a good one. The second half also needs
// a failure arranged by the row to be used up by the first Open, or good.prf would be refused as
// well.
TEST_P(OpenFailureTest, ShowsItsMessageAndKeepsEverything)
{
    const OpenFailure& failure = GetParam();
    if (failure.needsPermissions && RunningAsRoot()) {
        GTEST_SKIP() << "file permissions do not bind root";
    }
    ChooseFile(failure.prepare(*this));
    OpenProfile();
    std::string message = failure.message;
    // The marker is 8 characters long, braces included. Only its first occurrence is replaced, so
    // a row can name the folder once.
    if (const size_t at = message.find("{folder}"); at != std::string::npos)
        message.replace(at, 8, folder);
    // Comparing the whole list means exactly one message, with no second box after it. These
    // refusals stay silent, unlike the failed string loads further down, which must sound the
    // alarm.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{message});
    EXPECT_FALSE(HasEvent("alarm WA_ERROR"));
    ExpectNothingLost();

    // The program goes on: the next Open of a good file works.
    std::string good = Path("good.prf");
    Bytes image = ValidProfileImage();
    WriteFile(good, image);
    ChooseFile(good);
    OpenProfile();
    EXPECT_EQ(ProfileBytes(), image);
    EXPECT_STREQ(CurrentFileName, good.c_str());
}

INSTANTIATE_TEST_SUITE_P(Files, OpenFailureTest, ::testing::ValuesIn(OpenFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BadInputTest, A100ByteFileReplacesTheFirst100BytesOnly)
{
    Bytes image = ValidProfileImage();
    // Fills the eight 16-bit words at offsets 4 to 18 with 1, so that each differs from zero.
    for (size_t offset = 4; offset < 20; offset += 2) {
        PutAt<USHORT>(image, offset, 1);
    }
    // Each LONG holds its own offset, from 20 up to 96. The values are all different, so a shifted
    // read is noticed, and all lie within 1 to 99, so clamping leaves them alone and the bytes can
    // be compared directly.
    for (size_t offset = 20; offset < 100; offset += 4) {
        PutAt<LONG>(image, offset, static_cast<LONG>(offset));  // every range field here is a fraction bound
    }
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, FracAddMixed), 1);
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, Flag501), 1);
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, FracDivMixed), 1);
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, Flag503), 1);
    // Cut only after all fields are set, since the image must have its full length while PutAt
    // writes into it.
    image.resize(100);
    std::string path = Path("short.prf");
    WriteFile(path, image);
    ChooseFile(path);
    OpenProfile();
    Bytes now = ProfileBytes();
    EXPECT_EQ(Bytes(now.begin(), now.begin() + 100), image);
    // The tail is compared with the record from before the Open, not with defaults: a short file
    // overlays the old record and does not reset what it lacks.
    EXPECT_EQ(Bytes(now.begin() + 100, now.end()), Bytes(before.begin() + 100, before.end()));
    EXPECT_STREQ(CurrentFileName, path.c_str());
}

TEST_F(BadInputTest, AShortFileOfAnOldVersionIsRejected)
{
    // These bytes are 0x40066666 with the low byte first. The file holds the version and nothing
    // else, so it shows that the version is judged even when no field follows it.
    Bytes image = {0x66, 0x66, 0x06, 0x40};  // 2.1
    std::string path = Path("tiny.prf");
    WriteFile(path, image);
    ChooseFile(path);
    OpenProfile();
    EXPECT_EQ(RequestsOf(pmtest::ModalRequest::MessageBox).size(), 1u);
    // SetUp had put 1 here. The 0 shows that the old record was reset to defaults and not merely
    // kept, and the version below is the one a reset leaves in memory.
    EXPECT_EQ(StudentProfile.Flag3303, 0);
    EXPECT_FLOAT_EQ(StudentProfile.ProfileVersion, 2.4f);
}

TEST_F(BadInputTest, AHugeFileGivesItsFirst536Bytes)
{
    Bytes image = ValidProfileImage();
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, Flag1005), 1);
    std::string path = Path("huge.prf");
    WriteFile(path, image);
    // Lengthens the file to 1 GiB; the added part reads as zeros. Only the first 536 bytes may
    // count, and the extra length must not bring up a message.
    ASSERT_EQ(truncate(path.c_str(), 1L << 30), 0);  // sparse: takes no room on the disk
    ChooseFile(path);
    OpenProfile();
    EXPECT_EQ(ProfileBytes(), image);
    EXPECT_TRUE(MessageTexts().empty());
}

// Every range field of a garbage file ends within its spin button's limits;
// flags and reserved bytes keep whatever the file holds.
TEST_F(BadInputTest, AGarbageFileOfTheRightSizeIsClampedIntoThePageLimits)
{
    // The seed is fixed and the standard defines this generator's sequence, so a failing round
    // comes back with the same bytes on the next run.
    std::mt19937 random(12345);
    for (int round = 0; round < 20; round++) {
        Bytes image(536);
        for (auto& byte : image) {
            byte = static_cast<unsigned char>(random());
        }
        // Random bytes would seldom form an acceptable version, and the file would then be refused
        // or reset before its ranges mattered. Every round therefore gets 2.3.
        PutAt(image, 0, 2.3f);
        std::string path = Path("garbage.prf");
        WriteFile(path, image);
        ChooseFile(path);
        OpenProfile();

        // Starts as a copy of the file, and only the spin button fields are changed below. All
        // other bytes must therefore come through Open untouched, whatever they hold.
        Bytes expected = image;
        for (const PageCase& page : AllPages()) {
            for (const ControlCase& control : page.controls) {
                if (!control.spin) {
                    continue;
                }
                // Copied out with memcpy because the image is a plain byte buffer, which cannot
                // simply be read as a LONG in place. With limits 1 and 99, a stored -5 becomes 1
                // and a stored 50 stays 50.
                LONG value;
                memcpy(&value, image.data() + control.offset, sizeof(value));
                value = std::clamp(value, control.lower, control.upper);
                PutAt(expected, control.offset, value);
            }
        }
        ASSERT_EQ(ProfileBytes(), expected) << "round " << round;
    }
}

// One offset serves both the file image and the record in memory, which works because a profile
// file is the record byte for byte.
struct ClampCase {
    const char* name;
    size_t offset;
    LONG stored;
    LONG opened;
};

#define FIELD(f) offsetof(StudentProfileRecord, f)
// The rows cover four kinds of limits: 1 to 99 for fractions, -10000 to 10000 for integers, 0 to
// 1000 for bases and 0 to 10 for exponents. Values just outside, such as 10001 becoming 10000,
// catch a limit that is off by one. INT_MIN and INT_MAX catch arithmetic that overflows before it
// compares. The IntDivMinB row keeps 0, so the divisor's range has no gap at zero.
const ClampCase ClampCases[] = {
    {"FractionZero", FIELD(FracAddMinA), 0, 1},
    {"FractionNegative", FIELD(FracDivMinB), -5, 1},
    {"FractionLowest", FIELD(FracCmpMaxA), INT_MIN, 1},
    {"FractionAbove", FIELD(FracOfMaxC), 100, 99},
    {"FractionHighest", FIELD(FracEqvMinB), INT_MAX, 99},
    {"FractionInside", FIELD(FracMulMaxD), 50, 50},
    {"FractionUpperLimit", FIELD(FracSubMaxA), 99, 99},
    {"IntegerBelow", FIELD(IntAddMinA), -10001, -10000},
    {"IntegerLowest", FIELD(IntSubMinB), INT_MIN, -10000},
    {"IntegerAbove", FIELD(IntDivMaxB), 10001, 10000},
    {"IntegerHighest", FIELD(IntMulMaxA), INT_MAX, 10000},
    {"IntegerNegativeInside", FIELD(IntMulMinA), -5000, -5000},
    {"DivisorZeroAllowed", FIELD(IntDivMinB), 0, 0},
    {"BaseBelow", FIELD(PowersMinA), -1, 0},
    {"BaseAbove", FIELD(RootsMaxA), 1001, 1000},
    {"BaseHighest", FIELD(PowersMaxA), INT_MAX, 1000},
    {"ExponentAbove", FIELD(PowersMaxX), 11, 10},
    {"ExponentLowest", FIELD(RootsMinX), INT_MIN, 0},
    {"ExponentZero", FIELD(RootsMaxX), 0, 0},
};
#undef FIELD

class ClampTest : public BadInputTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ClampTest, OpenBringsTheFieldIntoItsLimits)
{
    const ClampCase& c = GetParam();
    Bytes image = ValidProfileImage();
    PutAt(image, c.offset, c.stored);
    std::string path = Path("range.prf");
    WriteFile(path, image);
    ChooseFile(path);
    OpenProfile();
    LONG value;
    memcpy(&value, reinterpret_cast<const char*>(&StudentProfile) + c.offset, sizeof(value));
    EXPECT_EQ(value, c.opened);
    // Clamping is silent: the user is not told that a number was changed.
    EXPECT_TRUE(MessageTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Fields, ClampTest, ::testing::ValuesIn(ClampCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BadInputTest, MinAboveMaxAndOddFlagsStayAsTheFileHasThem)
{
    Bytes image = ValidProfileImage();
    // Both numbers lie within the integer limits, so each passes on its own. Open compares a field
    // with its limits, never a minimum with its maximum, and 50 above 10 stays. Flags are not
    // reduced to 0 or 1 either.
    PutAt<LONG>(image, offsetof(StudentProfileRecord, IntSubMinA), 50);
    PutAt<LONG>(image, offsetof(StudentProfileRecord, IntSubMaxA), 10);
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, Flag706), 7);
    PutAt<USHORT>(image, offsetof(StudentProfileRecord, FracAddMixed), 0xFFFF);
    std::string path = Path("odd.prf");
    WriteFile(path, image);
    ChooseFile(path);
    OpenProfile();
    EXPECT_EQ(ProfileBytes(), image);
}

TEST_F(BadInputTest, OpenWithoutItsStringsShowsMessage11WithAlarm)
{
    pmtest::FailCall("WinLoadString", 1);
    OpenProfile();
    // No dialog may have appeared: the strings must be loaded before the file is asked for, and a
    // failure there ends the command.
    EXPECT_TRUE(fileDialogs.empty());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Failed to load string."});
    EXPECT_TRUE(HasEvent("alarm WA_ERROR"));
    ExpectNothingLost();
}

TEST_F(BadInputTest, SaveAsWithoutItsStringsShowsMessage11WithAlarm)
{
    pmtest::FailCall("WinLoadString", 1);
    SaveProfileAs();
    EXPECT_TRUE(fileDialogs.empty());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Failed to load string."});
    EXPECT_TRUE(HasEvent("alarm WA_ERROR"));
    EXPECT_STREQ(CurrentFileName, previous.c_str());
}

TEST_F(BadInputTest, SaveAsIntoAReadOnlyFolderShowsMessage4)
{
    if (RunningAsRoot()) {
        GTEST_SKIP() << "folder permissions do not bind root";
    }
    std::string locked = Path("locked");
    // Mode 0500 takes away writing but keeps the search bit, which the exists check below needs to
    // look inside the folder.
    ASSERT_EQ(mkdir(locked.c_str(), 0500), 0);
    ChooseFile(locked + "/new.prf");
    SaveProfileAs();
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Cannot save new.prf: you have no permission to write in " + locked + "."});
    EXPECT_FALSE(std::filesystem::exists(locked + "/new.prf"));
    ExpectNothingLost();
}

// A new file is only made together with its bytes, so an existing one is
// what the opening can refuse.
TEST_F(BadInputTest, SaveAsOverAFileRefusedAtOpeningShowsMessage4)
{
    // The file is longer than a profile and filled with a single value, so both a partial
    // overwrite and a truncation would be seen.
    const Bytes other(600, 0x33);
    WriteFile(Path("other.prf"), other);
    pmtest::FailCall("DosOpen", 1);
    ChooseFile(Path("other.prf"));
    SaveProfileAs();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot save other.prf: the system reported error 110."});
    EXPECT_EQ(ReadFile(Path("other.prf")), other);
    ExpectNothingLost();
}

TEST_F(BadInputTest, SaveAsIntoAMissingFolderShowsMessage4)
{
    ChooseFile(Path("no-such-folder/new.prf"));
    SaveProfileAs();
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Cannot save new.prf: the folder " + Path("no-such-folder") + " does not exist."});
    ExpectNothingLost();
}

TEST_F(BadInputTest, SaveAsOntoAFolderShowsMessage4)
{
    std::string path = Path("a-folder");
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    ChooseFile(path);
    SaveProfileAs();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot save a-folder: it is a folder."});
    // The folder must survive as a folder; a save that replaced whatever bears the name would have
    // put a file there.
    EXPECT_TRUE(std::filesystem::is_directory(path));
    ExpectNothingLost();
}

// The folder itself is still writable here, and putting a new file in the place of an old one
// needs only the folder's permission. The refusal must therefore come from looking at the file's
// own mode.
TEST_F(BadInputTest, SaveOverAReadOnlyFileShowsMessage4AndLeavesIt)
{
    if (RunningAsRoot()) {
        GTEST_SKIP() << "file permissions do not bind root";
    }
    Bytes onDisk = ReadFile(previous);
    ASSERT_EQ(chmod(previous.c_str(), 0444), 0);
    SaveProfile();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot save previous.prf: you have no permission to write it."});
    EXPECT_EQ(ReadFile(previous), onDisk);
}

TEST_F(BadInputTest, SaveRefusedAtOpeningShowsMessage4AndLeavesTheFile)
{
    Bytes onDisk = ReadFile(previous);
    pmtest::FailCall("DosOpen", 1);
    SaveProfile();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot save previous.prf: the system reported error 110."});
    EXPECT_EQ(ReadFile(previous), onDisk);
    EXPECT_STREQ(CurrentFileName, previous.c_str());
}

TEST_F(BadInputTest, AFailedWriteSaysSoAndLeavesTheOldFileWhole)
{
    Bytes onDisk = ReadFile(previous);
    // Fails the step that puts the new file in the place of the old one, after the new bytes have
    // been prepared. The old file must still be complete at that point.
    pmtest::FailCall("DosReplaceFile", 1);
    SaveProfile();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot save previous.prf: the disk reported an error."});
    EXPECT_EQ(ReadFile(previous), onDisk);
    EXPECT_STREQ(CurrentFileName, previous.c_str());
    // Nothing is left behind beside it.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        files++;
    }
    // The one file is previous.prf from SetUp. A leftover temporary file would make it two, and so
    // would any further file that SetUp came to create.
    EXPECT_EQ(files, 1u);

    // Once there is room again, the same Save succeeds.
    SaveProfile();
    EXPECT_EQ(ReadFile(previous), ProfileBytes());
}

// The file itself may still be written, so it is, where it lies.
TEST_F(BadInputTest, AFolderThatTurnedReadOnlyStillTakesTheSave)
{
    if (RunningAsRoot()) {
        GTEST_SKIP() << "folder permissions do not bind root";
    }
    // Without write permission on the folder no temporary file can be made beside the profile, so
    // this takes the other way of saving, straight into the existing file.
    ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
    SaveProfile();
    // Given back before the checks, so that the folder can be emptied and removed afterwards
    // whatever they find.
    chmod(folder.c_str(), 0700);
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(ReadFile(previous), ProfileBytes());
}

}  // namespace
