#pragma once
// The geometry questions painted by the real program with a state record set
// by hand, and the journal lookups their tests share.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "questions/geometry/geometry.h"
#include "support/ProgramFixture.h"

class GeometryTest : public ProgramTest {
protected:
    // The first paint after a resize lays out with the resize's line step and
    // later ones with the font's. Whether the set-up's pump already ran that
    // paint depends on the machine's load, so one is run here: every paint of
    // a test then puts the figure at the same centre.
    void SetUp() override
    {
        ProgramTest::SetUp();
        CurrentKind = 0;
        Paint();
    }

    // Paints `kind` from the record as it stands, without a new question.
    void PaintKept(SHORT kind, bool answer)
    {
        CurrentKind = kind;
        NewQuestion = 0;
        ShowAnswer = answer ? 1 : 0;
        Paint();
        o = FigureCentre();
    }

    std::vector<std::string> MainTexts(const std::string& color) const { return TextsOf(Main("text", color)); }
    // The teacher window's lines joined by spaces: a word too wide for the
    // window is wrapped onto several lines.
    std::string TeacherText() const
    {
        std::string joined;
        for (const JournalEntry& line : Teacher("text")) {
            if (!joined.empty())
                joined += ' ';
            joined += line.text;
        }
        return joined;
    }

    // Lines actually seen: the invisible ones that find the end of a ray are
    // left out.
    std::vector<JournalEntry> SeenLines(const std::string& color) const
    {
        std::vector<JournalEntry> seen;
        for (const JournalEntry& line : Main("line", color)) {
            if (line.lineType != LINETYPE_INVISIBLE && !(line.points[0].x == line.points[1].x &&
                                                        line.points[0].y == line.points[1].y))
                seen.push_back(line);
        }
        return seen;
    }

    POINTL o = {};
};

inline double Distance(POINTL a, POINTL b)
{
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

inline bool SamePoint(POINTL a, POINTL b)
{
    return a.x == b.x && a.y == b.y;
}

inline bool HasLine(const std::vector<JournalEntry>& lines, POINTL from, POINTL to)
{
    for (const JournalEntry& line : lines) {
        if ((SamePoint(line.points[0], from) && SamePoint(line.points[1], to)) ||
            (SamePoint(line.points[0], to) && SamePoint(line.points[1], from)))
            return true;
    }
    return false;
}

// Everything a paint drew in the main window, as one comparable text per call.
inline std::vector<std::string> Drawing(const pmtest::Journal& journal, bool withAnswerTexts = true)
{
    std::vector<std::string> calls;
    for (const JournalEntry& e : journal.entries) {
        if (e.ps != "main" || e.op == "fillrect")
            continue;
        if (!withAnswerTexts && e.op == "text" && (e.color == "CLR_RED" || e.color == "CLR_BLUE"))
            continue;
        std::ostringstream call;
        call << e.op << ' ' << e.color << ' ' << e.lineType << ' ' << e.text;
        for (const POINTL& p : e.points)
            call << " (" << p.x << ',' << p.y << ')';
        // Angles to a thousandth of a degree: a turned frame turned back
        // leaves a residue far below that.
        call << ' ' << std::lround(e.angle * 1000) << ' ' << std::lround(e.startAngle * 1000) << ' '
             << std::lround(e.sweepAngle * 1000);
        calls.push_back(call.str());
    }
    return calls;
}

// A choice of a naming or formula question as a child would type it.
inline std::string TypedChoice(const ExpectedAnswerRecord& expected, int choice)
{
    ExpectedAnswerRecord chosen = expected;
    chosen.Correct = static_cast<int8_t>(choice);
    char text[128];
    FormatExpectedAnswer(chosen, text, sizeof(text));
    return text;
}
