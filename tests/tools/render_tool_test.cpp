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
        const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
        ASSERT_GT(length, 0);
        std::string dir(self, static_cast<size_t>(length));
        tool = dir.substr(0, dir.rfind('/')) + "/quizzle-render";
        if (access(tool.c_str(), X_OK) != 0)
            GTEST_SKIP() << "quizzle-render is not built beside the tests";
        char pattern[] = "/tmp/quizzle-render-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }

    void TearDown() override
    {
        if (!folder.empty())
            std::system(("rm -rf '" + folder + "'").c_str());
    }

    std::string WriteProfile(const StudentProfileRecord& record)
    {
        const std::string path = folder + "/hand.prf";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&record), sizeof(record));
        return path;
    }

    int Run(const std::vector<std::string>& arguments)
    {
        std::string command = "'" + tool + "'";
        for (const std::string& argument : arguments)
            command += " '" + argument + "'";
        command += " 2>/dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::vector<std::string> Lines(const std::string& path)
    {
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
    ResetProfile();
    StudentProfileRecord record = StudentProfile;
    record.ProfileVersion = 2.3f;
    record.Flag703 = 0;
    record.Flag704 = 1;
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
        if (Has(line, "\"text\":\"252\""))
            quotient = line;
    }
    const char* expected[] = {"252 R0", "756", "3 ", "252", "6", "15", "15", "06", "6", "0"};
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
            const int row = image.height() - 1 - (y + up);
            if (row < 0)
                continue;
            const QColor c = image.pixelColor(x, row);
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
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines)
        EXPECT_FALSE(Has(line, "CLR_RED")) << line;
}

TEST_F(RenderToolTest, TheSameSeedGivesTheSameQuestion)
{
    const std::string first = folder + "/1.jsonl";
    const std::string second = folder + "/2.jsonl";
    ASSERT_EQ(Run({"--kind", "703", "--seed", "42", "--answer", "--journal", first}), 0);
    ASSERT_EQ(Run({"--kind", "703", "--seed", "42", "--answer", "--journal", second}), 0);
    EXPECT_EQ(Lines(first), Lines(second));
    EXPECT_FALSE(Lines(first).empty());
}

TEST_F(RenderToolTest, AnOldProfileIsResetAsOpenDoes)
{
    StudentProfileRecord record = DivisionProfile();
    record.ProfileVersion = 2.1f;
    const std::string profile = WriteProfile(record);
    const std::string journal = folder + "/q.jsonl";
    ASSERT_EQ(Run({"--kind", "704", "--profile", profile, "--journal", journal}), 0);
    for (const std::string& line : Lines(journal))
        EXPECT_FALSE(Has(line, "\"text\":\"756\"")) << line;
}

struct BadArguments {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
};

class RenderToolRefuses : public RenderToolTest, public ::testing::WithParamInterface<BadArguments> {};

TEST_P(RenderToolRefuses, WithAnExitCode)
{
    std::vector<std::string> arguments = GetParam().arguments;
    for (std::string& argument : arguments) {
        if (argument == "MISSING")
            argument = folder + "/missing.prf";
    }
    EXPECT_EQ(Run(arguments), GetParam().exitCode);
}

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
