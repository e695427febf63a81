/*
 * Runs quizzle-render as a separate process and judges it from outside, by its exit code, its
 * stderr and the journals, images and PDFs it writes. The fixture finds the tool beside the test's
 * own executable and gives each test a new temporary folder; a test puts its profile there, runs
 * the tool through the shell and reads the results back. Journal lines are searched as text and
 * not parsed, so the checks depend on the exact spelling of the fields. Where the machine lacks
 * something a test needs, the test is skipped.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "profile/StudentProfile.h"

// quizzle-render, run as a reviewer runs it, on a profile made by hand.
class RenderToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char self[4096] = {};
        // readlink adds no terminator, so the returned length bounds the string on the next lines.
        const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
        ASSERT_GT(length, 0);
        std::string dir(self, static_cast<size_t>(length));
        tool = dir.substr(0, dir.rfind('/')) + "/quizzle-render";
        // A skip here keeps the test body from running, but TearDown still runs, with folder
        // empty.
        if (access(tool.c_str(), X_OK) != 0)
            GTEST_SKIP() << "quizzle-render is not built beside the tests";
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/quizzle-render-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }

    void TearDown() override
    {
        // With an error code remove_all reports a failure instead of throwing out of TearDown.
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }

    std::string WriteProfile(const StudentProfileRecord& record)
    {
        const std::string path = folder + "/hand.prf";
        std::ofstream out(path, std::ios::binary);
        // The file is the record's bytes as they lie in memory, so the test and the tool must be
        // built with the same structure layout. The stream closes on return, which puts the bytes
        // on disk before the tool is started.
        out.write(reinterpret_cast<const char*>(&record), sizeof(record));
        return path;
    }

    int Run(const std::vector<std::string>& arguments)
    {
        // Single quotes carry spaces through the shell, but an argument must not hold a single
        // quote itself.
        std::string command = "'" + tool + "'";
        for (const std::string& argument : arguments)
            command += " '" + argument + "'";
        command += " 2>/dev/null";
        const int status = std::system(command.c_str());
        // Exit codes run from 0 to 255, so -1 for an abnormal end cannot be mistaken for one.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Like Run, but hands back the tool's stderr. The arguments are taken by value because
    // placeholders are replaced in them: the parameter rows are built before SetUp has chosen a
    // folder, so they cannot name a path in it.
    int RunSaying(std::vector<std::string> arguments, std::string* said)
    {
        for (std::string& argument : arguments) {
            if (argument == "PDF")
                argument = folder + "/sheet.pdf";
            else if (argument == "UNWRITABLE")
                argument = folder + "/missing/sheet.pdf";
        }
        std::string command = "'" + tool + "'";
        for (const std::string& argument : arguments)
            command += " '" + argument + "'";
        // The stderr file stays in the test's folder, so a test that counts the folder's entries
        // has to count it too.
        command += " 2>'" + folder + "/stderr' >/dev/null";
        const int status = std::system(command.c_str());
        std::ifstream in(folder + "/stderr");
        std::stringstream text;
        text << in.rdbuf();
        *said = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::vector<std::string> Lines(const std::string& path)
    {
        // A file that cannot be opened gives an empty list and not an error, so callers check for
        // emptiness where it matters.
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::string tool;
    std::string folder;
};

namespace {

StudentProfileRecord DivisionProfile()
{
    // The record is a copy of the global profile after its reset; the global one is left reset,
    // without the changes below.
    ResetProfile();
    StudentProfileRecord record = StudentProfile;
    record.ProfileVersion = 2.3f;
    record.Flag703 = 0;
    record.Flag704 = 1;
    // Minimum equal to maximum leaves one value for each operand: 756 divided by 3, which is 252
    // with remainder 0.
    record.IntDivMinA = 756;
    record.IntDivMaxA = 756;
    record.IntDivMinB = 3;
    record.IntDivMaxB = 3;
    return record;
}

bool Has(const std::string& line, const std::string& part)
{
    return line.find(part) != std::string::npos;
}

int Number(const std::string& line, const std::string& key)
{
    // Skips the two quotes and the colon besides the key: for x that is 1 + 3 = 4 characters, and
    // atoi reads from there up to the first character that is no digit. A missing key gives
    // INT_MIN, which no drawn position would have.
    const size_t at = line.find("\"" + key + "\":");
    return at == std::string::npos ? INT_MIN : std::atoi(line.c_str() + at + key.size() + 3);
}

}  // namespace

TEST_F(RenderToolTest, TheWorkedDivisionComesOutInTheJournalAndTheImage)
{
    const std::string profile = WriteProfile(DivisionProfile());
    const std::string journal = folder + "/q.jsonl";
    const std::string png = folder + "/q.png";
    ASSERT_EQ(Run({"--kind", "704", "--profile", profile, "--seed", "3", "--answer", "--size", "500x600", "--journal",
                   journal, "--png", png}),
              0);

    std::vector<std::string> texts;
    std::string quotient;
    for (const std::string& line : Lines(journal)) {
        if (Has(line, "\"op\":\"text\""))
            texts.push_back(line);
        // The closing quote is part of the search, so the teacher's "252 R0" does not match.
        if (Has(line, "\"text\":\"252\""))
            quotient = line;
    }
    // The order is that of drawing: the teacher's answer, the dividend, the divisor and the
    // quotient, then the steps. 2 x 3 = 6; 7 - 6 = 1 with the 5 brought down is 15; 5 x 3 = 15; 0
    // with the 6 brought down is 06; 2 x 3 = 6; 0 is left.
    const char* expected[] = {"252 R0", "756", "3 ", "252", "6", "15", "15", "06", "6", "0"};
    // Has to stop the test on a mismatch, since the lines below index both lists by the same
    // number.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (size_t i = 0; i < texts.size(); i++)
        EXPECT_TRUE(Has(texts[i], std::string("\"text\":\"") + expected[i] + "\"")) << texts[i];
    EXPECT_TRUE(Has(texts[0], "\"ps\":\"teacher\""));
    EXPECT_TRUE(Has(quotient, "\"color\":\"CLR_RED\""));
    EXPECT_TRUE(Has(texts[4], "\"color\":\"CLR_BLUE\""));

    const QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 500);
    EXPECT_EQ(image.height(), 600);
    // Red ink just above the quotient's baseline, where the journal has it.
    const int x0 = Number(quotient, "x");
    const int y = Number(quotient, "y");
    int red = 0;
    for (int x = x0; x < x0 + 60 && x < image.width(); x++) {
        for (int up = 1; up < 20; up++) {
            // The journal counts y up from the bottom edge and the image counts rows down from the
            // top: with a height of 600, y = 500 and up = 1 the row is 599 - 501 = 98.
            const int row = image.height() - 1 - (y + up);
            if (row < 0)
                continue;
            const QColor c = image.pixelColor(x, row);
            // Adds 1 for a pixel that is clearly red; the limits let in the softened edges of the
            // letters as well.
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    }
    EXPECT_GT(red, 20);
}

TEST_F(RenderToolTest, WithoutAnswerTheJournalHasNoRed)
{
    const std::string profile = WriteProfile(DivisionProfile());
    const std::string journal = folder + "/q.jsonl";
    ASSERT_EQ(Run({"--kind", "704", "--profile", profile, "--journal", journal}), 0);
    const std::vector<std::string> lines = Lines(journal);
    // Without this an empty journal would pass, as the loop would have nothing to look at.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines)
        EXPECT_FALSE(Has(line, "CLR_RED")) << line;
}

// With --fit the question is laid out as the program lays it out: larger in
// a large window, and the black question where it was before the answer;
// without it the drawer's own positions and sizes.
TEST_F(RenderToolTest, FitLaysTheQuestionOutAsTheProgramDoes)
{
    const std::string profile = WriteProfile(DivisionProfile());
    const std::string plain = folder + "/plain.jsonl";
    const std::string question = folder + "/question.jsonl";
    const std::string answered = folder + "/answered.jsonl";
    const std::vector<std::string> common = {"--kind", "704", "--profile", profile, "--size", "1024x768"};
    // Copies the common arguments each time, so the three runs differ only in what is added here.
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> arguments = common;
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    };
    ASSERT_EQ(Run(with({"--answer", "--journal", plain})), 0);
    ASSERT_EQ(Run(with({"--fit", "--journal", question})), 0);
    ASSERT_EQ(Run(with({"--fit", "--answer", "--journal", answered})), 0);

    // Leaves the black texts of the main presentation space, which drops the teacher's line and
    // the coloured answer, so a run with the answer can be compared with one without.
    auto black = [](const std::vector<std::string>& lines) {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            if (Has(line, "\"op\":\"text\"") && Has(line, "CLR_BLACK") && Has(line, "\"ps\":\"main\""))
                found.push_back(line);
        }
        return found;
    };
    const std::vector<std::string> plainBlack = black(Lines(plain));
    const std::vector<std::string> fitted = black(Lines(question));
    ASSERT_FALSE(plainBlack.empty());
    // Whole journal lines are compared, so a change of position or size in any black text fails
    // this.
    EXPECT_EQ(fitted, black(Lines(answered)));
    ASSERT_EQ(fitted.size(), plainBlack.size());
    for (size_t i = 0; i < fitted.size(); i++) {
        EXPECT_NE(fitted[i], plainBlack[i]);
        // 48 is the drawer's own size at this window; the fitted lines must have another one.
        EXPECT_TRUE(Has(plainBlack[i], "\"fontSize\":48")) << plainBlack[i];
        EXPECT_FALSE(Has(fitted[i], "\"fontSize\":48")) << fitted[i];
    }
}

TEST_F(RenderToolTest, TheSameSeedGivesTheSameQuestion)
{
    const std::string first = folder + "/1.jsonl";
    const std::string second = folder + "/2.jsonl";
    ASSERT_EQ(Run({"--kind", "703", "--seed", "42", "--answer", "--journal", first}), 0);
    // A second process shares no state with the first, so equal journals have to come from the
    // seed.
    ASSERT_EQ(Run({"--kind", "703", "--seed", "42", "--answer", "--journal", second}), 0);
    EXPECT_EQ(Lines(first), Lines(second));
    // Two missing journals would also compare equal, hence this check.
    EXPECT_FALSE(Lines(first).empty());
}

TEST_F(RenderToolTest, AnOldProfileIsResetAsOpenDoes)
{
    StudentProfileRecord record = DivisionProfile();
    // Everything but the version is still the pinned division, so a 756 in the journal would mean
    // that the old ranges were used.
    record.ProfileVersion = 2.1f;
    const std::string profile = WriteProfile(record);
    const std::string journal = folder + "/q.jsonl";
    ASSERT_EQ(Run({"--kind", "704", "--profile", profile, "--journal", journal}), 0);
    for (const std::string& line : Lines(journal))
        EXPECT_FALSE(Has(line, "\"text\":\"756\"")) << line;
}

struct BadArguments {
    // Becomes the end of the test's name, so it must be unique among the rows and made of letters
    // and digits.
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
};

class RenderToolRefuses : public RenderToolTest, public ::testing::WithParamInterface<BadArguments> {};

TEST_P(RenderToolRefuses, WithAnExitCode)
{
    // A copy, because the parameter is constant and shared.
    std::vector<std::string> arguments = GetParam().arguments;
    for (std::string& argument : arguments) {
        if (argument == "MISSING")
            argument = folder + "/missing.prf";
    }
    EXPECT_EQ(Run(arguments), GetParam().exitCode);
}

// Code 2 stands for arguments that are refused, code 1 for acceptable arguments whose file cannot
// be used. 40000 is beyond 32767, the largest signed 16-bit number, and 0x10 is a width of 0 with
// a height of 10.
INSTANTIATE_TEST_SUITE_P(Rows, RenderToolRefuses,
                         ::testing::Values(BadArguments{"NoKind", {"--answer"}, 2},
                                           BadArguments{"KindNotANumber", {"--kind", "abc"}, 2},
                                           BadArguments{"KindTooLarge", {"--kind", "40000"}, 2},
                                           BadArguments{"SizeWithoutHeight", {"--kind", "703", "--size", "10x"}, 2},
                                           BadArguments{"ZeroSize", {"--kind", "703", "--size", "0x10"}, 2},
                                           BadArguments{"NegativeSeed", {"--kind", "703", "--seed", "-1"}, 2},
                                           BadArguments{"UnknownOption", {"--kind", "703", "--colour"}, 2},
                                           BadArguments{"ValueMissing", {"--kind"}, 2},
                                           BadArguments{"MissingProfile", {"--kind", "703", "--profile", "MISSING"},
                                                        1}),
                         [](const auto& info) { return info.param.name; });

// The worksheet: the tool's exit code and what it says on stderr.
struct WorksheetArguments {
    const char* name;
    std::vector<std::string> arguments;  // PDF stands for a file in the test's folder
    int exitCode;
    const char* says;  // part of stderr
};

class RenderToolWorksheet : public RenderToolTest, public ::testing::WithParamInterface<WorksheetArguments> {};

TEST_P(RenderToolWorksheet, ExitsAndSays)
{
    std::string said;
    EXPECT_EQ(RunSaying(GetParam().arguments, &said), GetParam().exitCode);
    EXPECT_NE(said.find(GetParam().says), std::string::npos) << said;
    // Each row is a refusal, so none may leave a sheet behind, not even an empty one.
    EXPECT_FALSE(access((folder + "/sheet.pdf").c_str(), F_OK) == 0);
}

// 0 and 61 lie just outside the allowed 1 to 60. The last row has proper arguments and fails only
// on opening the file, so it expects 1 and not 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, RenderToolWorksheet,
    ::testing::Values(
        WorksheetArguments{"NoQuestions", {"--worksheet", "0", "--pdf", "PDF"}, 2, "from 1 to 60, not '0'"},
        WorksheetArguments{"SixtyOne", {"--worksheet", "61", "--pdf", "PDF"}, 2, "from 1 to 60, not '61'"},
        WorksheetArguments{"NotANumber", {"--worksheet", "ten", "--pdf", "PDF"}, 2, "not 'ten'"},
        WorksheetArguments{"NoPdf", {"--worksheet", "10"}, 2, "needs both --worksheet N and --pdf FILE"},
        WorksheetArguments{"PdfAlone", {"--pdf", "PDF"}, 2, "needs both"},
        WorksheetArguments{"WithAKind", {"--worksheet", "5", "--pdf", "PDF", "--kind", "703"}, 2, "takes only"},
        WorksheetArguments{"WithFit", {"--worksheet", "5", "--pdf", "PDF", "--fit"}, 2, "takes only"},
        WorksheetArguments{"UnwritableFolder", {"--worksheet", "5", "--pdf", "UNWRITABLE"}, 1,
                           "Cannot open output file."}),
    [](const auto& info) { return info.param.name; });

TEST_F(RenderToolTest, AWorksheetOfThePinnedProfileHasItsPagesAndAnswers)
{
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string profile = WriteProfile(DivisionProfile());
    const std::string pdf = folder + "/sheet.pdf";
    ASSERT_EQ(Run({"--worksheet", "24", "--pdf", pdf, "--profile", profile, "--seed", "7"}), 0);
    ASSERT_EQ(Run({"--worksheet", "24", "--pdf", folder + "/nokey.pdf", "--profile", profile, "--seed", "7", "--no-key"}), 0);
    // Gives a command's whole standard output, or an empty string if it cannot be started.
    const auto text = [](const std::string& command) {
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            size_t got = 0;
            while ((got = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
                out.append(buffer, got);
            pclose(pipe);
        }
        return out;
    };
    // The spaces are pdfinfo's own padding and have to match exactly.
    EXPECT_NE(text("pdfinfo '" + pdf + "'").find("Pages:           2"), std::string::npos);
    EXPECT_NE(text("pdfinfo '" + folder + "/nokey.pdf'").find("Pages:           1"), std::string::npos);
    const std::string questions = text("pdftotext -f 1 -l 1 '" + pdf + "' -");
    const std::string key = text("pdftotext -f 2 -l 2 '" + pdf + "' -");
    // The quotient may stand on the key's page only. An empty text would pass this line too; the
    // checks below for the title and the seed show that the page was really read.
    EXPECT_EQ(questions.find("252"), std::string::npos);
    EXPECT_NE(key.find("252"), std::string::npos);
    EXPECT_NE(questions.find("hand"), std::string::npos) << "the title is the profile's file name";
    EXPECT_NE(questions.find("Seed 7"), std::string::npos);
}

// A name that is not a regular file takes no sheet: the tool says why, and
// the node is still what it was (a device node of our own stands for one in
// /dev).
struct NotAFileRow {
    const char* name;
    // Only the file type bits, so that it can be compared with st_mode under S_IFMT; the
    // permissions are added when the node is made.
    mode_t type;
    const char* says;
};

class RenderToolNotAFile : public RenderToolTest, public ::testing::WithParamInterface<NotAFileRow> {};

TEST_P(RenderToolNotAFile, RefusesAndLeavesIt)
{
    const NotAFileRow& row = GetParam();
    const std::string node = folder + "/node.pdf";
    // A folder needs mkdir, as mknod does not make one on Linux.
    if (row.type == S_IFDIR) {
        ASSERT_EQ(mkdir(node.c_str(), 0700), 0);
    } else if (mknod(node.c_str(), row.type | 0600, row.type == S_IFCHR ? makedev(1, 7) : 0) != 0) {
        // Making a device node takes a privilege that ordinary users lack, so that row is skipped
        // for them.
        GTEST_SKIP() << "this user cannot make the node";
    }
    std::string said;
    EXPECT_EQ(RunSaying({"--worksheet", "3", "--pdf", node}, &said), 1);
    EXPECT_NE(said.find("Cannot open output file."), std::string::npos) << said;
    EXPECT_NE(said.find(row.says), std::string::npos) << said;
    struct stat st {};
    // lstat does not follow links, so a node replaced by a symbolic link would be noticed.
    ASSERT_EQ(lstat(node.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IFMT, row.type);
    // A temporary file left beside the node would make the count three.
    EXPECT_EQ(std::system(("test $(ls -A '" + folder + "' | wc -l) -eq 2").c_str()), 0);  // the node and stderr
}

INSTANTIATE_TEST_SUITE_P(Nodes, RenderToolNotAFile,
                         ::testing::Values(NotAFileRow{"Fifo", S_IFIFO, "not a regular file"},
                                           NotAFileRow{"Folder", S_IFDIR, "it is a folder"},
                                           NotAFileRow{"Device", S_IFCHR, "not a regular file"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every write is checked: a full device fails the run with the reason.
TEST_F(RenderToolTest, WritesToAFullDeviceFailWithTheReason)
{
    // /dev/full opens without trouble and refuses the data, so this reaches the errors of writing
    // and not those of opening.
    for (const char* option : {"--png", "--journal"}) {
        std::string said;
        EXPECT_EQ(RunSaying({"--kind", "703", option, "/dev/full"}, &said), 1) << option;
        EXPECT_NE(said.find("No space left on device"), std::string::npos) << option << ": " << said;
    }
}

// A full disk leaves no empty or partial image behind.
TEST_F(RenderToolTest, AnImageOnAFullDiskIsRemoved)
{
    if (geteuid() != 0 || std::system("unshare -m true 2>/dev/null") != 0)
        GTEST_SKIP() << "no private mount namespace for this user";
    const std::string disk = folder + "/disk";
    ASSERT_EQ(mkdir(disk.c_str(), 0700), 0);
    // The filler takes more than the 64k there is, so head fails with the disk full; the semicolon
    // after it lets the tool run all the same. The backslash before $? keeps the outer shell from
    // replacing it too early: the inner one must do so after the tool has ended.
    const std::string script = "mount -t tmpfs -o size=64k tmpfs '" + disk + "' && head -c 1M /dev/zero > '" + disk +
                               "/filler' 2>/dev/null; '" + tool + "' --kind 703 --png '" + disk +
                               "/q.png' 2>/dev/null; echo \\$? > '" + folder + "/status'; ls -A '" + disk + "' > '" +
                               folder + "/listing'";
    // The mount exists only inside this namespace and goes with its shell, so the status and the
    // listing are written outside the disk, where they can still be read.
    ASSERT_EQ(std::system(("unshare -m sh -c \"" + script + "\"").c_str()), 0);
    EXPECT_EQ(Lines(folder + "/status"), std::vector<std::string>{"1"});
    EXPECT_EQ(Lines(folder + "/listing"), std::vector<std::string>{"filler"});
}
