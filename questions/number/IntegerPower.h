#pragma once
// Whole-number powers for the integer questions.

#include <cstddef>

#include "platform/pmtypes.h"

// 0 for a negative exponent, 1 for exponent 0, otherwise base multiplied by
// itself exponent times in 32 bits: the result wraps when the power does not
// fit. The questions show PowerText instead.
LONG IntegerPower(LONG base, LONG exponent);

// The exact decimal text of base to the power exponent (exponent >= 0, the
// same 0 for a negative one). False, with an empty text, when the power has
// more digits than the buffer holds.
bool PowerText(LONG base, LONG exponent, CHAR* text, size_t size);
