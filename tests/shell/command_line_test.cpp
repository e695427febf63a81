/*
 * Calls the program's entry point and its command-line functions with made-up arguments, and
 * checks what they print, return and open. Help and version run through RunMain with standard
 * output captured. The cases with broken output run in a child process, since they spoil standard
 * output and end by exiting. The profile cases start the shell, open the same file through the
 * dialog and then through the command line, and compare the results. The language belongs to the
 * whole process, so tests that switch it set it back to English.
 */
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "ShellFixture.h"
#include "profile/profile.h"
#include "shell/internal.h"

namespace {

// Runs QuizzleMain on the words given, as main would.
int RunMain(std::vector<std::string> words)
{
    // Both are static because argv points into the strings of kept: the words stay valid after the
    // return, until the next call replaces them.
    static std::vector<std::string> kept;
    static std::vector<char*> argv;
    kept = std::move(words);
    argv.clear();
    for (std::string& word : kept) {
        argv.push_back(word.data());
    }
    // The closing null is what C promises at argv[argc], and it is not counted. For "quizzle
    // --help" the count is 2 while argv holds 3 entries.
    argv.push_back(nullptr);
    return QuizzleMain(static_cast<int>(kept.size()), argv.data());
}

struct InformationCase {
    const char* name;
    const char* option;
    const char* begins;
};

class InformationOption : public ::testing::TestWithParam<InformationCase> {};

// No window system is started: these work without a display.
TEST_P(InformationOption, PrintsAndEndsBeforeAnyWindow)
{
    testing::internal::CaptureStdout();
    const int code = RunMain({"quizzle", GetParam().option, "student.prf"});
    // The capture ends before any check, so that a failure message goes to the real output.
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(printed.rfind(GetParam().begins, 0), 0u) << printed;
    // No application object may exist, which is how the test knows that Qt was not started.
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_TRUE(pmtest::Events().empty());
}

// The first field of each case becomes part of the test's name, so it may hold only letters and
// digits. QUIZZLE_TEST_VERSION has to be a string literal, since it is joined to the text before
// it.
INSTANTIATE_TEST_SUITE_P(CommandLine, InformationOption,
                         ::testing::Values(InformationCase{"Help", "--help", "Usage: quizzle"},
                                           InformationCase{"ShortHelp", "-h", "Usage: quizzle"},
                                           InformationCase{"Version", "--version", "Quizzle " QUIZZLE_TEST_VERSION}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HelpLanguageCase {
    const char* name;
    std::vector<std::string> words;
    // True when the usage line must come out in English, either because no language was asked for
    // or because the one asked for is not there.
    bool english;
};

class HelpLanguage : public ::testing::TestWithParam<HelpLanguageCase> {
protected:
    // A desktop in English, so that a language not installed shows as English.
    void SetUp() override
    {
        const char* language = std::getenv("LANGUAGE");
        // The value is copied at once, because the pointer from getenv may no longer hold after
        // setenv.
        desktop = language ? language : "";
        setenv("LANGUAGE", "en", 1);
    }
    void TearDown() override
    {
        setenv("LANGUAGE", desktop.c_str(), 1);
        // The language chosen by RunMain outlasts the call, and later tests compare English texts.
        WinNlsSetLanguage("en");
    }
    std::string desktop;
};

// The help is printed before the window system starts, so it takes its
// language from --lang or the desktop itself; its options keep their names.
TEST_P(HelpLanguage, FollowsTheCommandLineLanguage)
{
    testing::internal::CaptureStdout();
    const int code = RunMain(GetParam().words);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    // Two truth values are compared, so a German case fails if the English line appears, just as
    // an English case fails if it is missing.
    EXPECT_EQ(printed.rfind("Usage: quizzle", 0) == 0, GetParam().english) << printed;
    EXPECT_NE(printed.find("--lang LL"), std::string::npos) << printed;
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

// The order of --lang and --help makes no difference, but a --lang after "--" is no longer an
// option and leaves the help in English.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, HelpLanguage,
    ::testing::Values(HelpLanguageCase{"German", {"quizzle", "--lang", "de", "--help"}, false},
                      HelpLanguageCase{"GermanAfterHelp", {"quizzle", "--help", "--lang", "de"}, false},
                      HelpLanguageCase{"NotInstalled", {"quizzle", "--lang", "xx", "--help"}, true},
                      HelpLanguageCase{"AfterTheEndOfOptions", {"quizzle", "--help", "--", "--lang", "de"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, VersionNamesTheCopyrightAndTheLicence)
{
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunMain({"quizzle", "--version"}), 0);
    const std::string printed = testing::internal::GetCapturedStdout();
    // The line breaks at both ends make sure that the notice stands on a line of its own, with
    // nothing added to it.
    EXPECT_NE(printed.find("\nCopyright (C) 2026 The Quizzle developers.\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("GPL-3.0-or-later"), std::string::npos) << printed;
}

// The licence is told in the reader's language; the copyright line, a legal
// notice, and the licence's name stay as written.
TEST(CommandLine, VersionTellsTheLicenceInTheLanguage)
{
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunMain({"quizzle", "--version", "--lang", "de"}), 0);
    const std::string printed = testing::internal::GetCapturedStdout();
    // The language is set back before the checks, so it is English again whatever they find.
    WinNlsSetLanguage("en");
    EXPECT_EQ(printed.rfind("Quizzle " QUIZZLE_TEST_VERSION "\nCopyright (C) 2026 The Quizzle developers.\n", 0), 0u)
        << printed;
    EXPECT_NE(printed.find("GPL-3.0-or-later"), std::string::npos) << printed;
    // The English wording must be gone, which shows that this part was translated while the lines
    // above stayed as written.
    EXPECT_EQ(printed.find("NO WARRANTY"), std::string::npos) << printed;
}

// A text that cannot be written ends with exit code 1 and says why on
// standard error, so a script sees the failure.
struct BrokenOutput {
    const char* name;
    const char* option;
    bool full;  // /dev/full; otherwise standard output is closed
};

class BrokenOutputTest : public ::testing::TestWithParam<BrokenOutput> {};

TEST_P(BrokenOutputTest, EndsWithExitCodeOne)
{
    // The statement runs in a child process, so the loss of standard output does not reach the
    // test runner. Both the exit code and the words on standard error must match.
    EXPECT_EXIT(
        {
            if (GetParam().full) {
                // Opening /dev/full succeeds and writing to it fails, but with buffering the
                // failure may show only when the output is flushed. Exit code 3 keeps a failed
                // preparation from passing as the expected 1.
                if (!std::freopen("/dev/full", "w", stdout))
                    std::exit(3);
            } else {
                // Only the descriptor is closed; stdout itself still looks open to the program
                // until it tries to write.
                close(STDOUT_FILENO);
            }
            std::exit(RunMain({"quizzle", GetParam().option}));
        },
        ::testing::ExitedWithCode(1), "quizzle: cannot write to standard output");
}

INSTANTIATE_TEST_SUITE_P(CommandLine, BrokenOutputTest,
                         ::testing::Values(BrokenOutput{"HelpToAFullDisk", "--help", true},
                                           BrokenOutput{"HelpToAClosedOutput", "--help", false},
                                           BrokenOutput{"VersionToAFullDisk", "--version", true},
                                           BrokenOutput{"VersionToAClosedOutput", "--version", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, AHelpWordAfterTheEndOfOptionsIsAFileName)
{
    // The count of 3 leaves out the closing null. The temporary vector lives until the whole
    // expression ends, so its data is valid during the call. The result -1 means that there was no
    // information option to answer.
    EXPECT_EQ(ReadInformationOptions(3, std::vector<char*>{const_cast<char*>("quizzle"), const_cast<char*>("--"),
                                                          const_cast<char*>("--help"), nullptr}
                                                .data()),
              -1);
}

struct ProfileCase {
    // Makes GoogleTest name the case in its messages instead of dumping the bytes of the record.
    friend void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::vector<unsigned char> bytes;  // empty: no file at all
    // The two flags are independent: an older profile is opened and also warned about, while a
    // missing one only gives the warning.
    bool opened;
    bool warned;
};

// A profile named on the command line is opened as File > Open opens it:
// the same messages, the same title, the same record.
class CommandLineProfile : public ShellTest, public ::testing::WithParamInterface<ProfileCase> {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "quizzle-cmdline-XXXXXX").string();
        // mkdtemp writes the final name over the X signs, so it needs a string it may change, and
        // folder is taken from it afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = (folder / "student.prf").string();
        if (!GetParam().bytes.empty()) {
            // The stream is a temporary that closes at the end of this statement, so the file is
            // complete before a test opens it.
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(GetParam().bytes.data()),
                       static_cast<std::streamsize>(GetParam().bytes.size()));
        }
    }
    void TearDown() override
    {
        // With an error code given, a failed removal throws nothing and does not change the result
        // of the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Only message boxes are listed. The file dialog appears on one of the two ways of opening,
    // and would make the lists differ.
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const pmtest::ModalRequest& request : requests) {
            if (request.kind == pmtest::ModalRequest::MessageBox) {
                texts.push_back(request.caption + "|" + request.text);
            }
        }
        return texts;
    }

    std::string Title() const
    {
        CHAR title[ProfilePathSize + 20] = "";
        WinQueryWindowText(WinWindowFromID(MainFrame, FID_TITLEBAR), sizeof(title), title);
        return title;
    }

    std::filesystem::path folder;
    std::string path;
};

TEST_P(CommandLineProfile, OpensAsFileOpenDoes)
{
    Start();
    requests.clear();
    // Stands in for the user: the file dialog gets the path of this case and OK, and any other
    // request is answered with OK.
    onModal = [this](const pmtest::ModalRequest& request) -> ULONG {
        if (request.kind == pmtest::ModalRequest::FileDialog) {
            snprintf(request.fileDlg->szFullFile, sizeof(request.fileDlg->szFullFile), "%s", path.c_str());
            return DID_OK;
        }
        return MBID_OK;
    };
    OpenProfile();
    const std::vector<std::string> byMenu = MessageTexts();
    const std::string titleByMenu = Title();
    // A copy is needed, since the second opening writes to the same global record.
    const StudentProfileRecord recordByMenu = StudentProfile;

    // Clears away the first result; otherwise a command line that did nothing would still show the
    // right title and record.
    NewProfile();
    requests.clear();
    // The command line gets a relative path while CurrentFileName is later compared with the full
    // one, so the program must complete the path itself.
    std::string relative = std::filesystem::relative(path).string();
    std::vector<char*> argv = {const_cast<char*>("quizzle"), relative.data(), nullptr};
    OpenProfileFromCommandLine(2, argv.data());

    EXPECT_EQ(MessageTexts(), byMenu);
    EXPECT_EQ(Title(), titleByMenu);
    // All bytes of the record are compared, so a field added later is covered without a change
    // here.
    EXPECT_EQ(memcmp(&StudentProfile, &recordByMenu, sizeof(StudentProfile)), 0);
    EXPECT_EQ(GetParam().opened, std::string(CurrentFileName) == path) << CurrentFileName;
    EXPECT_EQ(GetParam().warned, !byMenu.empty());
}

// Fills the given first bytes up to 536 with zeros: four bytes are followed by 532 zeros.
std::vector<unsigned char> Profile(std::vector<unsigned char> version)
{
    version.resize(536, 0);
    return version;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, CommandLineProfile,
    ::testing::Values(ProfileCase{"Good", Profile({0x33, 0x33, 0x13, 0x40}), true, false},
                      ProfileCase{"OlderThan22", Profile({0x00, 0x00, 0x00, 0x40}), true, true},
                      ProfileCase{"Missing", {}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, AnUnknownOptionIsReportedAndNothingIsOpened)
{
    Start();
    std::vector<char*> argv = {const_cast<char*>("quizzle"), const_cast<char*>("-unknown"), nullptr};
    testing::internal::CaptureStderr();
    OpenProfileFromCommandLine(2, argv.data());
    const std::string warned = testing::internal::GetCapturedStderr();
    EXPECT_NE(warned.find("-unknown"), std::string::npos);
    EXPECT_STREQ(CurrentFileName, "");
    // The report belongs on standard error alone, so a message box of any wording is a failure.
    for (const pmtest::ModalRequest& request : requests) {
        EXPECT_NE(request.kind, pmtest::ModalRequest::MessageBox) << request.text;
    }
}

}  // namespace
