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

// The seed is mixed before it becomes the state (the finalizer of
// SplitMix64), so that neighbouring seeds, 7 and 8, start streams that have
// nothing in common; as a bare state they would differ by the multiplier in
// every draw.
void QuizzleSeed(uint32_t seed)
{
    uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    RandomState = z ^ (z >> 31);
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
