#pragma once
// The text of a help panel, as written in the help sources and kept in the
// library:
//
//   - Blocks are separated by blank lines; the lines of a paragraph join with
//     a space.
//   - "* " at the start of a line begins a bullet item, "1. " (any number) a
//     numbered step, "= " a heading of one line. An item goes on over the
//     following lines up to a blank line or the next item.
//   - Inline: [[2220]] links to panel 2220 under that panel's title,
//     [[2220|the New command]] under the text given; **word** is bold.
//   - A backslash takes the next character literally (\* \[ \\ \: \#).
//
// The compiler reads it strictly and reports every fault; the viewer reads
// whatever a library holds and shows a stray marker as plain text.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace help {

struct Span {
    enum Kind { Text, Bold, Link } kind = Text;
    std::string text;     // empty for a link that shows its target's title
    uint16_t target = 0;  // for a link
};

struct Block {
    enum Kind { Paragraph, Heading, Bullet, Step } kind = Paragraph;
    std::vector<Span> spans;
    int line = 0;  // first line of the block, counted from 1
};

struct MarkupFault {
    int line = 0;
    std::string message;
};

// Strict when `faults` is given: every fault is added there.
std::vector<Block> ParseMarkup(std::string_view body, std::vector<MarkupFault>* faults = nullptr);

// Title of a panel for links without text of their own; empty if unknown.
using TitleOf = std::function<std::string(uint16_t id)>;

// HTML for a text browser: links as href="panel:<id>".
std::string MarkupToHtml(std::string_view title, std::string_view body, const TitleOf& titleOf);

// The words of the text without markup, for searching.
std::string MarkupToPlainText(std::string_view body, const TitleOf& titleOf);

std::string EscapeHtml(std::string_view text);

}  // namespace help
