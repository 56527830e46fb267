// Record types the storage tests keep in the store.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "TempDataDir.h"
#include "common/storage/StorageJson.h"
#include "common/storage/Util.h"

namespace Corvane::Common::Testing {

struct ChestRecord {
    static constexpr std::string_view RecordTypeName = "Tests::ChestRecord";
    std::string name;
    int opened = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChestRecord, name, opened)

// A record whose JSON form cannot be produced.
struct BrokenRecord {
    static constexpr std::string_view RecordTypeName = "Tests::BrokenRecord";
};
inline void to_json(nlohmann::json&, const BrokenRecord&) {
    throw std::runtime_error("cannot write");
}
inline void from_json(const nlohmann::json&, BrokenRecord&) {}

/// The save document as plain JSON text.
inline std::string ReadDocument(const std::filesystem::path& file) {
    return Util::XOREncryptOrDecrypt(ReadBytes(file), Util::EffectiveKey(BB_STORAGE_KEY));
}

/// Writes `json` as a save file, scrambled like the game does.
inline void WriteDocument(const std::filesystem::path& file, std::string_view json) {
    WriteBytes(file, Util::XOREncryptOrDecrypt(json, Util::EffectiveKey(BB_STORAGE_KEY)));
}

}  // namespace Corvane::Common::Testing
