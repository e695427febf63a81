#pragma once
// Mixed numbers and their exact arithmetic.

#include <cstdint>

struct Fraction {
    int32_t whole;
    int32_t numerator;
    int32_t denominator;
};
