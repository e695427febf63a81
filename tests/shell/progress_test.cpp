// Utilities > Progress: the report of a scripted history as a table a
// screen reader reads, the chart, and what its buttons make.

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestCatalogue.h"
#include "platform/win/Window.h"
#include "profile/profile.h"
#include "shell/internal.h"
#include "support/ProgramFixture.h"

namespace {

namespace fs = std::filesystem;

// Gives null for a handle without a window; the callers then get no accessible interface, which
// they test for.
QWidget* WidgetOf(HWND hwnd)
{
    const Window* w = WindowFromHandle(hwnd);
    return w ? w->widget.data() : nullptr;
}

// Builds one history entry by hand. A skipped question keeps no tries, a shown one gets a single
// wrong try, and the other outcomes a single right one.
HistoryRecord Record(const char* when, SHORT kind, HistoryOutcome outcome)
{
    HistoryRecord r = {};
    std::snprintf(r.When, sizeof(r.When), "%s", when);
    r.Kind = kind;
    r.Question = "a question";
    // Fifty tenths are 5.0 seconds, and as each record has the same time, each average in the
    // tests is 5.0 as well.
    r.Tenths = 50;
    r.Outcome = outcome;
    if (outcome != OutcomeSkipped)
        r.Tries = {{"1", outcome == OutcomeShown ? VerdictWrong : VerdictRight}};
    return r;
}

// Missed: integer division 3 times, fraction addition twice, metric length
// once; integer addition never.
const std::vector<HistoryRecord> Script = {
    Record("2026-11-30 09:00:00", 703, OutcomeFirstTry), Record("2026-11-30 09:01:00", 703, OutcomeFirstTry),
    Record("2026-11-30 09:02:00", 704, OutcomeShown),    Record("2026-12-07 09:00:00", 704, OutcomeRetry),
    Record("2026-12-07 09:01:00", 704, OutcomeSkipped),  Record("2026-12-07 09:02:00", 501, OutcomeShown),
    Record("2026-12-14 09:00:00", 501, OutcomeRetry),    Record("2026-12-14 09:01:00", 901, OutcomeShown),
    Record("2026-12-21 09:00:00", 703, OutcomeFirstTry), Record("2026-12-21 09:01:00", 901, OutcomeFirstTry),
};

std::string CellText(QAccessibleTableInterface* table, int row, int column)
{
    QAccessibleInterface* cell = table->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name).toStdString() : "<none>";
}

class ProgressTest : public ProgramTest {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so the string must be writable, and afterwards it
        // holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "quizzle-progress-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // Set before the base SetUp, so that a data folder looked up from there on falls inside
        // the temporary one.
        ASSERT_EQ(setenv("XDG_DATA_HOME", (folder / "data-home").c_str(), 1), 0);
        ProgramTest::SetUp();
        Command(CmdNew);
        // The answer to the file dialog is prepared before Save As asks for it. The saved name
        // matters, since the history written below goes by the same stem.
        ChooseFile((folder / "anna.prf").string());
        Command(CmdSaveAs);
        Pump();
        for (const HistoryRecord& r : Script)
            ASSERT_EQ(AppendHistoryRecord((folder / "anna.history").c_str(), r), NO_ERROR);
        // The ranges of the student, which Practise these keeps.
        StudentProfile.IntDivMinA = 20;
        // Set after the save, so 20 and 90 are in StudentProfile but not in anna.prf.
        StudentProfile.IntDivMaxA = 90;
    }
    void TearDown() override
    {
        std::error_code ignored;
        // With an error_code a failed removal does not throw, so cleaning up cannot fail a test.
        fs::remove_all(folder, ignored);
    }

    // Opens the Progress window; inside runs while it is open, and its
    // result closes it.
    void OpenProgress(const std::function<ULONG(HWND dialog)>& inside)
    {
        // Answers each modal request by its kind. The Progress window gets the result of inside;
        // requests raised while inside still runs, such as the file dialog of an export, come
        // through this same handler.
        onModal = [this, inside](const pmtest::ModalRequest& request) -> ULONG {
            if (request.kind == pmtest::ModalRequest::Dialog && request.id == DlgProgress)
                return inside(request.hwnd);
            if (request.kind == pmtest::ModalRequest::FileDialog) {
                // A test that sets no exportTo acts as a user who cancels the file dialog.
                if (exportTo.empty())
                    return DID_CANCEL;
                // Fills in the path as the file dialog would on OK, cut to the size of the buffer.
                std::snprintf(request.fileDlg->szFullFile, sizeof(request.fileDlg->szFullFile), "%s", exportTo.c_str());
                return DID_OK;
            }
            if (request.kind == pmtest::ModalRequest::Dialog && request.id == DlgWorksheet) {
                // The profile is copied at the moment the worksheet dialog opens, as the caller
                // can no longer see that state after the command has ended.
                profileInWorksheet = StudentProfile;
                return DID_CANCEL;
            }
            return request.kind == pmtest::ModalRequest::MessageBox ? MBID_OK : DID_CANCEL;
        };
        Command(CmdProgress);
        Pump();
        // The handler holds a copy of inside, whose references to the test's local variables go
        // stale when the test returns, so it is dropped here.
        onModal = nullptr;
    }

    static std::vector<SHORT> EnabledKinds(const StudentProfileRecord& profile)
    {
        std::vector<SHORT> kinds;
        for (const QuestionKind& kind : QuestionKinds) {
            // flag is a pointer to a member, so the same table can be read against any profile
            // record, the live one or a copy.
            if (profile.*kind.flag != 0)
                kinds.push_back(kind.kind);
        }
        // Sorted so that the tests can list kinds by number, whatever the order of QuestionKinds.
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }

    fs::path folder;
    std::string exportTo;
    // Stays all zero if the worksheet dialog never opens; EnabledKinds then returns an empty list
    // and the comparison fails.
    StudentProfileRecord profileInWorksheet = {};
};

TEST_F(ProgressTest, TheTableReadsAsATableWithItsHeadings)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> headings;
    std::string summary;
    std::string name;
    // The texts are copied out while the window is open, since its controls and their accessible
    // interfaces cannot be counted on after it closes.
    OpenProgress([&](HWND dialog) {
        CHAR text[256];
        WinQueryWindowText(WinWindowFromID(dialog, IdProgressSummary), sizeof(text), text);
        summary = text;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(WidgetOf(WinWindowFromID(dialog, IdProgressTable)));
        QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
        EXPECT_NE(table, nullptr);
        // EXPECT_NE only records the failure and goes on, and ASSERT cannot be used in a lambda
        // that returns a value, so the null case leaves by hand.
        if (!table)
            return ULONG(DID_CANCEL);
        name = iface->text(QAccessible::Name).toStdString();
        for (int c = 0; c < table->columnCount(); c++)
            headings.push_back(table->columnDescription(c).toStdString());
        for (int r = 0; r < table->rowCount(); r++) {
            rows.emplace_back();
            for (int c = 0; c < table->columnCount(); c++)
                rows.back().push_back(CellText(table, r, c));
        }
        return ULONG(DID_CANCEL);
    });
    // Three records of kind 703 and one of 901 are right at the first try: 4 of 10, or 40 percent.
    EXPECT_EQ(summary, "10 questions, 4 right at the first try (40%).");
    EXPECT_EQ(name, "Topics and kinds");
    const std::vector<std::string> expectedHeadings = {"Topic",   "Kind",    "Questions", "First try",
                                                       "After retry", "Shown", "Skipped", "Average seconds"};
    EXPECT_EQ(headings, expectedHeadings);
    // Topics are in alphabetical order, each with its sum before its kinds. Skipped questions
    // count as questions: integer division has 0 + 1 + 1 + 1 = 3, and with the 3 additions the
    // topic has 6.
    const std::vector<std::vector<std::string>> expected = {
        {"Fraction", "All kinds", "2", "0", "1", "1", "0", "5.0"},
        {"Fraction", "Addition", "2", "0", "1", "1", "0", "5.0"},
        {"Integer", "All kinds", "6", "3", "1", "1", "1", "5.0"},
        {"Integer", "Addition", "3", "3", "0", "0", "0", "5.0"},
        {"Integer", "Division", "3", "0", "1", "1", "1", "5.0"},
        {"Metric", "All kinds", "2", "1", "0", "1", "0", "5.0"},
        {"Metric", "Metric Length", "2", "1", "0", "1", "0", "5.0"},
        {"All topics", "All kinds", "10", "4", "2", "3", "1", "5.0"},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(ProgressTest, TheMostMissedAndTheChartSayTheirFigures)
{
    LONG missedRows = 0;
    std::string chart;
    OpenProgress([&](HWND dialog) {
        missedRows = LONGFROMMR(WinSendDlgItemMsg(dialog, IdProgressMissed, LM_QUERYITEMCOUNT, MPVOID(), MPVOID()));
        const HWND chartWindow = WinWindowFromID(dialog, IdProgressChart);
        WinInvalidateRect(chartWindow, nullptr, FALSE);
        // WM_PAINT is sent directly, so the chart has been drawn before its accessible name is
        // read.
        WinSendMsg(chartWindow, WM_PAINT, MPVOID(), MPVOID());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(WidgetOf(chartWindow));
        chart = iface ? iface->text(QAccessible::Name).toStdString() : "";
        // Saves a picture of the window when the variable names a file; the test's result does not
        // depend on it.
        if (const char* png = std::getenv("QUIZZLE_PROGRESS_PNG"))
            pmtest::SaveWindowImage(dialog, png);
        return ULONG(DID_CANCEL);
    });
    // Kinds 501, 704 and 901 have at least one question not right at the first try; 703 has none
    // and gets no row.
    EXPECT_EQ(missedRows, 3);
    // The week starting 2026-11-30 has two first tries and one shown answer, 2 of 3, rounded to 67
    // percent. The week of 2026-12-21 has 2 of 2.
    EXPECT_NE(chart.find("week 49 of 2026, 67 percent of 3"), std::string::npos) << chart;
    EXPECT_NE(chart.find("week 52 of 2026, 100 percent of 2"), std::string::npos) << chart;
}

// One bar a week with questions right at the first try, as high as its
// share, standing on the same base line.
TEST_F(ProgressTest, TheChartDrawsABarAsHighAsEachWeeksShare)
{
    pmtest::Journal drawing;
    OpenProgress([&](HWND dialog) {
        // Attached just around this one paint, so that drawing done earlier or later adds no
        // second set of bars. It is also detached before the local journal goes out of scope.
        pmtest::AttachJournal(0, "chart", &drawing);
        const HWND chartWindow = WinWindowFromID(dialog, IdProgressChart);
        WinInvalidateRect(chartWindow, nullptr, FALSE);
        WinSendMsg(chartWindow, WM_PAINT, MPVOID(), MPVOID());
        pmtest::AttachJournal(0, "chart", nullptr);
        return ULONG(DID_CANCEL);
    });
    const std::vector<JournalEntry> bars = Select(drawing, "chart", "fill", "CLR_DARKCYAN");
    // Stops the test here if the number is wrong, because the lines below index both bars.
    ASSERT_EQ(bars.size(), 2u) << "weeks 49 and 52; weeks 50 and 51 had none right at the first try";
    // The absolute difference and the minimum work whichever corner of the box was recorded first.
    // In Presentation Manager y grows upwards, so the smaller y is the foot of the bar.
    const auto height = [](const JournalEntry& bar) { return std::abs(bar.points[1].y - bar.points[0].y); };
    const auto base = [](const JournalEntry& bar) { return std::min(bar.points[0].y, bar.points[1].y); };
    EXPECT_EQ(base(bars[0]), base(bars[1]));
    // The heights are whole units, so the ratio of 67 to 100 percent is allowed to be off by 0.02.
    EXPECT_NEAR(static_cast<double>(height(bars[0])) / height(bars[1]), 0.67, 0.02);
    // The earlier week stands to the left.
    EXPECT_LT(bars[0].points[0].x, bars[1].points[0].x);
    const std::vector<std::string> texts = TextsOf(Select(drawing, "chart", "text"));
    // Each week gives its share and then its number; the two weeks without a bar still have their
    // labels.
    const std::vector<std::string> expected = {"67%", "W49", "0%", "W50", "0%", "W51", "100%", "W52"};
    EXPECT_EQ(texts, expected);
}

TEST_F(ProgressTest, PractiseTheseMakesANewProfileOfExactlyTheMissedKinds)
{
    // The button's id is returned as the dialog's result, which closes the window as pressing
    // Practise these would.
    OpenProgress([](HWND) { return ULONG(IdProgressPractise); });
    // Addition, kind 703, was on no missed question and so must be off in the new profile.
    EXPECT_EQ(EnabledKinds(StudentProfile), (std::vector<SHORT>{501, 704, 901}));
    EXPECT_STREQ(CurrentFileName, "") << "a new profile, to be saved by the teacher";
    // Only the choice of kinds is new: the ranges set in SetUp have to come through unchanged.
    EXPECT_EQ(StudentProfile.IntDivMinA, 20);
    EXPECT_EQ(StudentProfile.IntDivMaxA, 90);
}

TEST_F(ProgressTest, WorksheetOfTheseAsksTheMissedKindsAndKeepsTheProfile)
{
    // Taken before the command, to compare the whole record afterwards.
    const StudentProfileRecord before = StudentProfile;
    OpenProgress([](HWND) { return ULONG(IdProgressWorksheet); });
    EXPECT_EQ(EnabledKinds(profileInWorksheet), (std::vector<SHORT>{501, 704, 901}));
    // The worksheet dialog saw StudentProfile with just the missed kinds on, so this holds only if
    // the earlier contents are back by the time the command ends. The bytes are compared, so a
    // change in any field shows.
    EXPECT_EQ(std::memcmp(&before, &StudentProfile, sizeof(before)), 0);
    EXPECT_EQ(CurrentFileName, (folder / "anna.prf").string());
}

TEST_F(ProgressTest, ExportWritesTheTableAsCsv)
{
    // Must be set before the window opens its file dialog, or the handler cancels the export.
    exportTo = (folder / "export.csv").string();
    OpenProgress([](HWND dialog) {
        // Sent as a command rather than returned as a result, so the Progress window is still open
        // while the file is written.
        WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(IdProgressExport), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
        return ULONG(DID_CANCEL);
    });
    std::ifstream in(exportTo);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // One heading line and the eight rows of the table, so lines[n] is table row n - 1; the fifth
    // row is integer division.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "topic,kind,questions,first try,after retry,shown,skipped,average seconds");
    EXPECT_EQ(lines[5], "Integer,Division,3,0,1,1,1,5.0");
    EXPECT_EQ(lines[8], "All topics,All kinds,10,4,2,3,1,5.0");
}

TEST_F(ProgressTest, DamagedLinesAreCountedInTheSummary)
{
    {
        // The inner block closes the stream, so the added lines are in the file before the window
        // reads it.
        std::ofstream out(folder / "anna.history", std::ios::app | std::ios::binary);
        // Three lines to be rejected: one without fields, one that starts with 2, and a record
        // broken off after its date with no line end.
        out << "junk\n" << "2,2027-01-01 00:00:00,703,x,y,z,1,right,1,1.0,first try\n" << "1,2026-12-21";
    }
    std::string summary;
    OpenProgress([&](HWND dialog) {
        CHAR text[256];
        WinQueryWindowText(WinWindowFromID(dialog, IdProgressSummary), sizeof(text), text);
        summary = text;
        return ULONG(DID_CANCEL);
    });
    // The ten sound records still give the same figures; the damaged lines add only the second
    // sentence.
    EXPECT_EQ(summary, "10 questions, 4 right at the first try (40%). 3 damaged lines of the history were skipped.");
}

// A German catalogue of a few of the window's texts, made for the test.
const char GermanCatalogue[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context><name>Progress</name>
  <message><source>Integer</source><translation>Ganze Zahlen</translation></message>
  <message><source>Division</source><translation>Division</translation></message>
  <message><source>Metric Length</source><translation>Längen</translation></message>
  <message><source>All kinds</source><translation>Alle Arten</translation></message>
  <message><source>All topics</source><translation>Alle Themen</translation></message>
  <message><source>%1$s %2$s</source><translation>%2$s (%1$s)</translation></message>
  <message numerus="yes"><source>%n questions, %ld right at the first try (%ld%%).</source>
    <translation><numerusform>%n Aufgabe, %ld beim ersten Versuch richtig (%ld %%).</numerusform>
      <numerusform>%n Aufgaben, %ld beim ersten Versuch richtig (%ld %%).</numerusform></translation></message>
  <message><source> week %ld of %ld, %ld percent of %ld%s</source>
    <translation> Woche %ld im Jahr %ld, %ld Prozent von %ld%s</translation></message>
</context>
</TS>
)";

// The window speaks the language in use, its kind labels reordered as the
// catalogue says; the exported file stays in English for the sheets that read it.
class GermanProgressTest : public ProgressTest {
protected:
    void SetUp() override
    {
        ProgressTest::SetUp();
        catalogue.Install("de", GermanCatalogue);
        // The program is already running in its first language here. The switch comes after the
        // catalogue is installed and before the test opens the window.
        ASSERT_TRUE(WinNlsSetLanguage("de"));
    }

    TestCatalogue catalogue;
};

TEST_F(GermanProgressTest, TheWindowIsInTheLanguageAndTheExportInEnglish)
{
    std::string summary;
    std::vector<std::string> rows;
    std::vector<std::string> missed;
    std::string chart;
    exportTo = (folder / "export.csv").string();
    OpenProgress([&](HWND dialog) {
        CHAR text[256];
        WinQueryWindowText(WinWindowFromID(dialog, IdProgressSummary), sizeof(text), text);
        summary = text;
        // Both lists are read the same way, each row joined with tabs so that one comparison
        // covers all its cells.
        for (USHORT list : {IdProgressTable, IdProgressMissed}) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(WidgetOf(WinWindowFromID(dialog, list)));
            QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
            EXPECT_NE(table, nullptr) << list;
            // The test for table is repeated in the loop condition, since the failed expectation
            // above does not stop the lambda.
            for (int r = 0; table && r < table->rowCount(); r++) {
                std::string row;
                for (int c = 0; c < table->columnCount(); c++)
                    row += (c > 0 ? "\t" : "") + CellText(table, r, c);
                (list == IdProgressTable ? rows : missed).push_back(row);
            }
        }
        const HWND chartWindow = WinWindowFromID(dialog, IdProgressChart);
        WinInvalidateRect(chartWindow, nullptr, FALSE);
        WinSendMsg(chartWindow, WM_PAINT, MPVOID(), MPVOID());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(WidgetOf(chartWindow));
        chart = iface ? iface->text(QAccessible::Name).toStdString() : "";
        // Exports from the same open window whose German texts were just read, so the two
        // languages are compared within one run.
        WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(IdProgressExport), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
        return ULONG(DID_CANCEL);
    });
    // Ten takes the second, plural form of the catalogue entry, and the space before the percent
    // sign comes from the translation.
    EXPECT_EQ(summary, "10 Aufgaben, 4 beim ersten Versuch richtig (40 %).");
    ASSERT_EQ(rows.size(), 8u);
    // Seconds take the language's decimal comma in the window, the point in the file.
    EXPECT_EQ(rows[2], "Ganze Zahlen\tAlle Arten\t6\t3\t1\t1\t1\t5,0");
    // The sum row is still last, although the topics now go by translated names.
    EXPECT_EQ(rows[7], "Alle Themen\tAlle Arten\t10\t4\t2\t3\t1\t5,0");
    // A text the catalogue lacks stays English.
    EXPECT_EQ(rows[0].substr(0, 9), "Fraction\t");
    ASSERT_EQ(missed.size(), 3u);
    // The catalogue turns "%1$s %2$s" round: Integer and Division become "Division (Ganze
    // Zahlen)". The figures are 3 missed of 3 asked, the highest count, so the row comes first.
    EXPECT_EQ(missed[0], "Division (Ganze Zahlen)\t3\t3");
    // Searched for rather than indexed, so its place among the rows is left open. The label has no
    // topic in brackets, and its figures are 1 missed of 2.
    EXPECT_NE(std::find(missed.begin(), missed.end(), "Längen\t1\t2"), missed.end());
    EXPECT_NE(chart.find(" Woche 49 im Jahr 2026, 67 Prozent von 3"), std::string::npos) << chart;

    std::ifstream in(exportTo);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 9u);
    // The same line as in the English export test, with English names and a decimal point,
    // although the window shows "5,0".
    EXPECT_EQ(lines[5], "Integer,Division,3,0,1,1,1,5.0");
    EXPECT_EQ(lines[8], "All topics,All kinds,10,4,2,3,1,5.0");
}

}  // namespace
