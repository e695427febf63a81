#pragma once
// What the question drawers share.
//
// A drawer is one function per kind (or per topic where one function serves
// several kinds), declared in its topic header (questions/number/number.h,
// questions/geometry/geometry.h, questions/measurement/measurement.h).
//
// Drawer state: one record per drawer, named as the drawer's topic names it
// (`AnglesState`, `FractionQuestionState`), of a plain struct type whose name
// ends in Record. The record is defined at namespace scope in the drawer's
// file and declared extern in the topic header, so that a test can set an
// item directly and paint with `NewQuestion` at 0. Random values are drawn
// only while `NewQuestion` is set; every other paint redraws the same picture
// from the record. Constant tables (texts, units, puzzles) are constexpr data
// beside the drawer, in UTF-8, their texts marked with NLS_TEXT.
//
// Every text a drawer shows, draws, says or offers as a choice is looked up
// with WinNlsText in the drawer's context (its file's name: "Zingers",
// "Area"), where it stands or where its table is read. Numbers go in by the
// conversions of one whole sentence, so a language may reorder them.
//
// A helper used by two drawers belongs here rather than in either of them.

#include <cstddef>

#include "engine/engine.h"
#include "platform/platform.h"

// Where a drawer turns degrees into radians, pi is taken as this value.
constexpr double KitPi = 3.14159;

LONG TextLength(PCSZ text);
LONG Clamp(LONG value, LONG lo, LONG hi);

// Text whose start point is (x, y).
void DrawTextAt(HPS hps, LONG x, LONG y, PCSZ text);
// Text whose start point is (x, y) in a frame that may be turned: where the
// frame turns it past a quarter turn, so that it would read upside down or
// from the left, it is turned a further half turn about its own middle, and
// so reads from the bottom or the right of the figure in the same place.
void DrawUprightTextAt(HPS hps, LONG x, LONG y, PCSZ text);
// Text that starts where the previous text ended, on the baseline y.
void DrawTextAfter(HPS hps, LONG y, PCSZ text);
// Text that ends at x on the baseline y; returns the x where it starts.
LONG DrawTextEnding(HPS hps, LONG x, LONG y, PCSZ text);
LONG DrawNumberEnding(HPS hps, LONG x, LONG y, long long value);

// An operator half a character right of p and half a line up, between stacked
// fractions; p moves half a character past its end, back onto the baseline.
void DrawOperator(HPS hps, POINTL& p, LONG baseline, PCSZ text);

// The thick rule of column sums, division brackets and fraction bars: a path
// through the points stroked with geometric line width 4.
void StrokeRule(HPS hps, const POINTL* points, LONG count);
void StrokeRule(HPS hps, LONG x1, LONG x2, LONG y);

// A marked point: a filled circle of radius 2 in the current colour.
void DrawDot(HPS hps, POINTL at);
// The point a question names ("point", "center point"): a filled circle of
// radius 4 in the current colour, large enough for a child to see.
void DrawPointDot(HPS hps, POINTL at);

// Draws `figure` with lines twice the normal width: the line, arc or mark a
// question asks about, so that a child sees it against the rest.
template <typename Figure>
void DrawKeyStrokes(HPS hps, Figure figure)
{
    GpiSetLineWidth(hps, LINEWIDTH_THICK);
    figure();
    GpiSetLineWidth(hps, LINEWIDTH_NORMAL);
}

// The point at `degrees` on the circle of `radius` about `centre`, each
// coordinate truncated toward zero.
POINTL PointOnCircle(POINTL centre, LONG radius, double degrees);

// Draws `figure` in a frame turned by `angle` degrees about `about`, and
// turns it back afterwards, so nothing drawn later is rotated.
template <typename Figure>
void DrawInRotatedFrame(HPS hps, LONG angle, POINTL about, Figure figure)
{
    RotateAbout(hps, angle, about);
    figure();
    RotateAbout(hps, -angle, about);
}

// The rows of a naming question (what is this figure called?): the question
// in black at (100, 4 x CharHeight); with the answer shown, the answer in red
// at (x, 3 x CharHeight) and up to two explanation lines in blue below it
// (a null line is left out). The answer rows are table texts, looked up in
// the drawer's context.
void DrawNamingQuestion(HPS hps, PCSZ question);
void DrawNamingAnswer(HPS hps, PCSZ context, LONG x, PCSZ answer, PCSZ explanation1, PCSZ explanation2);

// The teacher's copy of the answer: one centred line where it fits the
// teacher window, word-wrapped from the top where it would be cut off.
void ShowTeacherAnswer(PCSZ text);

// The unit of an answer with its name and plural in the language in use,
// looked up in the drawer's context, so the child may type them.
AnswerUnit LookedUpUnit(PCSZ context, const AnswerUnit& unit);
// A choice answer of table texts, each looked up in the drawer's context,
// so the child presses and types what the question shows.
ExpectedAnswerRecord LookedUpChoiceAnswer(PCSZ context, const PCSZ* choices, int count, int correct);

// A naming question's choices are the teacher names of all the rows of its
// table, in the table's order, so that every figure of the kind is offered.
template <typename Row, int Count>
ExpectedAnswerRecord NamingAnswer(PCSZ context, const Row (&rows)[Count], LONG item)
{
    static_assert(Count <= AnswerMaxChoices);
    PCSZ names[Count];
    for (int i = 0; i < Count; i++)
        names[i] = rows[i].teacher;
    return LookedUpChoiceAnswer(context, names, Count, item);
}

// Optional: the question in words for screen readers, where the words of the
// drawn texts read badly (a figure, a layout the reading order garbles). The
// answer and the explanation are still read from the red and blue texts.
void SayQuestion(HPS hps, PCSZ words);
// The figure in words, read after the question in place of its labels, each
// call adding a part: what it shows and which number is which, never its
// name where the name is the answer.
void DescribeFigure(HPS hps, PCSZ words);
// The answer or the explanation in words where the red or blue texts read
// badly (a stacked formula, the working of a long division).
void SayAnswer(HPS hps, PCSZ words);
void SayExplanation(HPS hps, PCSZ words);
// A decimal number as the language in use writes it: `format` is one printf
// conversion of a double ("%.2f", "%g"), and its point becomes the
// language's decimal sign. Answers read by the checker keep the point.
void FormatDecimal(PSZ text, size_t size, PCSZ format, double value);
// The point of a number already written ("3.5") as the language writes it.
void UseLanguageDecimal(PSZ text);
// An ordinal number, "71st", as the language in use writes it.
void FormatOrdinal(PSZ text, size_t size, LONG number);
// An amount with its unit's sign as the language in use writes them:
// "55hm", as English pages have always shown it, or "55 hm".
void FormatMeasure(PSZ text, size_t size, PCSZ amount, PCSZ unit);
void FormatMeasure(PSZ text, size_t size, LONG amount, PCSZ unit);

// Appends printf-style words to a buffer, always terminated, cut at its size.
void AppendWords(PSZ buffer, size_t size, PCSZ format, ...) __attribute__((format(printf, 3, 4)));
