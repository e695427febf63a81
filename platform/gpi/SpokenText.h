#pragma once
// What a window's paint says to a screen reader: the texts drawn on its
// surface, with the rules and brackets that make stacked fractions and long
// divisions of them, read as sentences of words in reading order (top to
// bottom, then left to right). Red texts are the answer, blue texts the
// explanation, everything else the question.

#include <QString>
#include <vector>

#include "platform/pmtypes.h"

struct DrawnText {
    QString text;
    LONG x = 0, xEnd = 0, y = 0;  // device pixels: the baseline from start to end
    LONG ascender = 0, descender = 0;
    LONG color = 0;
};

// A horizontal line, as drawn under a column or between the terms of a fraction.
struct DrawnRule {
    LONG x1 = 0, x2 = 0, y = 0;
};

// The bracket of a long division: up from (x, yBottom), then right along yTop to xEnd.
struct DrawnBracket {
    LONG x = 0, yBottom = 0, yTop = 0, xEnd = 0;
};

struct DrawnTexts {
    std::vector<DrawnText> texts;
    std::vector<DrawnRule> rules;
    std::vector<DrawnBracket> brackets;
    QString questionWords;  // a drawer's own wording of the question, in place of the black texts
    QString announced;      // the reading last announced
    bool changed = false;   // drawn on since the last announcement

    void Clear();
    void NoteShape(const std::vector<POINTL>& points);
};

QString ReadDrawnTexts(const DrawnTexts& drawn);

// Symbols as words: "=" equals, "÷" divided by, "√" the square root of, ...
QString SymbolsAsWords(const QString& text);
