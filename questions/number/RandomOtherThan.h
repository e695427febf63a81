#pragma once
// A random number that differs from some already drawn, for the questions
// that must not repeat a number or a person.

#include "platform/pmtypes.h"

// Retry loops give up after this many draws.
constexpr LONG NumberMaxDraws = 1000;

// RandomInRange(lo, hi), drawn again while it is one of the `count` values of
// `taken`. After NumberMaxDraws draws the smallest value of the range not
// taken is used instead; a range with no such value (hi <= lo, or every
// value taken) gives the last draw, so the loop ends for any bounds.
LONG RandomOtherThan(LONG lo, LONG hi, const LONG* taken, LONG count);
