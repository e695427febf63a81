/*
 * Decides which journal takes a drawing call and writes recorded entries out as JSON lines.
 * AttachJournal stores the pointer and name in the presentation space or, for handle 0, in one
 * fallback shared by the whole process; JournalOf reads them back for a given space. The journals
 * are borrowed, so each must be detached before it is destroyed.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/gpi/Gpi.h"
#include "platform/pmtest.h"

namespace {

struct DefaultJournal {
    pmtest::Journal* journal = nullptr;
    std::string name;
};

DefaultJournal& Fallback()
{
    static DefaultJournal fallback;
    return fallback;
}

void AppendString(std::string& out, const std::string& text)
{
    out += '"';
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

// JSON has no infinity or NaN, so both become 0. Whole values below 1e15 print without a fraction,
// others with six significant digits: 90 stays 90, 12.3456789 becomes 12.3457.
void AppendNumber(std::string& out, double value)
{
    char buffer[32];
    if (!std::isfinite(value))
        value = 0;
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    else
        std::snprintf(buffer, sizeof buffer, "%.6g", value);
    out += buffer;
}

// The comma comes first, so an object's first key must be written by hand, as ToJsonLines does
// with ps.
void AppendKey(std::string& out, const char* key)
{
    out += ",\"";
    out += key;
    out += "\":";
}

}  // namespace

pmtest::Journal* JournalOf(const PresentationSpace& ps, std::string& name)
{
    if (ps.journal) {
        name = ps.journalName;
        return ps.journal;
    }
    // A space whose own journal was detached with nullptr lands here again; the result is null
    // when no fallback is attached either.
    name = Fallback().name;
    return Fallback().journal;
}

namespace pmtest {

void AttachJournal(HPS hps, const char* psName, Journal* journal)
{
    const std::string name = psName ? psName : "";
    if (hps == 0) {
        Fallback().journal = journal;
        Fallback().name = name;
        return;
    }
    if (PresentationSpace* ps = SpaceFromHandle(hps)) {
        ps->journal = journal;
        ps->journalName = name;
    }
}

std::string Journal::ToJsonLines() const
{
    std::string out;
    for (const JournalEntry& entry : entries) {
        out += "{\"ps\":";
        AppendString(out, entry.ps);
        AppendKey(out, "op");
        AppendString(out, entry.op);
        AppendKey(out, "color");
        AppendString(out, entry.color);
        // x and y repeat the first point; without points they are left out, while points is still
        // written as [].
        if (!entry.points.empty()) {
            AppendKey(out, "x");
            AppendNumber(out, entry.points[0].x);
            AppendKey(out, "y");
            AppendNumber(out, entry.points[0].y);
        }
        AppendKey(out, "points");
        out += '[';
        for (size_t i = 0; i < entry.points.size(); ++i) {
            if (i)
                out += ',';
            out += '[';
            AppendNumber(out, entry.points[i].x);
            out += ',';
            AppendNumber(out, entry.points[i].y);
            out += ']';
        }
        out += ']';
        if (entry.op == "text") {
            AppendKey(out, "text");
            AppendString(out, entry.text);
            AppendKey(out, "font");
            AppendString(out, entry.font);
            AppendKey(out, "fontSize");
            AppendNumber(out, entry.fontSize);
            AppendKey(out, "angle");
            AppendNumber(out, entry.angle);
        } else {
            AppendKey(out, "lineType");
            AppendNumber(out, entry.lineType);
            AppendKey(out, "lineWidth");
            AppendNumber(out, entry.lineWidth);
        }
        // A filled circle has the op fill too, so its non-zero sweep is what brings its angles
        // out; a filled box leaves the sweep at 0.
        if (entry.op == "arc" || entry.sweepAngle != 0) {
            AppendKey(out, "startAngle");
            AppendNumber(out, entry.startAngle);
            AppendKey(out, "sweepAngle");
            AppendNumber(out, entry.sweepAngle);
        }
        out += "}\n";
    }
    return out;
}

}  // namespace pmtest
