// xxHash32 of integer sequences (the game's stable per-level and per-position randomness).
#pragma once

#include "common/hash/HashFunction.h"

/// XXH32 over the little-endian bytes of the integers, with a fixed seed.
class XXHash final : public HashFunction {
public:
    using HashFunction::GetHash;

    /// Hashes with `seed` as the XXH32 seed.
    explicit XXHash(uint32_t seed) : seed(seed) {}

    /// XXH32 of the 4·n bytes of the integers.
    uint32_t GetHash(std::span<const int32_t> buf) const override;
    /// XXH32 of the 4 bytes of one integer (same as the one-element sequence).
    uint32_t GetHash(int32_t buf) const override;

    /// The XXH32 seed.
    uint32_t seed;
};
