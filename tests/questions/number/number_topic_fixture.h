#pragma once
// The number topics painted by the real program in a 1024x768 main window:
// a kept question is set in its state record and painted with NewQuestion
// at 0, and its texts are read back from the journal.

#include <string>
#include <vector>

#include "support/ProgramFixture.h"

class NumberTopicTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        SizeClient(1024, 768);
    }

    // The question already in the kind's state record, painted once.
    void PaintKept(SHORT kind, bool answer)
    {
        CurrentKind = kind;
        NewQuestion = 0;
        ShowAnswer = answer ? 1 : 0;
        Paint();
    }

    std::vector<std::string> TextsIn(const std::string& color) const { return TextsOf(Main("text", color)); }
    std::vector<std::string> TeacherTexts() const { return TextsOf(Teacher("text")); }

    // The line step and em width of the font a kind's drawer runs with.
    struct Metrics {
        LONG ch;
        LONG cw;
    };
    Metrics LargeMetrics() const
    {
        UseLargeFont(MainPS);
        const Metrics metrics = {CharHeight, CharWidth};
        UseDefaultFont(MainPS);
        return metrics;
    }
    Metrics DefaultMetrics() const
    {
        UseDefaultFont(MainPS);
        return {CharHeight, CharWidth};
    }
};

// The texts of a table row, named by their colour.
using Texts = std::vector<std::string>;

// Whether a drawn text starts at (x, y), saying where it started if not.
inline testing::AssertionResult StartsAt(const JournalEntry& entry, LONG x, LONG y)
{
    const POINTL at = entry.points.at(0);
    if (at.x == x && at.y == y)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << entry.text << "\" starts at (" << at.x << ", " << at.y
                                       << "), not (" << x << ", " << y << ")";
}
