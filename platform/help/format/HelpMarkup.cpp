/*
 * Turns help markup into blocks of spans, and those into HTML or plain text. ParseMarkup works in
 * two passes: it first sorts the trimmed lines into blocks and joins continuation lines, then
 * ParseSpans reads links, bold text and escapes from each joined text. Both writers start from
 * that parse without a fault list, so malformed markup comes out as literal text instead of
 * stopping them. No state is kept between calls.
 */
#include "platform/help/format/HelpMarkup.h"

#include <cctype>

namespace help {

namespace {

std::string_view Trim(std::string_view s)
{
    size_t b = 0;
    while (b < s.size() && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r'))
        ++b;
    size_t e = s.size();
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
        --e;
    return s.substr(b, e - b);
}

// The marker of a line that begins a block, and the text after it. A marker
// alone on its line still begins a block, an empty one.
Block::Kind Classify(std::string_view line, std::string_view& rest, bool& starts)
{
    starts = true;
    // A marker counts only when the line ends after it or a space follows: "1.5 litres" stays a
    // paragraph, and so does "**Note** this", whose first star is followed by another.
    auto marker = [&](size_t length) {
        if (line.size() == length) {
            rest = {};
            return true;
        }
        if (line.size() > length && line[length] == ' ') {
            rest = Trim(line.substr(length + 1));
            return true;
        }
        return false;
    };
    // The caller must pass a trimmed, non-empty line, or line[0] would not exist.
    if (line[0] == '*' && marker(1))
        return Block::Bullet;
    if (line[0] == '=' && marker(1))
        return Block::Heading;
    size_t digits = 0;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits])))
        ++digits;
    // For "12. Open" digits is 2, the marker is 3 long and rest becomes "Open"; the number itself
    // is dropped.
    if (digits > 0 && digits < line.size() && line[digits] == '.' && marker(digits + 1))
        return Block::Step;
    starts = false;
    rest = line;
    return Block::Paragraph;
}

void AddText(std::vector<Span>& spans, std::string_view text)
{
    // Without this a block that begins with a link would get an empty text span before it.
    if (text.empty())
        return;
    if (!spans.empty() && spans.back().kind == Span::Text)
        spans.back().text += text;
    else
        spans.push_back({Span::Text, std::string(text), 0});
}

// Reads text up to `end` (not escaped), resolving backslashes. npos: no end.
size_t ReadUntil(std::string_view s, size_t from, std::string_view end, std::string& out)
{
    for (size_t i = from; i < s.size(); ++i) {
        // The escape is tested before the end marker, so an escaped star cannot be the first half
        // of a closing **. A backslash as the last character is kept as text.
        if (s[i] == '\\' && i + 1 < s.size()) {
            out.push_back(s[++i]);
        } else if (s.substr(i, end.size()) == end) {
            return i;
        } else {
            out.push_back(s[i]);
        }
    }
    return std::string_view::npos;
}

bool ParseLinkTarget(std::string_view digits, uint16_t& target)
{
    // Five digits make at most 99999, so v cannot overflow; the check against 0xFFFF below then
    // refuses 65536 and up.
    if (digits.empty() || digits.size() > 5)
        return false;
    uint32_t v = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        v = v * 10 + static_cast<uint32_t>(c - '0');
    }
    if (v == 0 || v > 0xFFFF)
        return false;
    target = static_cast<uint16_t>(v);
    return true;
}

std::vector<Span> ParseSpans(std::string_view s, int line, std::vector<MarkupFault>* faults)
{
    std::vector<Span> spans;
    std::string text;
    size_t i = 0;
    auto flush = [&] {
        AddText(spans, text);
        text.clear();
    };
    while (i < s.size()) {
        // Escapes come before the markers, so \[[2220]] gives the text [[2220]] and no fault.
        if (s[i] == '\\' && i + 1 < s.size()) {
            text.push_back(s[i + 1]);
            i += 2;
            continue;
        }
        if (s.compare(i, 2, "[[") == 0) {
            const size_t close = s.find("]]", i + 2);
            std::string_view inside =
                close == std::string_view::npos ? std::string_view() : s.substr(i + 2, close - i - 2);
            const size_t bar = inside.find('|');
            uint16_t target = 0;
            // With no bar, substr(0, npos) gives the whole inside. A bar demands a label, so
            // [[2220|]] is refused, while [[2220]] gets an empty label for LinkLabel to fill
            // later.
            if (close != std::string_view::npos && ParseLinkTarget(Trim(inside.substr(0, bar)), target) &&
                (bar == std::string_view::npos || !Trim(inside.substr(bar + 1)).empty())) {
                flush();
                std::string label = bar == std::string_view::npos ? std::string() : std::string(Trim(inside.substr(bar + 1)));
                spans.push_back({Span::Link, std::move(label), target});
                i = close + 2;
                continue;
            }
            if (faults)
                faults->push_back({line, "a link must read [[panel]] or [[panel|text]]"});
            text += "[[";
            i += 2;
            continue;
        }
        if (s.compare(i, 2, "**") == 0) {
            std::string bold;
            // The inside of bold text is taken as plain characters: only backslashes are resolved,
            // and a [[ in it makes no link.
            const size_t close = ReadUntil(s, i + 2, "**", bold);
            if (close != std::string_view::npos && !bold.empty()) {
                flush();
                spans.push_back({Span::Bold, std::move(bold), 0});
                i = close + 2;
                continue;
            }
            if (faults)
                faults->push_back({line, "bold text must be closed with ** within its block"});
            text += "**";
            i += 2;
            continue;
        }
        text.push_back(s[i]);
        ++i;
    }
    flush();
    return spans;
}

// The span's own text wins, then the title, then a made-up label such as "panel 2220". An empty
// titleOf is allowed; calling it untested would throw.
std::string LinkLabel(const Span& span, const TitleOf& titleOf)
{
    if (!span.text.empty())
        return span.text;
    std::string title = titleOf ? titleOf(span.target) : std::string();
    return title.empty() ? "panel " + std::to_string(span.target) : title;
}

}  // namespace

std::vector<Block> ParseMarkup(std::string_view body, std::vector<MarkupFault>* faults)
{
    struct Raw {
        Block::Kind kind;
        std::string text;
        int line;
    };
    std::vector<Raw> raws;
    // True while a plain line continues the last block. A blank line or a heading ends that, so
    // the line after a heading begins a paragraph.
    bool open = false;
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= body.size()) {
        size_t nl = body.find('\n', pos);
        if (nl == std::string_view::npos)
            nl = body.size();
        const std::string_view line = Trim(body.substr(pos, nl - pos));
        pos = nl + 1;
        ++lineNo;
        if (line.empty()) {
            open = false;
            continue;
        }
        std::string_view rest;
        bool starts = false;
        const Block::Kind kind = Classify(line, rest, starts);
        if (starts || !open) {
            raws.push_back({kind, std::string(rest), lineNo});
            open = kind != Block::Heading;
        } else {
            raws.back().text += ' ';
            raws.back().text += rest;
        }
        if (rest.empty() && faults)
            faults->push_back({lineNo, "an item or heading needs text"});
    }
    std::vector<Block> blocks;
    blocks.reserve(raws.size());
    // Spans are read only after the lines are joined, so bold text may run over a line break;
    // faults inside spans carry the block's first line.
    for (const Raw& raw : raws)
        blocks.push_back({raw.kind, ParseSpans(raw.text, raw.line, faults), raw.line});
    return blocks;
}

std::string EscapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

std::string MarkupToHtml(std::string_view title, std::string_view body, const TitleOf& titleOf)
{
    std::string html = "<h2>" + EscapeHtml(title) + "</h2>\n";
    // The kind of list now open; Paragraph stands for none.
    Block::Kind list = Block::Paragraph;
    auto closeList = [&] {
        if (list == Block::Bullet)
            html += "</ul>\n";
        else if (list == Block::Step)
            html += "</ol>\n";
        list = Block::Paragraph;
    };
    for (const Block& block : ParseMarkup(body)) {
        const bool item = block.kind == Block::Bullet || block.kind == Block::Step;
        // Neighbouring items of one kind share a list, even with blank lines between them. A
        // bullet followed by a step closes the bullet list and opens a numbered one.
        if (!item || block.kind != list)
            closeList();
        if (item && list == Block::Paragraph) {
            html += block.kind == Block::Bullet ? "<ul>\n" : "<ol>\n";
            list = block.kind;
        }
        std::string inner;
        for (const Span& span : block.spans) {
            switch (span.kind) {
            case Span::Text: inner += EscapeHtml(span.text); break;
            case Span::Bold: inner += "<b>" + EscapeHtml(span.text) + "</b>"; break;
            case Span::Link:
                inner += "<a href=\"panel:" + std::to_string(span.target) + "\">" +
                         EscapeHtml(LinkLabel(span, titleOf)) + "</a>";
                break;
            }
        }
        switch (block.kind) {
        case Block::Paragraph: html += "<p>" + inner + "</p>\n"; break;
        case Block::Heading: html += "<h3>" + inner + "</h3>\n"; break;
        case Block::Bullet:
        case Block::Step: html += "<li>" + inner + "</li>\n"; break;
        }
    }
    closeList();
    return html;
}

std::string MarkupToPlainText(std::string_view body, const TitleOf& titleOf)
{
    std::string text;
    for (const Block& block : ParseMarkup(body)) {
        for (const Span& span : block.spans)
            text += span.kind == Span::Link ? LinkLabel(span, titleOf) : span.text;
        // The line break keeps the last word of one block apart from the first of the next.
        text += '\n';
    }
    return text;
}

}  // namespace help
