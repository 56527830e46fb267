/*
 * Feeds integers to XXH32 as little-endian bytes, so a given seed and input hash alike on machines
 * of either byte order.
 */
#include "common/hash/XXHash.h"

#include <xxhash.h>
#include <bit>
#include <vector>

namespace {
void PutLittleEndian(uint8_t* out, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    // 0x01020304 is written as 04 03 02 01.
    for (int b = 0; b < 4; ++b) out[b] = static_cast<uint8_t>(v >> (8 * b));
}
}  // namespace

uint32_t XXHash::GetHash(std::span<const int32_t> buf) const {
    // Little-endian memory already has the wanted byte order, so the span is hashed in place
    // without a copy.
    if constexpr (std::endian::native == std::endian::little) {
        return XXH32(buf.data(), buf.size_bytes(), seed);
    } else {
        std::vector<uint8_t> bytes(buf.size_bytes());
        for (size_t i = 0; i < buf.size(); ++i) PutLittleEndian(bytes.data() + 4 * i, buf[i]);
        return XXH32(bytes.data(), bytes.size(), seed);
    }
}

uint32_t XXHash::GetHash(int32_t buf) const {
    uint8_t bytes[4];
    PutLittleEndian(bytes, buf);
    return XXH32(bytes, sizeof bytes, seed);
}
