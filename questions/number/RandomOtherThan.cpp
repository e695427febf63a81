/*
 * Tries chance first, then scans upward from lo, so a free number in the range is found even after
 * unlucky draws.
 */
#include "questions/number/RandomOtherThan.h"

#include <cstdint>

#include "engine/engine.h"

namespace {

bool IsTaken(int64_t value, const LONG* taken, LONG count)
{
    for (LONG i = 0; i < count; ++i) {
        if (taken[i] == value)
            return true;
    }
    return false;
}

}  // namespace

LONG RandomOtherThan(LONG lo, LONG hi, const LONG* taken, LONG count)
{
    LONG value = RandomInRange(lo, hi);
    // With one value or none to choose from, the first draw stands, even if taken.
    if (hi <= lo)
        return value;
    // Starts at 1 to count the draw above.
    for (LONG draws = 1; draws < NumberMaxDraws && IsTaken(value, taken, count); ++draws)
        value = RandomInRange(lo, hi);
    if (!IsTaken(value, taken, count))
        return value;
    // Among count + 1 values at least one is free, if the range holds them.
    for (int64_t v = lo; v <= hi && v <= int64_t{lo} + count; ++v) {
        if (!IsTaken(v, taken, count))
            return static_cast<LONG>(v);
    }
    return value;
}
