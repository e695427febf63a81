#pragma once
// The calculator's three fractions, kept while its dialog is open, and what
// the display shows beside or instead of CalculatorResult.

#include "platform/pmtypes.h"
#include "questions/number/Fraction.h"

extern Fraction CalculatorA;
extern Fraction CalculatorB;
extern Fraction CalculatorResult;

enum CalculatorNoteKind : LONG {
    NoNote = 0,
    // The last result did not fit a Fraction; the display says so alone.
    NoteTooLarge,
    // The last operation divided by zero; it changed nothing.
    NoteDivideByZero,
    // The result is shown, but A's spin buttons could not hold it exactly,
    // so A keeps the value it had.
    NoteNotInA,
};
extern CalculatorNoteKind CalculatorNote;
