/*
 * Implements the fixed-arity hashes by packing their arguments, in order, into a local array and
 * calling the sequence overload that derived classes supply.
 */
#include "common/hash/HashFunction.h"

uint32_t HashFunction::GetHash(int32_t data) const {
    const int32_t buf[] = {data};
    return GetHash(std::span<const int32_t>(buf));
}

uint32_t HashFunction::GetHash(int32_t x, int32_t y) const {
    const int32_t buf[] = {x, y};
    return GetHash(std::span<const int32_t>(buf));
}

uint32_t HashFunction::GetHash(int32_t x, int32_t y, int32_t z) const {
    const int32_t buf[] = {x, y, z};
    return GetHash(std::span<const int32_t>(buf));
}
