// quizzle-report on a class folder: one line per student and topic, from the
// histories beside the profiles and from the data folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "progress/progress.h"

namespace {

namespace fs = std::filesystem;

// The time is given in tenths of a second: 40 is 4.0 seconds.
HistoryRecord Record(SHORT kind, HistoryOutcome outcome, LONG tenths)
{
    HistoryRecord r = {};
    std::snprintf(r.When, sizeof(r.When), "2026-12-21 10:00:00");
    r.Kind = kind;
    r.Question = "q";
    r.Tenths = tenths;
    r.Outcome = outcome;
    return r;
}

class ReportToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char self[4096] = {};
        const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
        ASSERT_GT(length, 0);
        const std::string dir(self, static_cast<size_t>(length));
        tool = dir.substr(0, dir.rfind('/')) + "/quizzle-report";
        // TearDown still runs after a skip; its folder is then an empty path, for which nothing is
        // removed.
        if (access(tool.c_str(), X_OK) != 0)
            GTEST_SKIP() << "quizzle-report is not built beside the tests";
        std::string pattern = (fs::temp_directory_path() / "quizzle-class-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        fs::create_directories(folder / "class");
        // The tool inherits this variable, so it looks for histories in the test's folder and not
        // in the user's own data. It stays set after the test, and the next SetUp replaces it.
        ASSERT_EQ(setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1), 0);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // The arguments are shell text as it stands, so callers quote their paths themselves. Only
    // standard output comes back; the exit code is lost.
    std::string Run(const std::string& arguments)
    {
        std::string output;
        const std::string command = "'" + tool + "' " + arguments + " 2>/dev/null";
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            size_t n = 0;
            while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
                output.append(buffer, n);
            pclose(pipe);
        }
        return output;
    }
    std::string tool;
    fs::path folder;
};

TEST_F(ReportToolTest, OneLinePerStudentAndTopic)
{
    const fs::path klass = folder / "class";
    // An empty profile is enough: the file's name gives the student.
    std::ofstream(klass / "anna.prf") << "";
    std::ofstream(klass / "ben.prf") << "";
    for (const HistoryRecord& r : {Record(703, OutcomeFirstTry, 40), Record(704, OutcomeShown, 80),
                                   Record(501, OutcomeRetry, 20)})
        ASSERT_EQ(AppendHistoryRecord((klass / "anna.history").c_str(), r), NO_ERROR);
    // Ben's history went to the data folder.
    fs::create_directories(folder / "data" / "quizzle");
    ASSERT_EQ(AppendHistoryRecord((folder / "data" / "quizzle" / "ben.history").c_str(), Record(901, OutcomeSkipped, 5)),
              NO_ERROR);
    // One bad line in the file counts once in each of anna's rows, as the damaged lines belong to
    // the history and not to a topic.
    std::ofstream(klass / "anna.history", std::ios::app) << "junk\n";

    const std::string csv = (folder / "class.csv").string();
    ASSERT_EQ(Run("'" + klass.string() + "' --csv '" + csv + "'"), "");
    std::ifstream in(csv);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Rows go by student and then by topic, not by the order of writing: 501 was added last and
    // comes first. Integer joins 703 and 704, so its average is (4.0 + 8.0) / 2 = 6.0. Ben's
    // skipped question took 0.5 seconds, yet the average is 0.0, so skipped time is not counted.
    const std::vector<std::string> expected = {
        "student,topic,questions,first try,after retry,shown,skipped,average seconds,damaged lines",
        "anna,Fraction,1,0,1,0,0,2.0,1",
        "anna,Integer,2,1,0,1,0,6.0,1",
        "ben,Metric,1,0,0,0,1,0.0,0",
    };
    EXPECT_EQ(lines, expected);

    const std::string text = Run("'" + klass.string() + "'");
    EXPECT_NE(text.find("Student"), std::string::npos);
    EXPECT_NE(text.find("anna                 Integer            2         1"), std::string::npos) << text;
    EXPECT_NE(text.find("ben                  Metric             1"), std::string::npos) << text;
}

size_t Letters(const std::string& line)
{
    // Counts the bytes that begin a UTF-8 character, leaving out those of the form 10xxxxxx:
    // "jörg" has five bytes and gives 4.
    return static_cast<size_t>(std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A teacher reads the table in the chosen language, its columns still under
// their headings when a word or a name has letters of two bytes.
TEST_F(ReportToolTest, TheTableSpeaksTheLanguageAndKeepsItsColumns)
{
    const fs::path klass = folder / "class";
    std::ofstream(klass / "jörg.prf") << "";
    for (const HistoryRecord& r : {Record(703, OutcomeFirstTry, 45), Record(501, OutcomeRetry, 20)})
        ASSERT_EQ(AppendHistoryRecord((klass / "jörg.history").c_str(), r), NO_ERROR);

    const std::string text = Run("--lang de '" + klass.string() + "'");
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // The heading and two topics; stops here on any other number, since the lines below index the
    // list.
    ASSERT_EQ(lines.size(), 3u) << text;
    EXPECT_EQ(lines[0].rfind("Schüler", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("Sekunden im Schnitt"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Brüche"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("Ganze Zahlen"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("4,5"), std::string::npos) << "seconds with the decimal comma: " << lines[2];
    // Equal counts of letters mean that the padding goes by letters; padding by bytes would leave
    // lines with two-byte letters short.
    for (const std::string& line : lines)
        EXPECT_EQ(Letters(line), Letters(lines[0])) << line;
    // These are byte positions, which can be compared because both rows begin with the same name.
    EXPECT_EQ(lines[1].find("Brüche"), lines[2].find("Ganze Zahlen")) << "the topic column starts at one place";
}

TEST_F(ReportToolTest, AFolderThatIsNoneIsRefused)
{
    EXPECT_EQ(Run("'" + (folder / "missing").string() + "'"), "");
    // Run drops the exit code, so the tool is started again to see that it reports failure.
    EXPECT_NE(std::system(("'" + tool + "' '" + (folder / "missing").string() + "' 2>/dev/null").c_str()), 0);
}

}  // namespace
