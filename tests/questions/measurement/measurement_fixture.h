#pragma once
// The measurement questions painted by the real program from a state set by
// the test: the kind made current, no new question, the answer shown or not.

#include <string>
#include <vector>

#include "support/ProgramFixture.h"
#include "questions/measurement/measurement.h"

class MeasurementTest : public ProgramTest {
protected:
    // One paint of `kind` from its kept state.
    void Show(SHORT kind, bool answer)
    {
        CurrentKind = kind;
        NewQuestion = 0;
        ShowAnswer = answer ? 1 : 0;
        Paint();
        const POINTL centre = FigureCentre();
        cx = centre.x;
        cy = centre.y;
    }

    // The layout values of the font the kind is drawn in.
    void TakeDefaultFont()
    {
        UseDefaultFont(MainPS);
        ch = CharHeight;
        cw = CharWidth;
    }
    void TakeLargeFont()
    {
        UseLargeFont(MainPS);
        ch = CharHeight;
        cw = CharWidth;
        UseDefaultFont(MainPS);
    }

    std::vector<std::string> Texts(const std::string& color) const { return TextsOf(Main("text", color)); }

    std::string TeacherText() const
    {
        const std::vector<JournalEntry> texts = Teacher("text");
        if (texts.size() == 1)
            return texts[0].text;
        std::string count = std::to_string(texts.size());
        count += " teacher texts";
        return count;
    }

    // The first main text that reads `text`, or null.
    const JournalEntry* FindText(const std::string& text) const
    {
        for (const JournalEntry& entry : journal.entries)
            if (entry.ps == "main" && entry.op == "text" && entry.text == text)
                return &entry;
        return nullptr;
    }

    LONG ch = 0;
    LONG cw = 0;
    LONG cx = 0;
    LONG cy = 0;
};

inline LONG StartX(const JournalEntry& e) { return e.points.at(0).x; }
inline LONG EndX(const JournalEntry& e) { return e.points.at(1).x; }
inline LONG BaseY(const JournalEntry& e) { return e.points.at(0).y; }
