/*
 * Compiles small help sources held in string literals and checks either the library that comes out
 * or the error messages. The good sources are also written out and read back, so the stored form
 * is tested along with the compiler. The faulty ones sit in a table of cases, each naming an error
 * that has to appear word for word, with file and line where it has them. A compile gives a list
 * of errors instead of stopping at the first, and the table cases also require that its library
 * then holds no panels.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/help/format/HelpLibrary.h"
#include "platform/help/format/HelpSource.h"

namespace {

using help::CompileResult;
using help::SourceFile;

// Ends each error with a newline, so a search for a message plus a newline matches only where that
// message ends. Looking for "not a panel id: 12x" this way does not accept "not a panel id: 12xy".
std::string Joined(const std::vector<std::string>& errors)
{
    std::string all;
    for (const std::string& e : errors)
        all += e + "\n";
    return all;
}

// The :require line names panels that are defined further down, and the link to 2990 leads into
// the other source, so neither can be settled until all files are read. Attributes stand in
// different orders, and the quotes inside a title are escaped with a backslash in the source
// itself.
const char* const MainSource =
    "# the main window\n"
    ":require 2100 2101\n"
    ":panel id=2101 title=\"Welcome to Quizzle\"\n"
    ":index welcome\n"
    ":index getting started\n"
    "\n"
    "Press **Next Question**.\n"
    "# a note for the writers, not for readers\n"
    "See [[2100]] and [[2990|the help window]].\n"
    "\n"
    ":panel id=2100 title=\"Using \\\"Quizzle\\\"\" level=1\n"
    "* Next Question\n"
    ":panel id=2310 level=2 title=\"The question window\"\n"
    "Nothing to type here.\n"
    "\n"
    "\n";

// The bare word using has no value; it marks this panel as the library's using-help panel, 2990.
// The link goes back to 2101 in the main source.
const char* const HelpSource =
    ":panel id=2990 title=\"Using the help window\" using\n"
    ":index help window\n"
    "Esc closes it. Back is [[2101]].\n";

TEST(HelpSource, CompiledSourcesReadBackFromTheLibrary)
{
    const CompileResult result = help::CompileSources({{"main.qhs", MainSource}, {"help.qhs", HelpSource}});
    ASSERT_TRUE(result.errors.empty()) << Joined(result.errors);

    help::Library library;
    std::string error;
    // The checks below look at the library that was read back, so a field lost in writing or
    // reading fails here too.
    ASSERT_TRUE(help::ReadLibrary(help::WriteLibrary(result.library), library, error)) << error;
    // Three panels come from the first source and one from the second, in that order. A wrong
    // count has to end the test, because the lines below index up to 3.
    ASSERT_EQ(library.panels.size(), 4u);
    EXPECT_EQ(library.usingHelpPanel, 2990);

    const help::Panel& welcome = library.panels[0];
    EXPECT_EQ(welcome.id, 2101);
    EXPECT_EQ(welcome.title, "Welcome to Quizzle");
    // The source gives no level for this panel; 1 is the default.
    EXPECT_EQ(welcome.level, 1);
    EXPECT_EQ(welcome.keywords, (std::vector<std::string>{"welcome", "getting started"}));
    // The writers' note between the two lines disappears without leaving an empty line, and the
    // blank lines around the text are trimmed. Bold and link marks stay in the body as written.
    EXPECT_EQ(welcome.body, "Press **Next Question**.\nSee [[2100]] and [[2990|the help window]].");

    EXPECT_EQ(library.panels[1].title, "Using \"Quizzle\"");
    EXPECT_EQ(library.panels[1].body, "* Next Question");
    EXPECT_EQ(library.panels[2].id, 2310);
    EXPECT_EQ(library.panels[2].level, 2);
    EXPECT_EQ(library.panels[2].body, "Nothing to type here.");
    EXPECT_EQ(library.panels[3].keywords, std::vector<std::string>{"help window"});
}

TEST(HelpSource, RepeatedKeywordIsKeptOnce)
{
    const CompileResult result = help::CompileSources({{"a.qhs", ":panel id=1 title=\"A\"\n:index x\n:index x\ntext\n"}});
    ASSERT_TRUE(result.errors.empty()) << Joined(result.errors);
    EXPECT_EQ(result.library.panels[0].keywords, std::vector<std::string>{"x"});
}

TEST(HelpSource, CrLfLinesCompileLikeLfLines)
{
    // A carriage return left on a line would show up in the keyword as "x\r" or inside the body,
    // so both are compared exactly.
    const CompileResult result =
        help::CompileSources({{"a.qhs", ":panel id=1 title=\"A\"\r\n:index x\r\nsome\r\ntext\r\n"}});
    ASSERT_TRUE(result.errors.empty()) << Joined(result.errors);
    EXPECT_EQ(result.library.panels[0].title, "A");
    EXPECT_EQ(result.library.panels[0].keywords, std::vector<std::string>{"x"});
    EXPECT_EQ(result.library.panels[0].body, "some\ntext");
}

struct BadSource {
    const char* name;
    std::vector<SourceFile> files;
    const char* error;  // one of the errors must be exactly this
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadSource. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadSource& c, std::ostream* os) { *os << c.name; }

class HelpSourceRejects : public testing::TestWithParam<BadSource> {};

TEST_P(HelpSourceRejects, WithFileLineAndReason)
{
    const CompileResult result = help::CompileSources(GetParam().files);
    EXPECT_FALSE(result.errors.empty());
    // Other errors may stand beside the expected one, since one mistake can cause several. The
    // added newline pairs with the one Joined puts after each message.
    EXPECT_NE(Joined(result.errors).find(std::string(GetParam().error) + "\n"), std::string::npos)
        << Joined(result.errors);
    EXPECT_TRUE(result.library.panels.empty()) << "a failed compile gives no library";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpSourceRejects,
    testing::Values(
        BadSource{"LinkTargetMissing",
                  {{"a.qhs", ":panel id=1 title=\"A\"\nfirst\n# comment\n\nsee [[2]]\n"}},
                  "a.qhs:5: link to panel 2, which does not exist"},
        BadSource{"LinkTargetMissingInOtherFile",
                  {{"a.qhs", ":panel id=1 title=\"A\"\nsee [[3]]\n"}, {"b.qhs", ":panel id=2 title=\"B\"\nb\n"}},
                  "a.qhs:2: link to panel 3, which does not exist"},
        BadSource{"RequiredPanelMissing",
                  {{"req.qhs", "\n:require 1 2101, 2950\n"}, {"a.qhs", ":panel id=1 title=\"A\"\nx\n"}},
                  "req.qhs:2: panel 2101 is named by the program but missing"},
        BadSource{"RequiredIdNotANumber", {{"a.qhs", ":require 12x\n:panel id=1 title=\"A\"\nx\n"}},
                  "a.qhs:1: not a panel id: 12x"},
        BadSource{"RepeatedId",
                  {{"a.qhs", ":panel id=7 title=\"A\"\nx\n"}, {"b.qhs", "\n:panel id=7 title=\"B\"\ny\n"}},
                  "b.qhs:2: panel 7 is already defined at a.qhs:1"},
        BadSource{"TextOutsidePanel", {{"a.qhs", "stray words\n:panel id=1 title=\"A\"\nx\n"}},
                  "a.qhs:1: text outside a panel (start one with :panel)"},
        BadSource{"UnknownDirective", {{"a.qhs", ":panel id=1 title=\"A\"\n:note hello\n"}},
                  "a.qhs:2: unknown directive :note (write \\: for a colon at the start of a line)"},
        BadSource{"IdZero", {{"a.qhs", ":panel id=0 title=\"A\"\nx\n"}}, "a.qhs:1: the panel id must be 1 to 65535"},
        BadSource{"IdTooBig", {{"a.qhs", ":panel id=65536 title=\"A\"\nx\n"}},
                  "a.qhs:1: the panel id must be 1 to 65535"},
        BadSource{"NoTitle", {{"a.qhs", ":panel id=1\nx\n"}}, "a.qhs:1: :panel needs id=<number> and title=\"...\""},
        BadSource{"BlankTitle", {{"a.qhs", ":panel id=1 title=\"  \"\nx\n"}},
                  "a.qhs:1: :panel needs id=<number> and title=\"...\""},
        BadSource{"UnclosedTitle", {{"a.qhs", ":panel id=1 title=\"A\nx\n"}},
                  "a.qhs:1: the value of title lacks its closing quote"},
        BadSource{"UnknownAttribute", {{"a.qhs", ":panel id=1 title=\"A\" colour=red\nx\n"}},
                  "a.qhs:1: unknown panel attribute colour"},
        BadSource{"LevelTooDeep", {{"a.qhs", ":panel id=1 title=\"A\" level=9\nx\n"}}, "a.qhs:1: the level must be 1 to 8"},
        BadSource{"LevelSkipsOne",
                  {{"a.qhs", ":panel id=1 title=\"A\"\nx\n:panel id=2 title=\"B\" level=3\ny\n"}},
                  "a.qhs:3: level 3 must follow a panel of level 2 or deeper"},
        BadSource{"TwoUsingHelpPanels",
                  {{"a.qhs", ":panel id=1 title=\"A\" using\nx\n:panel id=2 title=\"B\" using\ny\n"}},
                  "a.qhs:3: only one panel can be the using-help panel"},
        BadSource{"EmptyPanel", {{"a.qhs", ":panel id=1 title=\"A\"\n:index k\n\n:panel id=2 title=\"B\"\ny\n"}},
                  "a.qhs:1: panel 1 has no text"},
        BadSource{"IndexOutsidePanel", {{"a.qhs", ":index lost\n:panel id=1 title=\"A\"\nx\n"}},
                  "a.qhs:1: :index outside a panel"},
        BadSource{"BadMarkup", {{"a.qhs", ":panel id=1 title=\"A\"\nok\n\n**never closed\n"}},
                  "a.qhs:4: bold text must be closed with ** within its block"},
        BadSource{"NotUtf8", {{"a.qhs", ":panel id=1 title=\"Caf\xE9\"\nx\n"}}, "a.qhs:0: the file is not UTF-8 text"},
        BadSource{"NothingAtAll", {{"a.qhs", "# only a comment\n"}}, "no panels in the help sources"}),
    [](const testing::TestParamInfo<BadSource>& info) { return info.param.name; });

TEST(HelpSource, EveryFaultIsReportedNotJustTheFirst)
{
    // The four are the missing required panel 5, the links to 2 and 3, which share one line, and
    // the second definition of panel 1.
    const CompileResult result = help::CompileSources(
        {{"a.qhs", ":require 5\n:panel id=1 title=\"A\"\n[[2]] [[3]]\n:panel id=1 title=\"B\"\ny\n"}});
    EXPECT_EQ(result.errors.size(), 4u) << Joined(result.errors);
}

}  // namespace
