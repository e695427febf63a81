/*
 * Checks the help text markup at two levels: ParseMarkup, which turns a body into blocks of spans
 * with line numbers, and the HTML and plain text made from the same markup. Titles for links
 * without a label come from a function the caller passes in, here TitleOf. Passing a fault list
 * asks for strict reading; without one, bad markup is kept as ordinary text.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/help/format/HelpMarkup.h"

namespace {

using help::Block;
using help::Span;

// Knows a single panel. The empty answer for other ids is what leads to the fallback label "panel
// 9" in the HTML.
std::string TitleOf(uint16_t id) { return id == 2220 ? "New" : std::string(); }

TEST(HelpMarkup, LinesOfAParagraphJoinAndBlankLinesSeparate)
{
    const auto blocks = help::ParseMarkup("First line\n  second line\n\n\nNext paragraph");
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].kind, Block::Paragraph);
    EXPECT_EQ(blocks[0].spans[0].text, "First line second line");
    EXPECT_EQ(blocks[0].line, 1);
    EXPECT_EQ(blocks[1].spans[0].text, "Next paragraph");
    EXPECT_EQ(blocks[1].line, 5);
}

TEST(HelpMarkup, ItemsAndHeadingsStartBlocksOfTheirOwn)
{
    const auto blocks = help::ParseMarkup("= Buttons\nText under it\n* one\n  goes on\n* two\n12. step\nstill step");
    // The heading ends with its line, while items take in the lines that follow until a new
    // marker. Blocks start here without blank lines between them, and the written number 12 is not
    // part of the step's text.
    ASSERT_EQ(blocks.size(), 5u);
    EXPECT_EQ(blocks[0].kind, Block::Heading);
    EXPECT_EQ(blocks[0].spans[0].text, "Buttons");
    EXPECT_EQ(blocks[1].kind, Block::Paragraph);
    EXPECT_EQ(blocks[2].kind, Block::Bullet);
    EXPECT_EQ(blocks[2].spans[0].text, "one goes on");
    EXPECT_EQ(blocks[3].kind, Block::Bullet);
    EXPECT_EQ(blocks[4].kind, Block::Step);
    EXPECT_EQ(blocks[4].spans[0].text, "step still step");
}

TEST(HelpMarkup, MarkersNeedTheirSpace)
{
    // Each piece begins like a bullet, a step or a heading but lacks the space after the marker.
    const auto blocks = help::ParseMarkup("*bold-less star\n\n3.5 is a number\n\n=sign");
    ASSERT_EQ(blocks.size(), 3u);
    for (const Block& block : blocks)
        EXPECT_EQ(block.kind, Block::Paragraph);
}

TEST(HelpMarkup, InlineLinksBoldAndEscapes)
{
    const auto blocks = help::ParseMarkup("Use [[2220]] or [[2230|Open it]], **bold**, \\*\\* and \\[[9]]");
    ASSERT_EQ(blocks.size(), 1u);
    const std::vector<Span>& s = blocks[0].spans;
    // The plain pieces between links and bold text are spans too: "Use ", " or " and ", " sit at
    // 0, 2 and 4.
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(s[0].text, "Use ");
    EXPECT_EQ(s[1].kind, Span::Link);
    EXPECT_EQ(s[1].target, 2220);
    // A link without a label stays empty in the parsed form; its title is looked up when output is
    // made.
    EXPECT_EQ(s[1].text, "");
    EXPECT_EQ(s[3].kind, Span::Link);
    EXPECT_EQ(s[3].target, 2230);
    EXPECT_EQ(s[3].text, "Open it");
    EXPECT_EQ(s[5].kind, Span::Bold);
    EXPECT_EQ(s[5].text, "bold");
    // Escaping the first bracket is enough, since the one left over cannot open a link.
    EXPECT_EQ(s[6].text, ", ** and [[9]]");
}

TEST(HelpMarkup, EscapedMarkerIsText)
{
    const auto blocks = help::ParseMarkup("\\* not a bullet\n\\: not a directive");
    // The escapes keep both lines from starting something new, so they join into one paragraph and
    // the backslashes disappear.
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].kind, Block::Paragraph);
    EXPECT_EQ(blocks[0].spans[0].text, "* not a bullet : not a directive");
}

struct FaultCase {
    const char* name;
    const char* body;
    int line;
    const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class HelpMarkupFault : public testing::TestWithParam<FaultCase> {};

TEST_P(HelpMarkupFault, IsReportedInStrictReadingAndShownAsTextOtherwise)
{
    std::vector<help::MarkupFault> faults;
    help::ParseMarkup(GetParam().body, &faults);
    // Exactly one, so a fault must not set off further reports from the text after it.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].line, GetParam().line);
    EXPECT_NE(faults[0].message.find(GetParam().message), std::string::npos) << faults[0].message;

    const std::string html = help::MarkupToHtml("T", GetParam().body, TitleOf);
    // The broken piece must not leave half a tag behind in the lenient reading.
    EXPECT_EQ(html.find("<a "), std::string::npos) << html;
    EXPECT_EQ(html.find("<b>"), std::string::npos) << html;
}

// 70000 cut to 16 bits would be 4464, a number that looks valid, so it has to be refused before it
// is narrowed. A label of just a space counts as empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpMarkupFault,
    testing::Values(FaultCase{"UnclosedLink", "ok\n\nsee [[2220 and more", 3, "link"},
                    FaultCase{"LinkToPanelZero", "see [[0]]", 1, "link"},
                    FaultCase{"LinkBeyondSixteenBits", "see [[70000]]", 1, "link"},
                    FaultCase{"LinkNotANumber", "see [[New]]", 1, "link"},
                    FaultCase{"LinkWithEmptyText", "see [[2220| ]]", 1, "link"},
                    FaultCase{"UnclosedBold", "a **b\nc", 1, "bold"},
                    FaultCase{"EmptyItem", "text\n\n* \n", 3, "needs text"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

TEST(HelpMarkup, HtmlEscapesTextAndTitle)
{
    const std::string html = help::MarkupToHtml("A<B", "1 < 2 & \"3\" > 0", TitleOf);
    EXPECT_NE(html.find("<h2>A&lt;B</h2>"), std::string::npos) << html;
    EXPECT_NE(html.find("<p>1 &lt; 2 &amp; &quot;3&quot; &gt; 0</p>"), std::string::npos) << html;
}

TEST(HelpMarkup, HtmlLinksNameTheirPanel)
{
    // Shows the order of choice for a label: the link's own text, then the panel's title, then its
    // number. Own text is escaped like other text, and an unknown panel still gets its link.
    const std::string html = help::MarkupToHtml("T", "[[2220]] [[2230|Open <it>]] [[9]]", TitleOf);
    EXPECT_NE(html.find("<a href=\"panel:2220\">New</a>"), std::string::npos) << html;
    EXPECT_NE(html.find("<a href=\"panel:2230\">Open &lt;it&gt;</a>"), std::string::npos) << html;
    EXPECT_NE(html.find("<a href=\"panel:9\">panel 9</a>"), std::string::npos) << html;
}

TEST(HelpMarkup, HtmlGroupsItemsIntoListsAndClosesThem)
{
    const std::string html = help::MarkupToHtml("T", "* a\n* b\n1. c\n\nend\n\n* d", TitleOf);
    // Compared as a whole to pin where lists close: when the kind of item changes, before a
    // paragraph, and at the end of the text.
    EXPECT_EQ(html,
              "<h2>T</h2>\n<ul>\n<li>a</li>\n<li>b</li>\n</ul>\n<ol>\n<li>c</li>\n</ol>\n<p>end</p>\n"
              "<ul>\n<li>d</li>\n</ul>\n");
}

TEST(HelpMarkup, PlainTextDropsMarkupAndKeepsLinkLabels)
{
    // Blocks end with one newline each, and the blank line between them is not carried over.
    EXPECT_EQ(help::MarkupToPlainText("**Save** with [[2220]]\n\n* [[2230|Open]]", TitleOf), "Save with New\nOpen\n");
}

}  // namespace
