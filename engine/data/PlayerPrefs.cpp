#include "engine/data/PlayerPrefs.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"

namespace Engine {
namespace {
std::optional<Json> g_values;

std::filesystem::path File() { return Paths::DataDir() / "playerprefs.json"; }

Json& Values() {
    if (!g_values) {
        g_values = Json::object();
        if (auto text = ReadFile(File())) {
            try {
                Json parsed = Json::parse(*text);
                if (parsed.is_object()) g_values = std::move(parsed);
                else Log::Warning("player settings file is not an object; starting empty");
            } catch (const Json::parse_error& e) {
                Log::Warning(std::string("player settings file unreadable; starting empty: ") + e.what());
            }
        }
    }
    return *g_values;
}

template <class T>
T Get(const std::string& key, const T& fallback, bool (Json::*is)() const noexcept) {
    const Json& v = Values();
    auto it = v.find(key);
    return it != v.end() && ((*it).*is)() ? it->get<T>() : fallback;
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int fallback) { return Get<int>(key, fallback, &Json::is_number_integer); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Values()[key] = value; }
float PlayerPrefs::GetFloat(const std::string& key, float fallback) { return Get<float>(key, fallback, &Json::is_number); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Values()[key] = value; }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    return Get<std::string>(key, fallback, &Json::is_string);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }
bool PlayerPrefs::HasKey(const std::string& key) { return Values().contains(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Values().erase(key); }
void PlayerPrefs::DeleteAll() { Values() = Json::object(); }

bool PlayerPrefs::Save() {
    std::string error;
    if (WriteFileAtomic(File(), Values().dump(2), &error)) return true;
    Log::Error("cannot save player settings: " + error);
    return false;
}

void PlayerPrefs::Reload() { g_values.reset(); }

}  // namespace Engine
