// A 2D integer hash after the PCG-style rotate-and-add rounds.
#pragma once

#include "common/hash/HashFunction.h"

/// Unseeded hash of one or two integers; longer sequences use only their first two elements.
class PcgHash final : public HashFunction {
public:
    using HashFunction::GetHash;

    /// Three rounds of XOR, add and rotate over (i, j); the result is i XOR j.
    uint32_t GetHash(int32_t i, int32_t j) const override;
    /// Same as GetHash(i, 0).
    uint32_t GetHash(int32_t i) const override { return GetHash(i, 0); }
    /// Hash of (x, y) chained with z, so the third coordinate is not ignored.
    uint32_t GetHash(int32_t x, int32_t y, int32_t z) const override;
    /// GetHash(data[0]) for one element, else GetHash(data[0], data[1]); throws std::invalid_argument when
    /// empty.
    uint32_t GetHash(std::span<const int32_t> data) const override;
};
