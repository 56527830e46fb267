// Thomas Wang's 32-bit integer mix as a seeded hash, applied once (WangHash) or twice (WangDoubleHash).
#pragma once

#include "common/hash/HashFunction.h"

/// Thomas Wang's 32-bit integer hash (logical shifts, wrap-around multiply).
uint32_t WangMix(uint32_t x);

/// Seeded hash built on one Wang mix per step.
class WangHash final : public HashFunction {
public:
    using HashFunction::GetHash;

    /// Derives the seed as the mix of `seedValue`.
    explicit WangHash(uint32_t seedValue) : seed(WangMix(seedValue)) {}

    /// The unseeded mix of `data`.
    static uint32_t GetHashOfInt(int32_t data) { return WangMix(static_cast<uint32_t>(data)); }
    /// Mix of `data` XOR the seed.
    uint32_t GetHash(int32_t data) const override { return WangMix(static_cast<uint32_t>(data) ^ seed); }
    /// Starting from the seed, each element is XORed in and mixed.
    uint32_t GetHash(std::span<const int32_t> data) const override;

    /// The derived seed.
    uint32_t seed;
};

/// The same as WangHash with the mix applied twice everywhere.
class WangDoubleHash final : public HashFunction {
public:
    using HashFunction::GetHash;

    /// Derives the seed as the double mix of `seedValue`.
    explicit WangDoubleHash(uint32_t seedValue) : seed(WangMix(WangMix(seedValue))) {}

    /// The unseeded double mix of `data`.
    static uint32_t GetHashOfInt(int32_t data) { return WangMix(WangMix(static_cast<uint32_t>(data))); }
    /// Double mix of `data` XOR the seed.
    uint32_t GetHash(int32_t data) const override {
        return WangMix(WangMix(static_cast<uint32_t>(data) ^ seed));
    }
    /// Starting from the seed, each element is XORed in and double-mixed.
    uint32_t GetHash(std::span<const int32_t> data) const override;

    /// The derived seed.
    uint32_t seed;
};
