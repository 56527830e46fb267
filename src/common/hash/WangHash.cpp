/*
 * Mixes 32-bit integers and folds sequences into a running hash that starts at the seed, so
 * element order matters and an empty sequence returns the seed unchanged.
 */
#include "common/hash/WangHash.h"

uint32_t WangMix(uint32_t x) {
    x = (x ^ 61u ^ (x >> 16)) * 9u;
    x ^= x >> 4;
    x *= 0x27D4EB2Du;
    x ^= x >> 15;
    return x;
}

uint32_t WangHash::GetHash(std::span<const int32_t> data) const {
    uint32_t h = seed;
    for (int32_t e : data) h = WangMix(h ^ static_cast<uint32_t>(e));
    return h;
}

uint32_t WangDoubleHash::GetHash(std::span<const int32_t> data) const {
    uint32_t h = seed;
    for (int32_t e : data) h = WangMix(WangMix(h ^ static_cast<uint32_t>(e)));
    return h;
}
