// xorshift32: the smallest seedable generator of the family.
#pragma once

#include "common/hash/RandomNumberGenerator.h"

/// Marsaglia's xorshift32 (shifts 13, 17, 5). A seed of 0 yields 0 forever.
class XorShift final : public RandomNumberGenerator {
public:
    /// Starts from `seed` as the state.
    explicit XorShift(uint32_t seed) : state(seed) {}

    /// Advances the state and returns it.
    uint32_t Next() override {
        uint32_t x = state;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        state = x;
        return x;
    }

    /// Current state (the last value returned, or the seed).
    uint32_t state;
};
