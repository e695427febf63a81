#pragma once
// What a window's paint says to a screen reader: the texts drawn on its
// surface, with the rules and brackets that make stacked fractions and long
// divisions of them, read as sentences of words in reading order (top to
// bottom, then left to right). Red texts are the answer, blue texts the
// explanation, everything else the question.

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/pmtypes.h"

// Coordinates are kept in 64 bits so that distances between any two device
// points (which reach the ends of the 32-bit range) are exact.
struct DrawnText {
    QString text;
    int64_t x = 0, xEnd = 0, y = 0;  // device pixels: the baseline from start to end
    int64_t ascender = 0, descender = 0;
    LONG color = 0;
};

// A horizontal line, as drawn under a column or between the terms of a fraction.
struct DrawnRule {
    int64_t x1 = 0, x2 = 0, y = 0;
};

// The bracket of a long division: up from (x, yBottom), then right along yTop to xEnd.
struct DrawnBracket {
    int64_t x = 0, yBottom = 0, yTop = 0, xEnd = 0;
};

struct DrawnTexts {
    std::vector<DrawnText> texts;
    std::vector<DrawnRule> rules;
    std::vector<DrawnBracket> brackets;
    QString questionWords;     // a drawer's own wording of the question, in place of the black texts
    QString figureWords;       // what the drawn figure shows, read after the question
    QString answerWords;       // a drawer's own wording of the answer, in place of the red texts
    QString explanationWords;  // a drawer's own wording of the explanation, in place of the blue texts
    QString announced;      // the reading last announced
    bool changed = false;   // drawn on since the last announcement

    void Clear();
    void NoteShape(const std::vector<POINTL>& points);
};

QString ReadDrawnTexts(const DrawnTexts& drawn);
// The question's sentence alone, without the answer and the explanation.
QString ReadDrawnQuestion(const DrawnTexts& drawn);

// Symbols as words: "=" equals, "÷" divided by, "√" the square root of, ...
QString SymbolsAsWords(const QString& text);
