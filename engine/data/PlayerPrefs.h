// The engine's small key-value store for player settings, kept in its own file in the data folder.
#pragma once

#include <string>

namespace Engine {

/// Player settings ("playerprefs.json" in the data folder). Values are written to disk on Save(), which is
/// atomic; the game saves on pause and quit.
class PlayerPrefs {
public:
    /// Integer value of `key`, or `fallback`.
    static int GetInt(const std::string& key, int fallback = 0);
    /// Sets an integer value.
    static void SetInt(const std::string& key, int value);
    /// Float value of `key`, or `fallback`.
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    /// Sets a float value.
    static void SetFloat(const std::string& key, float value);
    /// String value of `key`, or `fallback`.
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    /// Sets a string value.
    static void SetString(const std::string& key, const std::string& value);
    /// True when `key` has a value.
    static bool HasKey(const std::string& key);
    /// Removes one key.
    static void DeleteKey(const std::string& key);
    /// Removes every key.
    static void DeleteAll();
    /// Writes the file now (atomically); false when the write failed (logged).
    static bool Save();
    /// Drops the in-memory values so the next read reloads the file (data folder changed, tests).
    static void Reload();
};

}  // namespace Engine
