/*
 * Defines the calculator's shared state; the fractions start as 0/1, never with a zero
 * denominator.
 */
#include "calculator/CalculatorState.h"

Fraction CalculatorA = {0, 0, 1};
Fraction CalculatorB = {0, 0, 1};
Fraction CalculatorResult = {0, 0, 1};
CalculatorNoteKind CalculatorNote = NoNote;
