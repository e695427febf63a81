#pragma once
// Lookups in the journal of a figure question: the lines in a colour, the
// point a quarter or half turn about the figure centre puts a point at.

#include <string>
#include <vector>

#include "measurement_fixture.h"

struct Segment {
    POINTL from;
    POINTL to;
};

inline bool operator==(const POINTL& a, const POINTL& b)
{
    return a.x == b.x && a.y == b.y;
}

inline bool operator==(const Segment& a, const Segment& b)
{
    return a.from == b.from && a.to == b.to;
}

inline std::ostream& operator<<(std::ostream& os, const POINTL& p)
{
    return os << "(" << p.x << ", " << p.y << ")";
}

inline std::ostream& operator<<(std::ostream& os, const Segment& s)
{
    return os << s.from << "-" << s.to;
}

inline std::vector<Segment> Lines(const pmtest::Journal& journal, const std::string& color)
{
    std::vector<Segment> lines;
    for (const JournalEntry& e : Select(journal, "main", "line", color))
        lines.push_back({e.points.at(0), e.points.at(1)});
    return lines;
}

// Where a turn counter-clockwise about c puts p: 90 or 180 degrees.
inline POINTL Turned(POINTL p, POINTL c, int degrees)
{
    if (degrees == 90)
        return {c.x - (p.y - c.y), c.y + (p.x - c.x)};
    if (degrees == 180)
        return {2 * c.x - p.x, 2 * c.y - p.y};
    return p;
}

inline Segment Turned(Segment s, POINTL c, int degrees)
{
    return {Turned(s.from, c, degrees), Turned(s.to, c, degrees)};
}

// How far the default font's text box rises above its baseline.
inline LONG DefaultAscent()
{
    UseDefaultFont(MainPS);
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(MainPS, 1, "0", TXTBOX_COUNT, box);
    return box[TXTBOX_TOPLEFT].y;
}
