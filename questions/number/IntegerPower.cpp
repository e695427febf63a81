/*
 * Computes whole-number powers in two forms: a 32-bit value that wraps, and exact decimal text for
 * powers beyond any machine integer. The two share no state and agree while the power fits 32
 * bits. The text is built by long multiplication on an array of digits.
 */
#include "questions/number/IntegerPower.h"

#include <cstdint>
#include <cstdio>

LONG IntegerPower(LONG base, LONG exponent)
{
    if (exponent < 0)
        return 0;
    // Squaring gives the same 32-bit result as exponent multiplications,
    // without taking 2^31 steps for a large exponent.
    uint32_t power = 1;
    uint32_t square = static_cast<uint32_t>(base);
    // For 3 to the power 5 (binary 101) the squares are 3, 9 and 81; bits 0 and 2 select 3 x 81 =
    // 243.
    for (uint32_t rest = static_cast<uint32_t>(exponent); rest != 0; rest >>= 1) {
        if (rest & 1)
            power *= square;
        square *= square;
    }
    return static_cast<LONG>(power);
}

bool PowerText(LONG base, LONG exponent, CHAR* text, size_t size)
{
    if (size == 0)
        return false;
    text[0] = '\0';
    // Bases 0 and 1, and -1 below, never gain digits, so the digit limit could not stop the loop
    // early for a huge exponent.
    if (exponent < 0 || base == 0 || base == 1) {
        const int value = exponent < 0 ? 0 : exponent == 0 ? 1 : base;
        return std::snprintf(text, size, "%d", value) < static_cast<int>(size);
    }

    // Decimal digits, least significant first, multiplied by |base| one
    // exponent at a time; every product fits 64 bits (digit x 2^31 + carry).
    const uint64_t magnitude = base < 0 ? 0 - static_cast<uint64_t>(base) : static_cast<uint64_t>(base);
    const bool negative = base < 0 && (exponent % 2) == 1;
    if (magnitude == 1)
        return std::snprintf(text, size, "%d", negative ? -1 : 1) < static_cast<int>(size);
    constexpr size_t MaxDigits = 128;
    unsigned char digits[MaxDigits] = {1};
    size_t count = 1;
    // For 12 squared the digits go from 1 to 2, 1 and then to 4, 4, 1, read backwards as 144.
    for (LONG i = 0; i < exponent; i++) {
        uint64_t carry = 0;
        for (size_t d = 0; d < count; d++) {
            const uint64_t product = digits[d] * magnitude + carry;
            digits[d] = static_cast<unsigned char>(product % 10);
            carry = product / 10;
        }
        while (carry != 0) {
            if (count == MaxDigits)
                return false;
            digits[count++] = static_cast<unsigned char>(carry % 10);
            carry /= 10;
        }
    }

    // Counts the sign and the terminator: -8 needs 3 bytes. Checking before writing leaves the
    // text empty on failure.
    const size_t needed = count + (negative ? 1 : 0) + 1;
    if (needed > size)
        return false;
    size_t at = 0;
    if (negative)
        text[at++] = '-';
    for (size_t d = count; d > 0; d--)
        text[at++] = static_cast<CHAR>('0' + digits[d - 1]);
    text[at] = '\0';
    return true;
}
