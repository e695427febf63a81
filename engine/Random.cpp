#include <cstdint>

#include "engine/engine.h"

// A 64-bit linear congruential generator whose top 15 bits are the draw: the
// high bits of such a generator are the well-mixed ones, and 15 bits are what
// RandomInRange expects (0 ... 32767), whatever the C library's rand gives.
static uint64_t RandomState = 1;

static constexpr uint64_t Multiplier = 6364136223846793005ULL;
static constexpr uint64_t Increment = 1442695040888963407ULL;

int QuizzleRand()
{
    RandomState = RandomState * Multiplier + Increment;
    return static_cast<int>(RandomState >> 49);
}

void QuizzleSeed(uint32_t seed)
{
    RandomState = seed;
}

LONG RandomInRange(LONG lo, LONG hi)
{
    if (hi <= lo)
        return lo;
    const int64_t r = QuizzleRand();
    const int64_t span = static_cast<int64_t>(hi) - lo + 1;
    return static_cast<LONG>(lo + r * span / 32768);
}

uint64_t QuizzleStreamState()
{
    return RandomState;
}

void QuizzleRestoreStream(uint64_t state)
{
    RandomState = state;
}
