/*
 * Hashes integer coordinates to 32 bits by stirring two values through three rounds of XOR, add
 * and shift. The one-integer, three-integer and span overloads all reduce to the two-integer one.
 */
#include "common/hash/PcgHash.h"

#include <stdexcept>

namespace {
// Signed 32-bit semantics: arithmetic right shift, wrap-around addition (done unsigned to avoid overflow UB).
int32_t Rot(int32_t x, int b) {
    return (x << b) ^ (x >> ((32 - b) % 32));
}

int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr auto K1 = static_cast<int32_t>(0xCAFEBABEu);
constexpr auto K2 = static_cast<int32_t>(0xFACEB00Cu);
constexpr auto K3 = static_cast<int32_t>(0xDEADBEEFu);
constexpr auto K4 = static_cast<int32_t>(0x8BADF00Du);
}  // namespace

uint32_t PcgHash::GetHash(int32_t i, int32_t j) const {
    for (int round = 0; round < 3; ++round) {
        i = Rot(Add(i ^ K1, j ^ K2), 23);
        // Uses the i just updated above, so swapping these two lines changes every hash.
        j = Rot(Add(i ^ K3, j ^ K4), 5);
    }
    return static_cast<uint32_t>(i ^ j);
}

uint32_t PcgHash::GetHash(int32_t x, int32_t y, int32_t z) const {
    return GetHash(static_cast<int32_t>(GetHash(x, y)), z);
}

uint32_t PcgHash::GetHash(std::span<const int32_t> data) const {
    if (data.empty()) throw std::invalid_argument("PcgHash needs at least one integer");
    return data.size() == 1 ? GetHash(data[0]) : GetHash(data[0], data[1]);
}
