/*
 * Compiles help source files into a library or a list of errors. Compiler::File reads one file
 * line by line and collects panels, required ids and errors; Finish then checks what needs every
 * panel known, such as links and repeated ids. A panel opened by a :panel line stays the last of
 * panels_ while its text gathers in body_, until EndPanel moves the text into it. Errors pile up
 * instead of ending the run, and a single one leaves the library unfilled. CompileSources makes
 * the calls in the needed order: each file, then Finish once.
 */
#include "platform/help/format/HelpSource.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string_view>

#include "platform/help/format/HelpMarkup.h"

namespace help {

namespace {

struct Where {
    std::string file;
    int line = 0;
};

struct PanelSource {
    Panel panel;
    Where where;
    std::vector<int> bodyLines;  // source line of each line of the body
    bool usingHelp = false;

    int SourceLine(int bodyLine) const
    {
        if (bodyLine >= 1 && static_cast<size_t>(bodyLine) <= bodyLines.size())
            return bodyLines[bodyLine - 1];
        return where.line;
    }
};

struct Require {
    uint16_t id;
    Where where;
};

class Compiler {
public:
    void File(const SourceFile& file);
    CompileResult Finish();

private:
    void Fail(const Where& where, const std::string& message)
    {
        errors_.push_back(where.file + ":" + std::to_string(where.line) + ": " + message);
    }
    void Directive(std::string_view line, const Where& where);
    void PanelDirective(std::string_view args, const Where& where);
    void EndPanel();

    std::vector<PanelSource> panels_;
    std::vector<Require> requires_;
    std::vector<std::string> errors_;
    bool inPanel_ = false;
    std::string body_;
};

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// At most five digits keep v within 99999, so it cannot overflow. Zero is refused, and leading
// zeros count towards the five. v may have changed even when the result is false.
bool ParseNumber(std::string_view s, uint32_t max, uint32_t& v)
{
    if (s.empty() || s.size() > 5)
        return false;
    v = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        v = v * 10 + static_cast<uint32_t>(c - '0');
    }
    return v >= 1 && v <= max;
}

void Compiler::File(const SourceFile& file)
{
    EndPanel();
    Where where{file.name, 0};
    if (!IsValidUtf8(file.text)) {
        Fail(where, "the file is not UTF-8 text");
        return;
    }
    size_t pos = 0;
    while (pos < file.text.size()) {
        size_t nl = file.text.find('\n', pos);
        if (nl == std::string::npos)
            nl = file.text.size();
        std::string_view line = std::string_view(file.text).substr(pos, nl - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        pos = nl + 1;
        ++where.line;
        // A comment line inside a panel is left out of the body altogether, so the lines around it
        // still join as one paragraph.
        if (!line.empty() && line[0] == '#')
            continue;
        // Only a colon in the first column makes a directive. A line written \: begins with the
        // backslash, falls through to the body and is resolved by ParseMarkup.
        if (!line.empty() && line[0] == ':') {
            Directive(line.substr(1), where);
            continue;
        }
        if (!inPanel_) {
            if (!TrimBlanks(line).empty())
                Fail(where, "text outside a panel (start one with :panel)");
            continue;
        }
        if (body_.empty() && TrimBlanks(line).empty())
            continue;
        body_ += line;
        body_ += '\n';
        // Each line added to body_ needs its entry here, or SourceLine would name the wrong line.
        panels_.back().bodyLines.push_back(where.line);
    }
    EndPanel();
}

void Compiler::Directive(std::string_view line, const Where& where)
{
    const size_t space = line.find_first_of(" \t");
    const std::string_view name = line.substr(0, space);
    const std::string_view args = space == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(space));
    if (name == "panel") {
        // The panel before ends even if this :panel line turns out faulty, so the text below
        // cannot slip into it.
        EndPanel();
        PanelDirective(args, where);
    } else if (name == "index") {
        if (!inPanel_)
            Fail(where, ":index outside a panel");
        else if (args.empty())
            Fail(where, ":index needs a keyword");
        else {
            std::vector<std::string>& keywords = panels_.back().panel.keywords;
            if (std::find(keywords.begin(), keywords.end(), args) == keywords.end())
                keywords.emplace_back(args);
        }
    } else if (name == "require") {
        size_t at = 0;
        bool any = false;
        while (at < args.size()) {
            // find_first_of gives npos at the last word and min turns it into the size. Two
            // separators in a row, as in "2100, 2101", yield an empty word, which is skipped.
            const size_t end = std::min(args.find_first_of(" \t,", at), args.size());
            const std::string_view word = args.substr(at, end - at);
            at = end + 1;
            if (word.empty())
                continue;
            uint32_t id = 0;
            if (ParseNumber(word, 0xFFFF, id))
                requires_.push_back({static_cast<uint16_t>(id), where});
            else
                Fail(where, "not a panel id: " + std::string(word));
            any = true;
        }
        if (!any)
            Fail(where, ":require needs panel ids");
    } else {
        Fail(where, "unknown directive :" + std::string(name) + " (write \\: for a colon at the start of a line)");
    }
}

// Reads key=value pairs and the bare word using. The panel is built aside and joins panels_ only
// when the whole line is good; any fault returns with inPanel_ still false.
void Compiler::PanelDirective(std::string_view args, const Where& where)
{
    PanelSource source;
    source.where = where;
    bool hasId = false, hasTitle = false;
    while (!(args = TrimBlanks(args)).empty()) {
        const size_t end = std::min(args.find_first_of(" \t="), args.size());
        const std::string_view key = args.substr(0, end);
        args.remove_prefix(end);
        if (key == "using") {
            source.usingHelp = true;
            continue;
        }
        if (args.empty() || args[0] != '=') {
            Fail(where, "unknown panel attribute " + std::string(key));
            return;
        }
        args.remove_prefix(1);
        std::string value;
        if (!args.empty() && args[0] == '"') {
            size_t i = 1;
            for (; i < args.size() && args[i] != '"'; ++i) {
                // A backslash takes the next character, so title="The \"New\" command" keeps its
                // inner quotes.
                if (args[i] == '\\' && i + 1 < args.size())
                    ++i;
                value.push_back(args[i]);
            }
            if (i >= args.size()) {
                Fail(where, "the value of " + std::string(key) + " lacks its closing quote");
                return;
            }
            args.remove_prefix(i + 1);
        } else {
            const size_t stop = std::min(args.find_first_of(" \t"), args.size());
            value.assign(args.substr(0, stop));
            args.remove_prefix(stop);
        }
        uint32_t number = 0;
        if (key == "id") {
            if (!ParseNumber(value, 0xFFFF, number)) {
                Fail(where, "the panel id must be 1 to 65535");
                return;
            }
            source.panel.id = static_cast<uint16_t>(number);
            hasId = true;
        } else if (key == "title") {
            source.panel.title = std::string(TrimBlanks(value));
            hasTitle = !source.panel.title.empty();
        } else if (key == "level") {
            if (!ParseNumber(value, MaxContentsLevel, number)) {
                Fail(where, "the level must be 1 to " + std::to_string(MaxContentsLevel));
                return;
            }
            source.panel.level = static_cast<uint16_t>(number);
        } else {
            Fail(where, "unknown panel attribute " + std::string(key));
            return;
        }
    }
    // A title of blanks alone counts as missing. The level may be left out.
    if (!hasId || !hasTitle) {
        Fail(where, ":panel needs id=<number> and title=\"...\"");
        return;
    }
    panels_.push_back(std::move(source));
    inPanel_ = true;
    body_.clear();
}

void Compiler::EndPanel()
{
    if (!inPanel_)
        return;
    inPanel_ = false;
    // Trailing blank lines go; bodyLines may keep entries for them, which no body line refers to.
    while (!body_.empty() && (body_.back() == '\n' || body_.back() == ' ' || body_.back() == '\t' || body_.back() == '\r'))
        body_.pop_back();
    PanelSource& source = panels_.back();
    source.panel.body = std::move(body_);
    body_.clear();
    if (source.panel.body.empty())
        Fail(source.where, "panel " + std::to_string(source.panel.id) + " has no text");
}

CompileResult Compiler::Finish()
{
    EndPanel();
    CompileResult result;
    // The pointers stay good because panels_ is not changed from here on.
    std::map<uint16_t, const PanelSource*> byId;
    const PanelSource* usingPanel = nullptr;
    uint16_t previousLevel = 0;
    for (const PanelSource& source : panels_) {
        // emplace keeps the first panel of an id, so the message can name where that one stands.
        const auto [it, fresh] = byId.emplace(source.panel.id, &source);
        if (!fresh)
            Fail(source.where, "panel " + std::to_string(source.panel.id) + " is already defined at " +
                                   it->second->where.file + ":" + std::to_string(it->second->where.line));
        // Levels may go one deeper at a time but back up by any amount: 1, 2, 1 passes, 1, 3 does
        // not. Starting from 0 makes the first panel's level 1 at most.
        if (source.panel.level > previousLevel + 1)
            Fail(source.where, "level " + std::to_string(source.panel.level) + " must follow a panel of level " +
                                   std::to_string(source.panel.level - 1) + " or deeper");
        previousLevel = source.panel.level;
        if (source.usingHelp) {
            if (usingPanel)
                Fail(source.where, "only one panel can be the using-help panel");
            usingPanel = &source;
        }
    }
    // Links are checked after the loop above has filled byId, so a panel may link to one defined
    // later or in another file.
    for (const PanelSource& source : panels_) {
        std::vector<MarkupFault> faults;
        const std::vector<Block> blocks = ParseMarkup(source.panel.body, &faults);
        for (const MarkupFault& fault : faults)
            Fail({source.where.file, source.SourceLine(fault.line)}, fault.message);
        for (const Block& block : blocks) {
            for (const Span& span : block.spans) {
                if (span.kind == Span::Link && byId.count(span.target) == 0)
                    Fail({source.where.file, source.SourceLine(block.line)},
                         "link to panel " + std::to_string(span.target) + ", which does not exist");
            }
        }
    }
    std::set<uint16_t> reported;
    for (const Require& require : requires_) {
        if (byId.count(require.id) == 0 && reported.insert(require.id).second)
            Fail(require.where, "panel " + std::to_string(require.id) + " is named by the program but missing");
    }
    if (panels_.empty() && errors_.empty())
        errors_.push_back("no panels in the help sources");
    result.errors = std::move(errors_);
    if (result.errors.empty()) {
        // 0 means no such panel, as ids start at 1.
        result.library.usingHelpPanel = usingPanel ? usingPanel->panel.id : 0;
        for (const PanelSource& source : panels_)
            result.library.panels.push_back(source.panel);
    }
    return result;
}

}  // namespace

CompileResult CompileSources(const std::vector<SourceFile>& files)
{
    Compiler compiler;
    // Files are read in the order given, and it matters: panels keep that order in the library and
    // the level check runs across file borders.
    for (const SourceFile& file : files)
        compiler.File(file);
    return compiler.Finish();
}

}  // namespace help
