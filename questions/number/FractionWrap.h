#pragma once
// 32-bit integer steps of the fraction arithmetic that are defined for every
// operand: sums and products wrap modulo 2^32, and a quotient never traps.

#include <cstdint>

inline int32_t WrapAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline int32_t WrapSubtract(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

inline int32_t WrapMultiply(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Truncating division. The most negative value divided by -1 wraps to itself.
// A zero divisor, which only a wrapped product can bring, gives the quotient 0
// (and WrapRemainder the whole dividend), so that dividend = quotient *
// divisor + remainder holds in every case.
inline int32_t WrapQuotient(int32_t a, int32_t b)
{
    if (b == 0) {
        return 0;
    }
    if (b == -1) {
        return WrapSubtract(0, a);
    }
    return a / b;
}

// The remainder takes the sign of the dividend.
inline int32_t WrapRemainder(int32_t a, int32_t b)
{
    if (b == 0) {
        return a;
    }
    if (b == -1) {
        return 0;
    }
    return a % b;
}
