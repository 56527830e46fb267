// Base of the deterministic integer hashes: one array form plus fixed-arity shortcuts.
#pragma once

#include <cstdint>
#include <span>

/// A deterministic hash of 32-bit integers to an unsigned 32-bit value.
class HashFunction {
public:
    virtual ~HashFunction() = default;

    /// Hash of a sequence of integers.
    virtual uint32_t GetHash(std::span<const int32_t> data) const = 0;
    /// Hash of one integer; by default the hash of a one-element sequence.
    virtual uint32_t GetHash(int32_t data) const;
    /// Hash of a 2D position; by default the hash of the sequence {x, y}.
    virtual uint32_t GetHash(int32_t x, int32_t y) const;
    /// Hash of a 3D position; by default the hash of the sequence {x, y, z}.
    virtual uint32_t GetHash(int32_t x, int32_t y, int32_t z) const;
};
