// Scrambling, text/byte and digest helpers behind the save file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/storage/StoredValue.h"

namespace Corvane::Common {

/// Static helpers used by the persistent store.
class Util {
public:
    Util() = delete;

    /// output[i] = text[i] XOR key[i mod key length]; applying it twice restores the text. Works on bytes,
    /// which are the text's characters for the ASCII documents the store writes. Throws std::invalid_argument
    /// for an empty key.
    static std::string XOREncryptOrDecrypt(std::string_view text, std::string_view key);
    /// The JSON text of `obj`, scrambled with the effective key (`key` mixed with the build's key-mixing
    /// digits).
    static std::string SerializeAndEncrypt(const StoredValue& obj, std::string_view key);
    /// Undoes SerializeAndEncrypt; nothing for empty data or anything that does not unscramble to valid JSON.
    static std::optional<StoredValue> DeserializeAndDecrypt(std::string_view data, std::string_view key);
    /// The key that actually scrambles: `key` XOR the key-mixing digits, cycled.
    static std::string EffectiveKey(std::string_view key);
    /// UTF-8 bytes of a text.
    static std::vector<uint8_t> ToBytes(std::string_view text);
    /// Text from UTF-8 bytes.
    static std::string FromBytes(std::span<const uint8_t> bytes);
    /// MD5 of the UTF-8 bytes as 32 lowercase hex digits.
    static std::string Md5Sum(std::string_view strToEncrypt);
};

}  // namespace Corvane::Common
