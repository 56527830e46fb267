/*
 * Implements the PCG32 generator, whose 64-bit state advances once per draw, and the ranges built
 * on it; the shared source starts from a fixed seed.
 */
#include "engine/core/Random.h"

namespace Engine {

void Rng::Seed(uint64_t seed) {
    _state = 0;
    // The increment must be odd for the sequence to reach its full period.
    _inc = (seed << 1u) | 1u;
    Next();
    _state += seed;
    Next();
}

uint32_t Rng::Next() {
    uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _inc;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Rng::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Scales the draw: span 10 and a draw of 0x80000000 give 5.
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

float Rng::Range(float min, float max) { return min + (max - min) * Value(); }

float Rng::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }

Rng& Random::Source() {
    static Rng rng(12345);
    return rng;
}

}  // namespace Engine
