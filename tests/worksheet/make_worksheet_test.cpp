/*
 * Runs MakeWorksheet as a whole and checks what it leaves behind: the PDF read back as text, the
 * summary, and the program state that a sheet must not disturb. A test picks the question kinds
 * through the StudentProfile flags, makes a request with a fixed seed, and expects 0 or a message
 * number in return. In the file the question pages come first and the key pages follow, so the key
 * starts at page summary.pages + 1. Tests that read the PDF skip without pdftotext; those about
 * failing outputs and untouched state run regardless.
 */
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "WorksheetFixture.h"
#include "questions/number/number.h"

namespace {

// Comparing the cell numbers with this whole list catches a missing, repeated or misplaced number
// at once, which a count alone would not.
std::vector<int> OneTo(int n)
{
    std::vector<int> numbers(static_cast<size_t>(n));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

}  // namespace

TEST_F(WorksheetTest, PinnedDivisionHasNumberedCellsAndTheKeyShowsTheAnswerAndWorking)
{
    if (!HavePdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    PinDivision();
    const std::string path = PathOf("division.pdf");
    WorksheetSummary summary = {};
    ASSERT_EQ(MakeWorksheet(Request(24, 7), path.c_str(), &summary), 0u);
    EXPECT_EQ(summary.questions, 24);
    EXPECT_EQ(summary.keyPages, summary.pages);
    // The split into question and key pages below relies on this total, so the test stops here if
    // it is wrong.
    ASSERT_EQ(Pages(path), summary.pages + summary.keyPages);

    const std::string questions = PdfText(path, 1, summary.pages);
    const std::string key = PdfText(path, summary.pages + 1);
    EXPECT_EQ(CellNumbers(questions), OneTo(24));
    EXPECT_EQ(CellNumbers(key), OneTo(24));
    // The counts run over the whole page text, header and footer included. The title, date and
    // seed must therefore not contain 756, 252 or 06.
    EXPECT_EQ(Count(questions, "756"), 24);
    EXPECT_EQ(Count(questions, "252"), 0) << questions;
    EXPECT_EQ(Count(questions, "06"), 0) << "the working is left off the questions";
    EXPECT_EQ(Count(key, "252"), 24);
    EXPECT_EQ(Count(key, "06"), 24) << "the key shows the working";
    EXPECT_NE(questions.find("Class 4B"), std::string::npos);
    EXPECT_NE(questions.find("Name:"), std::string::npos);
    EXPECT_NE(questions.find("1 March 2027"), std::string::npos);
    EXPECT_NE(questions.find("Seed 7"), std::string::npos);
    EXPECT_NE(key.find("Class 4B - Answer Key"), std::string::npos);
    // This also fixes that 24 of these divisions fit on one page; a layout change that needs a
    // second page fails here.
    EXPECT_NE(questions.find("Page 1 of 1"), std::string::npos);
    EXPECT_NE(key.find("Key, page 1 of 1"), std::string::npos);
}

TEST_F(WorksheetTest, TheSameSeedGivesTheSameTextAndAnotherSeedOtherQuestions)
{
    if (!HavePdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // Wide ranges, so that two seeds make different questions.
    DisableAllKinds();
    StudentProfile.Flag703 = 1;
    StudentProfile.Flag705 = 1;
    const std::string first = PathOf("first.pdf");
    const std::string second = PathOf("second.pdf");
    const std::string other = PathOf("other.pdf");
    // The summary is optional: these calls pass null and use only the result and the file.
    ASSERT_EQ(MakeWorksheet(Request(30, 12345), first.c_str(), nullptr), 0u);
    ASSERT_EQ(MakeWorksheet(Request(30, 12345), second.c_str(), nullptr), 0u);
    ASSERT_EQ(MakeWorksheet(Request(30, 12346), other.c_str(), nullptr), 0u);
    // The extracted text is compared, not the bytes of the two files.
    EXPECT_EQ(PdfText(first), PdfText(second));
    EXPECT_NE(PdfText(first), PdfText(other));
}

struct PageBreakCase {
    const char* name;
    int questions;  // 0: as many as one page holds; -1: one more than that
    BOOL key;
};

// WithParamInterface adds the parameter to a fixture that already descends from testing::Test;
// TestWithParam would bring in a second Test base.
class WorksheetPageBreakTest : public WorksheetTest, public ::testing::WithParamInterface<PageBreakCase> {};

TEST_P(WorksheetPageBreakTest, EveryQuestionIsOnTheSheetOnceAndTheKeyRepeatsThePages)
{
    if (!HavePdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    PinDivision();
    // How many cells one page holds: the fewest questions that need a second
    // page, less one. A full sheet spreads its cells evenly over its pages,
    // so its first page holds at most that many.
    WorksheetSummary full = {};
    const std::string probe = PathOf("probe.pdf");
    ASSERT_EQ(MakeWorksheet(Request(60, 3, FALSE), probe.c_str(), &full), 0u);
    // The first page of the full sheet gives a lower bound to search upwards from. Say a page
    // holds 24: 60 questions spread as 20, 20 and 20, so the search starts at 20 and stops when 25
    // questions need two pages, leaving perPage at 24.
    int perPage = static_cast<int>(CellNumbers(PdfText(probe, 1, 1)).size());
    ASSERT_GT(perPage, 1);
    // If even 60 questions fit on one page, the loop ends without a break and perPage is 60.
    for (WorksheetSummary more = {}; perPage < WorksheetMaxQuestions; perPage++) {
        ASSERT_EQ(MakeWorksheet(Request(perPage + 1, 3, FALSE), probe.c_str(), &more), 0u);
        if (more.pages > 1)
            break;
    }

    const PageBreakCase& c = GetParam();
    const int n = c.questions == 0 ? perPage : c.questions < 0 ? perPage + 1 : c.questions;
    const std::string path = PathOf("sheet.pdf");
    WorksheetSummary summary = {};
    ASSERT_EQ(MakeWorksheet(Request(n, 3, c.key), path.c_str(), &summary), 0u);
    // Division rounded up: with 24 to a page, 24 questions give 47 / 24 = 1 page and 25 give 48 /
    // 24 = 2.
    const int pages = (n + perPage - 1) / perPage;
    EXPECT_EQ(summary.questions, n);
    EXPECT_EQ(summary.pages, pages);
    EXPECT_EQ(summary.keyPages, c.key ? pages : 0);
    EXPECT_EQ(Pages(path), c.key ? 2 * pages : pages);
    EXPECT_EQ(CellNumbers(PdfText(path, 1, pages)), OneTo(n));
    if (c.key) {
        // Without a last page PdfText reads to the end of the file, so this covers the whole key,
        // whose cells count from 1 again.
        EXPECT_EQ(CellNumbers(PdfText(path, pages + 1)), OneTo(n));
    }
    // The cells are spread evenly: no last page of a few orphans.
    size_t fewest = n, most = 0;
    // fewest starts at n, which no page can exceed, so the first page always replaces it or equals
    // it. 25 questions on two pages must come out as 13 and 12, not 24 and 1.
    for (int p = 1; p <= pages; p++) {
        const size_t onPage = CellNumbers(PdfText(path, p, p)).size();
        fewest = std::min(fewest, onPage);
        most = std::max(most, onPage);
    }
    EXPECT_LE(most - fewest, 1u);
    // The question pages count themselves, the key its own pages.
    const std::string number = "Page " + std::to_string(pages) + " of " + std::to_string(pages);
    EXPECT_NE(PdfText(path, pages, pages).find(number), std::string::npos);
    if (c.key) {
        const std::string keyNumber = "Key, page " + std::to_string(pages) + " of " + std::to_string(pages);
        EXPECT_NE(PdfText(path, 2 * pages, 2 * pages).find(keyNumber), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WorksheetPageBreakTest,
                         ::testing::Values(PageBreakCase{"One", 1, TRUE}, PageBreakCase{"APagesWorth", 0, TRUE},
                                           PageBreakCase{"OneOverAPage", -1, TRUE},
                                           PageBreakCase{"Sixty", 60, TRUE}, PageBreakCase{"SixtyNoKey", 60, FALSE}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorksheetTest, MixedLargeAndSmallKindsAllAppearNumberedOnTheirPages)
{
    if (!HavePdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    DisableAllKinds();
    StudentProfile.Flag704 = 1;  // long division, large font, tall with its working
    StudentProfile.Flag701 = 1;  // powers, large font, small
    StudentProfile.Flag501 = 1;  // fractions, large font
    StudentProfile.Flag1201 = 1; // zingers, default font, wide
    StudentProfile.Flag3402 = 1; // formulas, default font
    const std::string path = PathOf("mixed.pdf");
    WorksheetSummary summary = {};
    ASSERT_EQ(MakeWorksheet(Request(40, 99), path.c_str(), &summary), 0u);
    EXPECT_EQ(summary.questions, 40);
    // The key takes as many pages as the questions even though its cells show more, because both
    // share one layout.
    ASSERT_EQ(Pages(path), 2 * summary.pages);
    EXPECT_EQ(CellNumbers(PdfText(path, 1, summary.pages)), OneTo(40));
    EXPECT_EQ(CellNumbers(PdfText(path, summary.pages + 1)), OneTo(40));
    EXPECT_EQ(Count(PdfText(path, 1, summary.pages), "correct answer"), 0);
}

TEST_F(WorksheetTest, AKindThatDrawsNothingLeavesNoEmptyCell)
{
    if (!HavePdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    PinDivision();
    // Kinds with no drawer on this branch: they draw nothing.
    for (const QuestionKind& entry : QuestionKinds) {
        // Each table entry holds a pointer to its flag in the profile, so this switches on exactly
        // the kinds without a drawer, whatever the table lists. The pinned division stays on
        // beside them.
        if (!entry.drawer)
            StudentProfile.*entry.flag = 1;
    }
    const std::string path = PathOf("skips.pdf");
    WorksheetSummary summary = {};
    ASSERT_EQ(MakeWorksheet(Request(12, 5), path.c_str(), &summary), 0u);
    // A kind that draws nothing must not use up a question: all 12 are still delivered. Twelve
    // numbers in sequence and twelve 756s together show that no number stands beside an empty
    // cell.
    EXPECT_EQ(summary.questions, 12);
    const std::string questions = PdfText(path, 1, summary.pages);
    EXPECT_EQ(CellNumbers(questions), OneTo(12));
    EXPECT_EQ(Count(questions, "756"), 12);
}

TEST_F(WorksheetTest, AProfileWithNothingToDrawGivesItsMessageAndNoFile)
{
    DisableAllKinds();
    // There are two ways to have nothing to draw: first only kinds without a drawer are on,
    // further down no kind at all. Both must come back with the message instead of trying kinds
    // for ever.
    for (const QuestionKind& entry : QuestionKinds) {
        if (!entry.drawer)
            StudentProfile.*entry.flag = 1;
    }
    const std::string path = PathOf("empty.pdf");
    EXPECT_EQ(MakeWorksheet(Request(5, 1), path.c_str(), nullptr), ULONG(MSG_WORKSHEET_NOTHING_TO_DRAW));
    EXPECT_FALSE(Exists(path));
    DisableAllKinds();
    EXPECT_EQ(MakeWorksheet(Request(5, 1), path.c_str(), nullptr), ULONG(MSG_WORKSHEET_NOTHING_TO_DRAW));
    EXPECT_FALSE(Exists(path));
}

struct BadPathCase {
    const char* name;
    const char* relative;  // under the test's folder
    bool readOnlyFolder;
};

class WorksheetBadPathTest : public WorksheetTest, public ::testing::WithParamInterface<BadPathCase> {};

TEST_P(WorksheetBadPathTest, CannotOpenOutputFileAndNoPartialFile)
{
    const BadPathCase& c = GetParam();
    PinDivision();
    const std::string path = PathOf(c.relative);
    if (c.readOnlyFolder) {
        ASSERT_EQ(mkdir(PathOf("locked").c_str(), 0700), 0);
        // Mode 0500 lets the owner list and enter the folder but not create a file in it. Root is
        // not bound by the mode, so access still reports it writable and the case cannot be
        // tested.
        ASSERT_EQ(chmod(PathOf("locked").c_str(), 0500), 0);
        if (access(PathOf("locked").c_str(), W_OK) == 0)
            GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    EXPECT_EQ(MakeWorksheet(Request(10, 1), path.c_str(), nullptr), ULONG(MSG_WORKSHEET_CANNOT_OPEN_OUTPUT));
    EXPECT_FALSE(Exists(path));
    const std::string parent = path.substr(0, path.rfind('/'));
    // In the missing folder case there is no parent to list. MakeWorksheet is not expected to
    // create one, and if it did, the folder would have to be empty.
    if (Exists(parent)) {
        const std::string listing = "ls -A '" + parent + "' | grep -q .";
        // grep succeeds if ls prints anything, so a nonzero status means an empty folder. The -A
        // brings in dot files, so a hidden temporary file is noticed too.
        EXPECT_NE(std::system(listing.c_str()), 0) << "something was left in " << parent;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, WorksheetBadPathTest,
                         ::testing::Values(BadPathCase{"MissingFolder", "missing/sheet.pdf", false},
                                           BadPathCase{"ReadOnlyFolder", "locked/sheet.pdf", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// What is not a regular file takes no sheet and is not renamed over: it is
// still what it was, and nothing is left beside it.
struct NotAFileCase {
    const char* name;
    mode_t type;
};

class WorksheetNotAFileTest : public WorksheetTest, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(WorksheetNotAFileTest, CannotOpenOutputFileAndItStaysAsItWas)
{
    const NotAFileCase& c = GetParam();
    PinDivision();
    const std::string path = PathOf("sheet.pdf");
    if (c.type == S_IFDIR) {
        ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    } else if (c.type == S_IFSOCK) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        // bind is what creates the socket's entry in the folder. Closing the descriptor does not
        // remove it, so it is still there when the sheet is made.
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        close(fd);
    } else if (mknod(path.c_str(), c.type | 0600, c.type == S_IFCHR ? makedev(1, 7) : 0) != 0) {
        // An ordinary user can make a fifo, but a character device needs extra rights, so a
        // failure here skips the case.
        GTEST_SKIP() << "this user cannot make a device node";
    }
    // An ordinary open of a fifo for writing waits for a reader, and there is none here. If
    // MakeWorksheet opened it that way, the test would hang rather than fail.
    EXPECT_EQ(MakeWorksheet(Request(10, 1), path.c_str(), nullptr), ULONG(MSG_WORKSHEET_CANNOT_OPEN_OUTPUT));
    struct stat st {};
    // lstat looks at the entry itself and would not follow a link put in its place. S_IFMT then
    // masks off the permission bits, leaving the type to compare.
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IFMT, c.type);
    // Exactly one entry may be in the folder, the one made above; a temporary file left beside it
    // would make two.
    EXPECT_EQ(std::system(("test $(ls -A '" + folder + "' | wc -l) -eq 1").c_str()), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WorksheetNotAFileTest,
                         ::testing::Values(NotAFileCase{"Fifo", S_IFIFO}, NotAFileCase{"Socket", S_IFSOCK},
                                           NotAFileCase{"Folder", S_IFDIR}, NotAFileCase{"Device", S_IFCHR}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorksheetTest, AFailedDeviceGivesCannotOpenOutputFile)
{
    PinDivision();
    const std::string path = PathOf("sheet.pdf");
    pmtest::FailCall("DevOpenDC", 2);
    // EXPECT and not ASSERT, so that the test carries on to ClearFailures even if this fails, and
    // the forced failure does not stay set.
    EXPECT_NE(MakeWorksheet(Request(3, 1), path.c_str(), nullptr), 0u);
    pmtest::ClearFailures();
    EXPECT_FALSE(Exists(path));
}

TEST_F(WorksheetTest, TheQuestionOnTheScreenStaysAsItWas)
{
    DisableAllKinds();
    StudentProfile.Flag704 = 1;
    Command(1);
    Paint();
    // The texts, the record and the character height are copied before the sheet is made, because
    // the sheet draws questions of the same kind in the same program.
    const std::vector<std::string> before = TextsOf(Main("text"));
    const std::vector<std::string> teacherBefore = TextsOf(Teacher("text"));
    const IntegerQuestionRecord record = IntegerQuestionState;
    const LONG charHeight = CharHeight;
    // Without this, two empty lists would compare equal below and prove nothing.
    ASSERT_FALSE(before.empty());

    // The profile changes after the question was drawn, as the notebook may.
    StudentProfile.IntDivMinA = 756;
    StudentProfile.IntDivMaxA = 756;
    const std::string path = PathOf("sheet.pdf");
    ASSERT_EQ(MakeWorksheet(Request(20, 42), path.c_str(), nullptr), 0u);

    EXPECT_EQ(IntegerQuestionState.IntegerOperandA, record.IntegerOperandA);
    EXPECT_EQ(IntegerQuestionState.IntegerOperandB, record.IntegerOperandB);
    EXPECT_EQ(CurrentKind, 704);
    EXPECT_EQ(NewQuestion, 0u);
    EXPECT_EQ(ShowAnswer, 0);
    EXPECT_EQ(CharHeight, charHeight);
    // Painting again must bring back the old texts from the question's own record, although the
    // profile it was made from has changed since.
    Paint();
    EXPECT_EQ(TextsOf(Main("text")), before);
    EXPECT_EQ(TextsOf(Teacher("text")), teacherBefore);
}

TEST_F(WorksheetTest, TheNextQuestionIsTheOneItWouldHaveBeen)
{
    DisableAllKinds();
    StudentProfile.Flag703 = 1;
    StudentProfile.Flag705 = 1;
    QuizzleSeed(2024);
    Command(1);
    Paint();
    Command(26);
    // Taken after the question is made and just before the sheet, so any number the sheet drew
    // from the program's stream would show as a changed state.
    const uint64_t stream = QuizzleStreamState();
    const std::string path = PathOf("sheet.pdf");
    ASSERT_EQ(MakeWorksheet(Request(10, 42), path.c_str(), nullptr), 0u);
    // The next question is not drawn here. An unchanged generator state stands for it, since the
    // same state goes on to give the same numbers.
    EXPECT_EQ(QuizzleStreamState(), stream);
    EXPECT_EQ(ShowAnswer, 1) << "the answer shown stays shown";
}

TEST_F(WorksheetTest, EveryKeyCellRepeatsItsQuestionInTheSamePlace)
{
    if (!HavePdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    DisableAllKinds();
    StudentProfile.Flag703 = 1;
    StudentProfile.Flag705 = 1;
    StudentProfile.Flag501 = 1;
    StudentProfile.Flag1201 = 1;
    StudentProfile.Flag3201 = 1;
    const std::string path = PathOf("places.pdf");
    WorksheetSummary summary = {};
    ASSERT_EQ(MakeWorksheet(Request(36, 31), path.c_str(), &summary), 0u);
    // Below the header (the title and name lines) and above the footer line,
    // the lowest words of the page.
    constexpr double CellsTop = 90;
    int compared = 0;
    for (int page = 1; page <= summary.pages; ++page) {
        const std::vector<Word> question = Words(path, page);
        // The key page belonging to question page p is p + summary.pages: with 3 question pages,
        // page 2 is compared with page 5.
        const std::vector<Word> key = Words(path, page + summary.pages);
        double footer = 0;
        // y grows downwards in these word boxes, so the largest y on the page is the footer line.
        for (const Word& word : question)
            footer = std::max(footer, word.y);
        for (const Word& word : question) {
            // Header and footer are left out because the key words them differently, as in its
            // title and page number.
            if (word.y < CellsTop || word.y > footer - 1)
                continue;
            ++compared;
            bool found = false;
            // The whole key page is searched, as the working and answers add words and shift the
            // order. The same word may occur in many cells, so text and place must both match, to
            // within half a point.
            for (const Word& answer : key)
                found = found || (answer.text == word.text && std::abs(answer.x - word.x) < 0.5 && std::abs(answer.y - word.y) < 0.5);
            EXPECT_TRUE(found) << "page " << page << ": '" << word.text << "' at " << word.x << ", " << word.y;
        }
    }
    // Guards against passing with nothing compared: 36 questions must give more than 72 words,
    // over two each on average.
    EXPECT_GT(compared, 36 * 2);
}
