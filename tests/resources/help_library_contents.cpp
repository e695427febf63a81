/*
 * Checks the built help library against what the program asks of it, and the compiler that writes
 * such libraries. The first tests read Quizzle.HLP and look up the panels named by the help
 * tables, by fixed numbers and by links inside other panels. The later ones run quizzle-hlpc as a
 * separate process on small sources in a temporary directory, then look at its exit status, its
 * error text and the file it left.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/wait.h>
#include <unistd.h>
#include <string>

#include "support/HelpFixture.h"
#include "platform/help/format/HelpLibrary.h"
#include "platform/help/format/HelpMarkup.h"
#include "platform/pmres.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes and parses it anew for each test. A failure is recorded with
// EXPECT, because ASSERT cannot be used in a function that returns a value; the caller then goes
// on with whatever library holds.
help::Library BuiltLibrary()
{
    std::ifstream in(helptest::ProgramDir() / "Quizzle.HLP", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    help::Library library;
    std::string error;
    EXPECT_TRUE(help::ReadLibrary(bytes, library, error)) << error;
    return library;
}

TEST(HelpLibraryContents, HoldsEveryPanelOfTheHelpTables)
{
    const help::Library library = BuiltLibrary();
    const RESOURCES& r = ProgramResources;
    // An empty table would let the loops below pass without checking a single panel.
    ASSERT_GT(r.cHelpTables, 0u);
    for (ULONG t = 0; t < r.cHelpTables; ++t) {
        for (ULONG e = 0; e < r.pHelpTables[t].cEntries; ++e)
            EXPECT_NE(library.Find(r.pHelpTables[t].pEntries[e].idExtPanel), nullptr)
                << "extended help of window " << r.pHelpTables[t].pEntries[e].idAppWindow;
    }
    ASSERT_GT(r.cHelpSubTables, 0u);
    for (ULONG s = 0; s < r.cHelpSubTables; ++s) {
        for (ULONG i = 0; i < r.pHelpSubTables[s].cItems; ++i)
            EXPECT_NE(library.Find(r.pHelpSubTables[s].pItems[i].idPanel), nullptr)
                << "item " << r.pHelpSubTables[s].pItems[i].idItem << " of subtable " << r.pHelpSubTables[s].id;
    }
}

TEST(HelpLibraryContents, HoldsThePanelsTheProgramShowsByNumber)
{
    const help::Library library = BuiltLibrary();
    std::vector<uint32_t> named = {2101, 2950, 4163, 4210};
    // Adds 25 consecutive panels, 7000 to 7024, the range the notebook pages' help is drawn from.
    for (uint32_t id = 7000; id <= 7024; ++id)
        named.push_back(id);
    for (uint32_t id : named)
        EXPECT_NE(library.Find(id), nullptr) << id;
    EXPECT_NE(library.Find(library.usingHelpPanel), nullptr) << "the using-help panel";
}

TEST(HelpLibraryContents, EveryLinkLeadsToAPanelAndEveryPanelIsIndexed)
{
    const help::Library library = BuiltLibrary();
    for (const help::Panel& panel : library.panels) {
        // Collected anew for each panel, so that a fault is reported with the id of the panel
        // whose body caused it.
        std::vector<help::MarkupFault> faults;
        for (const help::Block& block : help::ParseMarkup(panel.body, &faults)) {
            for (const help::Span& span : block.spans) {
                if (span.kind == help::Span::Link) {
                    EXPECT_NE(library.Find(span.target), nullptr) << panel.id << " links to " << span.target;
                }
            }
        }
        EXPECT_TRUE(faults.empty()) << panel.id;
        EXPECT_FALSE(panel.keywords.empty()) << panel.id << " cannot be found in the index";
    }
}

TEST(HelpLibraryContents, IndexReachesTheCalculatorAndTheTeacherWindow)
{
    const help::Library library = BuiltLibrary();
    std::set<std::string> keywords;
    for (const help::Panel& panel : library.panels)
        keywords.insert(panel.keywords.begin(), panel.keywords.end());
    for (const char* keyword : {"Fraction Calc", "Teacher Answer", "teacher window", "Options menu", "keys"})
        EXPECT_EQ(keywords.count(keyword), 1u) << keyword;
}

// Gives each test an empty directory and takes it away afterwards, so an Out.HLP from one test
// cannot upset another that expects no file.
class HelpCompilerTool : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("quizzle-hlpc-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Compiles source as a.qhs and returns the tool's exit status, or -1 if it did not exit
    // normally, such as when a signal ended it. Its error output goes to errors.txt, which Errors
    // reads back.
    int Run(const std::string& source)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the tool opens it.
        std::ofstream(dir / "a.qhs") << source;
        const std::string command = (helptest::ProgramDir() / "quizzle-hlpc").string() + " -o " +
                                    (dir / "Out.HLP").string() + " " + (dir / "a.qhs").string() + " 2> " +
                                    (dir / "errors.txt").string();
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Errors()
    {
        std::ifstream in(dir / "errors.txt");
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    fs::path dir;
};

TEST_F(HelpCompilerTool, WritesALibraryTheReaderAccepts)
{
    // Panel 5 links to a panel defined after it, so links can be resolved only once the whole
    // source has been read.
    ASSERT_EQ(Run(":panel id=5 title=\"Five\"\nSee [[6]].\n:panel id=6 title=\"Six\"\nSix.\n"), 0) << Errors();
    std::ifstream in(dir / "Out.HLP", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    help::Library library;
    std::string error;
    ASSERT_TRUE(help::ReadLibrary(bytes, library, error)) << error;
    EXPECT_EQ(library.panels.size(), 2u);
    EXPECT_FALSE(fs::exists(dir / "Out.HLP.tmp"));
}

TEST_F(HelpCompilerTool, FailsWithoutWritingOnABrokenLink)
{
    EXPECT_EQ(Run(":panel id=5 title=\"Five\"\nSee [[6]].\n"), 1);
    // The link stands on the second line of the source, which the message must name.
    EXPECT_NE(Errors().find("a.qhs:2: link to panel 6, which does not exist"), std::string::npos) << Errors();
    EXPECT_FALSE(fs::exists(dir / "Out.HLP"));
}

TEST_F(HelpCompilerTool, FailsOnAMissingNamedPanel)
{
    // Panel 5 is present, so the message has to single out 7.
    EXPECT_EQ(Run(":require 5 7\n:panel id=5 title=\"Five\"\nFive.\n"), 1);
    EXPECT_NE(Errors().find("panel 7 is named by the program but missing"), std::string::npos) << Errors();
    EXPECT_FALSE(fs::exists(dir / "Out.HLP"));
}

}  // namespace
