/*
 * Keeps player settings in one JSON object in memory, loaded from disk on first use. Getters,
 * setters and deletions go through the accessor that does this loading, and changes stay in memory
 * until a save writes the whole object. A typed getter returns the caller's fallback when the key
 * is missing or holds an unsuitable value.
 */
#include "engine/data/PlayerPrefs.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/JsonReader.h"
#include "engine/data/LoadError.h"

namespace Engine {
namespace {
// Empty means not loaded yet, which differs from a loaded object that has no keys.
std::optional<Json> g_values;

std::filesystem::path File() { return Paths::DataDir() / "playerprefs.json"; }

Json& Values() {
    if (!g_values) {
        // Stored before the read, so a missing or malformed file leaves an empty object and is not
        // tried again until Reload.
        g_values = Json::object();
        if (auto text = ReadFile(File())) {
            try {
                Json parsed = ParseJson(*text, File().string());
                if (parsed.is_object()) g_values = std::move(parsed);
                else Log::Warning(File().string() + ": player settings are not an object; using defaults");
            } catch (const LoadError& e) {
                Log::Warning(std::string(e.what()) + "; using default player settings");
            }
        }
    }
    return *g_values;
}

// The pointer leads into the shared object, so use it before any set, delete or reload can
// invalidate it.
const Json* Find(const std::string& key) {
    const Json& v = Values();
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
    // Only integers that fit: a hand-edited 1e19 must not wrap into some other value.
    const Json* v = Find(key);
    if (!v || !v->is_number_integer()) return fallback;
    // The parser stores non-negative integers as unsigned, so each form needs its own range check:
    // 3000000000 exceeds 2147483647 and yields the fallback.
    if (v->is_number_unsigned()) {
        const auto u = v->get<uint64_t>();
        return u <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : fallback;
    }
    const auto i = v->get<int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? static_cast<int>(i) : fallback;
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Values()[key] = value; }
float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
    const Json* v = Find(key);
    if (!v || !v->is_number()) return fallback;
    const double d = v->get<double>();
    // 1e300 fits a double but not a float, so it yields the fallback; NaN does too, since its
    // comparison is false.
    return std::abs(d) <= std::numeric_limits<float>::max() ? static_cast<float>(d) : fallback;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) { Values()[key] = value; }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    const Json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }
bool PlayerPrefs::HasKey(const std::string& key) { return Values().contains(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Values().erase(key); }
// Resetting the optional instead would make the next access load the old keys from disk again.
void PlayerPrefs::DeleteAll() { Values() = Json::object(); }

bool PlayerPrefs::Save() {
    std::string error;
    // Invalid UTF-8 in a value is written as U+FFFD rather than failing the whole save.
    if (WriteFileAtomic(File(), Values().dump(2, ' ', false, Json::error_handler_t::replace), &error)) return true;
    Log::Error("cannot save player settings: " + error);
    return false;
}

// Changes not yet saved are lost.
void PlayerPrefs::Reload() { g_values.reset(); }

}  // namespace Engine
