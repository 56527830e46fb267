// An integer kept masked in memory, so scanning memory for the plain value (the coin balance) finds nothing.
#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Common {

/// Holds value XOR key with a key drawn per instance. Not a checksum: a changed masked word reads back
/// changed.
class SecureInt {
public:
    /// Draws a key; the value is meaningful only after SetValue.
    SecureInt();
    /// Draws a key and stores `value` masked.
    explicit SecureInt(int32_t value);

    /// The unmasked value.
    int32_t Value() const { return _key ^ _secureValue; }
    /// Stores `value` masked with the current key.
    void SetValue(int32_t value) { _secureValue = value ^ _key; }

    /// A new instance (new key) holding the sum, wrapping around at 32 bits.
    SecureInt operator+(int32_t other) const;
    /// A new instance (new key) holding the difference, wrapping around at 32 bits.
    SecureInt operator-(int32_t other) const;
    /// The unmasked value.
    explicit operator int32_t() const { return Value(); }
    /// The unmasked value in decimal.
    std::string ToString() const { return std::to_string(Value()); }

private:
    int32_t _key;
    int32_t _secureValue = 0;
};

}  // namespace Corvane::Common
