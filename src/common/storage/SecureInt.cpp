#include "common/storage/SecureInt.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Corvane::Common {
namespace {
// The engine's uniform [0, 1] scaled to [0, 2^31), so a draw of exactly 1 stays in range.
int32_t DrawKey() {
    const double scaled = static_cast<double>(Engine::Random::Value()) * 2147483648.0;
    return static_cast<int32_t>(std::min(scaled, 2147483647.0));
}

int32_t Wrap(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}
}  // namespace

SecureInt::SecureInt() : _key(DrawKey()) {}

SecureInt::SecureInt(int32_t value) : _key(DrawKey()), _secureValue(value ^ _key) {}

SecureInt SecureInt::operator+(int32_t other) const {
    return SecureInt(Wrap(int64_t{Value()} + other));
}

SecureInt SecureInt::operator-(int32_t other) const {
    return SecureInt(Wrap(int64_t{Value()} - other));
}

}  // namespace Corvane::Common
