#pragma once
// The integer questions painted by the real program, with the drawer's line
// step (CH) and digit width (CW) and the figure centre of the last paint.

#include <string>
#include <vector>

#include "support/ProgramFixture.h"

class IntegerTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Room for the widest and tallest workings, so that the drawer's own
        // layout is seen rather than the paint's fitting of it to the window.
        SizeClient(1600, 1200);
        // A resize of the start may still arrive after it; sizing again settles it.
        SizeClient(1600, 1200);
        const DrawerMetrics metrics = IntegerDrawerMetrics();
        ch = metrics.ch;
        cw = metrics.cw;
        ASSERT_GT(ch, 0);
        ASSERT_GT(cw, 0);
    }

    void AskInteger(SHORT kind, bool answer)
    {
        Ask(kind, answer);
        const POINTL centre = FigureCentre();
        cx = centre.x;
        cy = centre.y;
    }

    static std::string TeacherText(const pmtest::Journal& journal) { return exact::JoinedTeacherText(journal); }

    LONG ch = 0;
    LONG cw = 0;
    LONG cx = 0;
    LONG cy = 0;
};

// Where a text lies: its start and end on the baseline.
inline LONG StartX(const JournalEntry& e) { return e.points.at(0).x; }
inline LONG EndX(const JournalEntry& e) { return e.points.at(1).x; }
inline LONG BaseY(const JournalEntry& e) { return e.points.at(0).y; }
