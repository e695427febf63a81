// The student's history as the answer line writes it: a record for every
// question finished, beside the profile or in the data folder, kept in
// memory until a new profile is first saved, and safe when the program is
// killed between two answers.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/win/Window.h"
#include "profile/profile.h"
#include "shell/internal.h"
#include "support/ProgramFixture.h"

namespace {

namespace fs = std::filesystem;

// Null when the handle has no window, so callers can check the result.
QWidget* WidgetOf(HWND hwnd)
{
    const Window* w = WindowFromHandle(hwnd);
    return w ? w->widget.data() : nullptr;
}

// The records come in the order of the file. A failed reading is reported without stopping the
// test, which goes on with the records it got. The caller may leave reading out.
std::vector<HistoryRecord> ReadRecords(const fs::path& file, HistoryReading* reading = nullptr)
{
    std::vector<HistoryRecord> records;
    HistoryReading counted = {};
    EXPECT_TRUE(ReadHistoryFile(file.c_str(), [&](const HistoryRecord& r) { records.push_back(r); }, &counted));
    if (reading)
        *reading = counted;
    return records;
}

// readable: every history file that is there can be read.
std::vector<HistoryRecord> CurrentRecords(bool readable = true)
{
    // Asks the program for the history of the current student, wherever it is kept at the time,
    // while ReadRecords looks into one given file.
    std::vector<HistoryRecord> records;
    EXPECT_EQ(ReadCurrentHistory([&](const HistoryRecord& r) { records.push_back(r); }, nullptr), readable);
    return records;
}

// Gives each test a folder of its own, with the profiles in "class" and the data folder in
// "data-home", and starts with the answer box on and a new student.
class HistoryTest : public ProgramTest {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quizzle-students-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        dataHome = folder / "data-home";
        // Set before the program starts, so that no history ends up in the data folder of the user
        // who runs the tests.
        ASSERT_EQ(setenv("XDG_DATA_HOME", dataHome.c_str(), 1), 0);
        ProgramTest::SetUp();
        Command(CmdAnswerBox);
        SizeClient(640, 480);
        QApplication::setActiveWindow(WidgetOf(MainFrame));
        // A new student: the question of the start is none of the test's.
        Command(CmdNew);
    }
    void TearDown() override
    {
        std::error_code ignored;
        // One test takes the write permission away, and without it the files inside could not be
        // removed. The error code keeps a "class" folder that was not created from throwing.
        fs::permissions(folder / "class", fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
    }

    // Saves the profile as folder/class/name.prf, as Save as does.
    void SaveAs(const std::string& name)
    {
        fs::create_directories(folder / "class");
        // The name is set first because the command asks for it at once.
        ChooseFile((folder / "class" / (name + ".prf")).string());
        Command(CmdSaveAs);
        Pump();
    }

    // For "anna" the profile is class/anna.prf and the history class/anna.history.
    fs::path Beside(const std::string& name) const { return folder / "class" / (name + ".history"); }

    // 8 + 8, the only kind on.
    void Next()
    {
        // Equal minimum and maximum leave 8 as the only operand, so 16 is the right answer in
        // every test. The settings are written on each call, so a test may call this after New or
        // Save as. A question still open is finished by the command.
        DisableAllKinds();
        *FlagOf(703) = 1;
        StudentProfile.IntAddMinA = StudentProfile.IntAddMaxA = 8;
        StudentProfile.IntAddMinB = StudentProfile.IntAddMaxB = 8;
        Command(CmdNextQuestion);
        Paint();
    }

    void Type(const char* text)
    {
        auto* entry = qobject_cast<QLineEdit*>(WidgetOf(WinWindowFromID(AnswerLine, IdAnswerEntry)));
        // A failed ASSERT leaves only this function; the test itself goes on.
        ASSERT_NE(entry, nullptr);
        entry->clear();
        entry->insert(QString::fromUtf8(text));
        QTest::keyClick(entry, Qt::Key_Return);
        Pump();
    }

    fs::path folder;
    fs::path dataHome;
};

TEST_F(HistoryTest, EveryFinishedQuestionIsARecordBesideTheProfile)
{
    SaveAs("anna");
    // The questions in order: 15 then 16 is a retry, 16 alone a first try, two wrong tries end as
    // shown, the fourth is left without a try and skipped, and the fifth is shown by the Answer
    // command. The last Next opens a sixth that stays unfinished, which leaves five records.
    Next();
    Type("15");
    Type("16");
    Next();
    Type("16");
    Next();
    Type("1");
    Type("2×");
    Next();
    Next();
    Command(CmdAnswer);
    Pump();
    Next();

    HistoryReading reading = {};
    const std::vector<HistoryRecord> records = ReadRecords(Beside("anna"), &reading);
    EXPECT_EQ(reading.Damaged, 0);
    ASSERT_EQ(records.size(), 5u);
    const HistoryOutcome outcomes[] = {OutcomeRetry, OutcomeFirstTry, OutcomeShown, OutcomeSkipped, OutcomeShown};
    for (size_t i = 0; i < records.size(); i++) {
        EXPECT_EQ(records[i].Outcome, outcomes[i]) << "record " << i;
        EXPECT_EQ(records[i].Kind, 703);
        EXPECT_NE(records[i].Question.find("8 plus 8"), std::string::npos) << records[i].Question;
        EXPECT_EQ(records[i].Question.find("Answer"), std::string::npos) << "the question only";
        EXPECT_GE(records[i].Tenths, 0);
    }
    ASSERT_EQ(records[0].Tries.size(), 2u);
    EXPECT_EQ(records[0].Tries[0].Typed, "15");
    EXPECT_EQ(records[0].Tries[0].Verdict, VerdictWrong);
    EXPECT_EQ(records[0].Tries[1].Typed, "16");
    EXPECT_EQ(records[0].Tries[1].Verdict, VerdictRight);
    ASSERT_EQ(records[2].Tries.size(), 2u);
    // The sign outside ASCII must come back from the file as it was typed.
    EXPECT_EQ(records[2].Tries[1].Typed, "2×");
    EXPECT_TRUE(records[3].Tries.empty());
    EXPECT_TRUE(records[4].Tries.empty()) << "Answer pressed before any try";
}

TEST_F(HistoryTest, AChoicePressedIsRecordedAsItsText)
{
    SaveAs("ben");
    DisableAllKinds();
    *FlagOf(802) = 1;
    Command(CmdNextQuestion);
    Paint();
    ASSERT_EQ(ExpectedAnswer.Form, AnswerChoice);
    // Copied before the click, because ExpectedAnswer is the program's own state and may change
    // once the question is answered.
    const std::string correct = ExpectedAnswer.Choices[ExpectedAnswer.Correct];
    // The choice buttons have consecutive ids, so the index of the right choice gives its button.
    WinSendMsg(WinWindowFromID(AnswerLine, IdAnswerChoice + ExpectedAnswer.Correct), BM_CLICK, MPVOID(), MPVOID());
    Pump();
    const std::vector<HistoryRecord> records = ReadRecords(Beside("ben"));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Kind, 802);
    EXPECT_EQ(records[0].Outcome, OutcomeFirstTry);
    ASSERT_EQ(records[0].Tries.size(), 1u);
    EXPECT_EQ(records[0].Tries[0].Typed, correct);
}

TEST_F(HistoryTest, ANewStudentsRecordsWaitForTheFirstSave)
{
    Command(CmdNew);
    Next();
    Type("16");
    Next();
    Type("3");
    Type("4");
    Next();
    // 16 is a first try, 3 and 4 are two wrong tries, and the third question is still open: two
    // records.
    EXPECT_EQ(CurrentRecords().size(), 2u) << "kept in memory";
    EXPECT_FALSE(fs::exists(folder / "class"));
    SaveAs("carla");
    const std::vector<HistoryRecord> records = ReadRecords(Beside("carla"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Outcome, OutcomeFirstTry);
    EXPECT_EQ(records[1].Outcome, OutcomeShown);
    // If the save left the records in memory as well, four would be counted here.
    EXPECT_EQ(CurrentRecords().size(), 2u) << "read from the file now, not twice";
}

TEST_F(HistoryTest, AQuestionOnTheScreenWhenTheBoxIsTurnedOnIsRecorded)
{
    SaveAs("gina");
    // SetUp turned the box on, so this command turns it off. The question is then asked without
    // the box, and the second command brings the box back while the question is on the screen.
    Command(CmdAnswerBox);
    Next();
    Command(CmdAnswerBox);
    Paint();
    Type("16");
    const std::vector<HistoryRecord> records = ReadRecords(Beside("gina"));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Outcome, OutcomeFirstTry);
}

TEST_F(HistoryTest, AnotherStudentDropsTheRecordsNeverSaved)
{
    Command(CmdNew);
    Next();
    Type("16");
    // The record of the 16 was only in memory, and a new student must not inherit it.
    Command(CmdNew);
    EXPECT_TRUE(CurrentRecords().empty());
}

// A history that cannot be written beside its profile (here a folder holds
// its name) goes to the data folder, and the report finds it there.
TEST_F(HistoryTest, AHistoryThatCannotLieBesideItsProfileGoesToTheDataFolder)
{
    SaveAs("dora");
    // Made after the save, which creates the "class" folder, and before the first answer, so that
    // the program finds the name taken when it writes.
    fs::create_directories(Beside("dora"));
    Next();
    Type("16");
    Next();
    const std::vector<HistoryRecord> kept = ReadRecords(dataHome / "quizzle" / "dora.history");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Outcome, OutcomeFirstTry);
    EXPECT_EQ(CurrentRecords(false).size(), 1u) << "the folder in the file's place is no history";
}

TEST_F(HistoryTest, AReadOnlyFolderSendsTheHistoryToTheDataFolder)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    SaveAs("emil");
    // Without the write permission files can still be opened but no new one can be created. The
    // profile has to be saved before this.
    fs::permissions(folder / "class", fs::perms::owner_read | fs::perms::owner_exec);
    Next();
    Type("15");
    Type("16");
    Next();
    EXPECT_FALSE(fs::exists(Beside("emil")));
    const std::vector<HistoryRecord> kept = ReadRecords(dataHome / "quizzle" / "emil.history");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Outcome, OutcomeRetry);
    // Nothing lies beside this profile, so every history file present can be read, unlike in the
    // test before.
    EXPECT_EQ(CurrentRecords().size(), 1u);
}

// The program killed between two answers: every answer before is on the disk.
class HistoryKillDriver : public HistoryTest {
public:
    // The driver is created by hand and not by the test framework, which leaves it to define the
    // pure virtual TestBody.
    void TestBody() override {}
    // Repeats the steps of SetUp with a folder chosen by the parent, which has to know where to
    // look after the kill. It answers questions until the process ends.
    void Run(const fs::path& base, int ready)
    {
        folder = base;
        dataHome = base / "data-home";
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        ProgramTest::SetUp();
        Command(CmdAnswerBox);
        SizeClient(640, 480);
        QApplication::setActiveWindow(WidgetOf(MainFrame));
        Command(CmdNew);
        SaveAs("finn");
        // Every third question, from the first on, gets a wrong answer before the right one. The
        // parent expects the same pattern: records 0, 3 and 6 are retries, 1, 2, 4 and 5 first
        // tries.
        for (int i = 0;; i++) {
            Next();
            Type(i % 3 == 0 ? "15" : "16");
            if (i % 3 == 0)
                Type("16");
            // Written after the question is finished, so each byte the parent reads stands for one
            // answer that must be in the file.
            const char done = 1;
            if (write(ready, &done, 1) != 1)
                _exit(1);
        }
    }
};

TEST(HistoryKillTest, KilledBetweenTwoAnswersLosesNoEarlierAnswer)
{
    std::string pattern = (fs::temp_directory_path() / "quizzle-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path base = pattern;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        close(ends[0]);
        // The killed program leaves its settings folder behind: inside base,
        // which the test removes.
        setenv("TMPDIR", base.c_str(), 1);
        HistoryKillDriver driver;
        driver.Run(base, ends[1]);
        _exit(1);
    }
    close(ends[1]);
    constexpr int Answered = 12;
    char done = 0;
    int confirmed = 0;
    // The parent has closed its write end, so the read ends when the program dies early, and the
    // check of the count below reports it.
    while (confirmed < Answered && read(ends[0], &done, 1) == 1)
        confirmed++;
    kill(program, SIGKILL);
    int status = 0;
    waitpid(program, &status, 0);
    close(ends[0]);
    ASSERT_EQ(confirmed, Answered) << "the program did not answer";
    std::vector<HistoryRecord> records;
    HistoryReading reading = {};
    ASSERT_TRUE(ReadHistoryFile((base / "class" / "finn.history").c_str(),
                                [&](const HistoryRecord& r) { records.push_back(r); }, &reading));
    // The program goes on answering between the twelfth byte and the kill, so there may be more
    // records than were confirmed.
    EXPECT_GE(records.size(), static_cast<size_t>(Answered));
    // The kill may hit in the middle of a write, which can damage the one record being written but
    // none before it.
    EXPECT_LE(reading.Damaged, 1);
    for (size_t i = 0; i < records.size(); i++)
        EXPECT_EQ(records[i].Outcome, i % 3 == 0 ? OutcomeRetry : OutcomeFirstTry) << "record " << i;
    std::error_code ignored;
    fs::remove_all(base, ignored);
}

}  // namespace
