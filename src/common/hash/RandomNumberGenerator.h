// Base of the seedable generators: 32 random bits per step plus the float and range conversions.
#pragma once

#include <cstdint>

/// A source of unsigned 32-bit random values.
class RandomNumberGenerator {
public:
    virtual ~RandomNumberGenerator() = default;

    /// Next 32 random bits.
    virtual uint32_t Next() = 0;
    /// Next() scaled by 2^-32: a number in [0, 1] (1 only through float rounding).
    float Value();
    /// min + Next() modulo (max - min) in 64-bit arithmetic; min when max equals min.
    int32_t Range(int32_t min, int32_t max);
    /// (max - min) · Next() · 2^-32 + min.
    float Range(float min, float max);
};
