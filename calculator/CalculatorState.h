#pragma once
// The calculator's three fractions, kept while its dialog is open, and
// whether the last operation's exact result was too large to hold.

#include "platform/pmtypes.h"
#include "questions/number/Fraction.h"

extern Fraction CalculatorA;
extern Fraction CalculatorB;
extern Fraction CalculatorResult;
// Set when the last operation's result did not fit a Fraction: the display
// then says so instead of showing CalculatorResult.
extern BOOL CalculatorTooLarge;
