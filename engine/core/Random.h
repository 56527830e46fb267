// Seedable random numbers; the global source makes headless runs repeat exactly for one seed.
#pragma once

#include <cstdint>

namespace Engine {

/// A small fast generator (PCG32). Same seed, same sequence, on every platform.
class Rng {
public:
    /// Starts the sequence for `seed`.
    explicit Rng(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    /// Restarts the sequence for `seed`.
    void Seed(uint64_t seed);
    /// Next 32 random bits.
    uint32_t Next();
    /// Integer in [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);
    /// Float in [min, max].
    float Range(float min, float max);
    /// Float in [0, 1].
    float Value();

private:
    uint64_t _state = 0;
    uint64_t _inc = 0;
};

/// The engine's global random source.
class Random {
public:
    /// Re-seeds the global source.
    static void InitState(uint64_t seed) { Source().Seed(seed); }
    /// Integer in [min, maxExclusive).
    static int Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
    /// Float in [min, max].
    static float Range(float min, float max) { return Source().Range(min, max); }
    /// Float in [0, 1].
    static float Value() { return Source().Value(); }
    /// The generator behind the static calls.
    static Rng& Source();
};

}  // namespace Engine
