/*
 * Turns stored values into scrambled save text and back, with byte and digest helpers beside that.
 * Saving writes JSON and then applies a repeating-key XOR; loading applies the same XOR and then
 * parses, so both sides must derive the same effective key.
 */
#include "common/storage/Util.h"

#include <openssl/evp.h>
#include <memory>
#include <stdexcept>

#include "common/storage/StorageJson.h"

namespace Corvane::Common {
namespace {
constexpr std::string_view KeyMix = BB_KEY_MIX;

constexpr bool AllDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}
static_assert(KeyMix.size() == 3 && AllDigits(KeyMix), "BB_KEY_MIX must be three ASCII digits");
}  // namespace

std::string Util::XOREncryptOrDecrypt(std::string_view text, std::string_view key) {
    // The loop below takes the index modulo the key length, which must not be zero.
    if (key.empty()) throw std::invalid_argument("XOR key must not be empty");
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
    return out;
}

std::string Util::EffectiveKey(std::string_view key) {
    // Here the caller's key is the text and KeyMix the repeating key, so the result keeps the
    // caller's key length; an empty key stays empty and makes the scrambling call throw.
    return XOREncryptOrDecrypt(key, KeyMix);
}

std::string Util::SerializeAndEncrypt(const StoredValue& obj, std::string_view key) {
    return XOREncryptOrDecrypt(WriteJson(obj), EffectiveKey(key));
}

std::optional<StoredValue> Util::DeserializeAndDecrypt(std::string_view data, std::string_view key) {
    // Returning before the key is used means empty data gives nothing even with an empty key.
    if (data.empty()) return std::nullopt;
    return ReadJson(XOREncryptOrDecrypt(data, EffectiveKey(key)));
}

std::vector<uint8_t> Util::ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string Util::FromBytes(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string Util::Md5Sum(std::string_view strToEncrypt) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), strToEncrypt.data(), strToEncrypt.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        throw std::runtime_error("MD5 is not available from libcrypto");
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first: byte 0x3A becomes "3a".
        out += Hex[digest[i] >> 4];
        out += Hex[digest[i] & 0xF];
    }
    return out;
}

}  // namespace Corvane::Common
