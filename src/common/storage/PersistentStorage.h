// The game's durable key/value store: typed values in memory, one scrambled JSON file on disk.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "common/storage/RecordTypes.h"
#include "common/storage/StoredValue.h"
#include "engine/core/Event.h"

namespace Corvane::Common {

/// 100-nanosecond ticks, the unit dates are stored in.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
/// A UTC date with tick resolution.
using Date = std::chrono::time_point<std::chrono::system_clock, Ticks>;
/// The smallest date, 0001-01-01T00:00:00 (tick 0).
inline constexpr Date MinDate = Date(std::chrono::sys_days(std::chrono::year(1) / 1 / 1));

/// Loads "localData.dat" from the data folder when built; Save() writes the whole store back. Saving goes
/// through a temporary file renamed over the old one, so a crash mid-save leaves the previous save intact.
/// A file that cannot be read as a save is moved aside with one warning, as "localData.dat.bad" or, when
/// that is taken, "localData.dat.bad.1", ".bad.2"..., and the store starts empty; when it cannot be moved
/// aside, saving is disabled for the run so it is never overwritten. Main thread only.
class PersistentStorage {
public:
    /// Top-level member holding the entries.
    static constexpr std::string_view StorageKey = "__storage";
    /// Top-level member listing the keys whose values are lists of texts.
    static constexpr std::string_view StringListsKey = "__meta_string_lists";
    /// Top-level member listing the keys whose values are 32-bit integers.
    static constexpr std::string_view IntsKey = "__ints";
    /// Top-level member listing the keys whose values are records.
    static constexpr std::string_view ObjectsKey = "__objects";
    /// Tag of this store's log lines.
    static constexpr std::string_view LogTag = "PersistentStorage";
    /// Unreadable saves kept aside at most (".bad" to ".bad.<n-1>"); past that saving is disabled instead.
    static constexpr int kMaxBadCopies = 1000;

    /// Raised at the start of every save (persistent lists write their elements then). Shared by all stores.
    static inline Engine::Event<> Saving;
    /// Raised at the end of every load, including the one in the constructor and the one in Clear().
    static inline Engine::Event<> Loaded;

    /// Creates the store and loads the file. Throws std::system_error when an existing file cannot be read.
    PersistentStorage();
    ~PersistentStorage();
    PersistentStorage(const PersistentStorage&) = delete;
    PersistentStorage& operator=(const PersistentStorage&) = delete;

    /// The data folder joined with the file name.
    std::filesystem::path LocalFilePath() const;

    /// Whether `key` has an entry.
    bool HasKey(std::string_view key) const;
    /// The stored boolean, else `defaultValue`.
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    /// Stores a boolean.
    void SetBool(std::string_view key, bool value);
    /// The stored value converted to a 32-bit integer (integers saturate, doubles round half to even, numeric
    /// text is parsed, booleans are 0/1), else `defaultValue`.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    /// GetInt limited to [min, max]: a stored value outside it (a damaged or hand-edited save) is clamped,
    /// stored back clamped and reported once with a warning naming the key.
    int32_t GetIntInRange(std::string_view key, int32_t defaultValue, int32_t min, int32_t max);
    /// Stores a 32-bit integer and remembers the key as an int key.
    void SetInt(std::string_view key, int32_t value);
    /// The stored integer widened to 64 bits, else `defaultValue`.
    int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const;
    /// Stores a 64-bit integer.
    void SetLong(std::string_view key, int64_t value);
    /// The stored number as a 32-bit float, else `defaultValue`.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    /// Stores a 32-bit float.
    void SetFloat(std::string_view key, float value);
    /// The stored text, else `defaultValue`.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// Stores a text.
    void SetString(std::string_view key, std::string value);
    /// The stored list itself (changes to it are stored), or nullptr when absent or not a list of texts.
    std::shared_ptr<StringList> GetStringList(std::string_view key) const;
    /// Stores `value` itself (not a copy) and remembers the key as a list key.
    void SetStringList(std::string_view key, std::shared_ptr<StringList> value);
    /// Stores the date's tick count with SetLong.
    void SetDate(std::string_view key, Date date);
    /// The date of the stored tick count, else `defaultValue`.
    Date GetDate(std::string_view key, Date defaultValue = MinDate) const;

    /// Stores a record (shared with the caller) and remembers the key as a record key; nullptr stores null.
    template <StorableRecord T>
    void SetObject(std::string_view key, std::shared_ptr<T> value);
    /// The stored record if it is a T, else nullptr.
    template <StorableRecord T>
    std::shared_ptr<T> GetObject(std::string_view key);
    /// Sets `obj` to the record under `saveKey`, storing a new default one when there is none. With
    /// `reloaded`, every later load fetches (or recreates) the record and passes it on.
    template <StorableRecord T>
    void RegisterObject(std::string_view saveKey, std::shared_ptr<T>& obj,
                        std::function<void(std::shared_ptr<T>)> reloaded = {});

    /// Removes the entry and forgets the key as a record key (it stays an int or list key if it was one).
    void DeleteKey(std::string_view key);
    /// Deletes the file and starts over empty (Loaded is raised). Throws std::system_error if it cannot be
    /// deleted.
    void Clear();
    /// Writes the whole store. Throws std::system_error on a file-system failure or while saving is
    /// disabled; the old file and the in-memory store are then unchanged.
    void Save();
    /// Why the latest save failed; empty when it succeeded or none was tried. Progress is safe on disk
    /// exactly when this is empty after the last change was saved.
    const std::string& SaveError() const { return _saveError; }
    /// Why saving is disabled for this run (an unreadable save that could not be moved aside); empty when
    /// saving works.
    const std::string& SavingDisabled() const { return _savingDisabled; }
    /// Whether `key` names one of the document's own sections ("__storage" and the three key lists).
    static bool IsSectionName(std::string_view key) {
        return key == StorageKey || key == StringListsKey || key == IntsKey || key == ObjectsKey;
    }
    /// Reads the file into the store (entries in the file win) and raises Loaded.
    void Load();

    /// Application pause handler: saves when going to the background (`paused` true). Errors are logged.
    void OnApplicationPause(bool paused);
    /// Application quit handler: always saves. Errors are logged.
    void OnApplicationQuit();

private:
    using Entries = std::map<std::string, StoredValue, std::less<>>;

    void Initialize();
    void LoadLocalFile(const std::filesystem::path& path);
    bool HandleLoad(std::string_view text);
    void FinishLoadProcess();
    void SetValue(std::string_view key, StoredValue value);
    const StoredValue* Find(std::string_view key) const;
    void SaveOrLog();
    void WriteDocument();
    // Rebuilds the record boxed in `text` when its type is registered (and, with `wanted`, is that type).
    static std::optional<StoredRecord> Unbox(const std::string& text, const std::type_index* wanted);
    static StoredValue Box(const StoredRecord& record);

    std::string _localFileName;
    Entries _storage;
    std::set<std::string, std::less<>> _stringLists;
    std::set<std::string, std::less<>> _ints;
    std::set<std::string, std::less<>> _objects;
    bool _initialized = false;
    std::string _saveError;
    std::string _savingDisabled;
};

template <StorableRecord T>
void PersistentStorage::SetObject(std::string_view key, std::shared_ptr<T> value) {
    const RecordType& type = RecordTypes::Register<T>();
    _objects.emplace(key);
    if (value)
        SetValue(key, StoredValue{StoredRecord{type.type, std::move(value)}});
    else
        SetValue(key, StoredValue{});
}

template <StorableRecord T>
std::shared_ptr<T> PersistentStorage::GetObject(std::string_view key) {
    const RecordType& type = RecordTypes::Register<T>();
    auto it = _storage.find(key);
    if (it == _storage.end()) return nullptr;
    // A record loaded before its type was first used is still text; it is rebuilt on the first typed request.
    if (const auto* text = it->second.As<std::string>(); text && _objects.contains(key)) {
        if (std::optional<StoredRecord> record = Unbox(*text, &type.type))
            it->second.data = std::move(*record);
    }
    const auto* record = it->second.As<StoredRecord>();
    if (!record || record->type != type.type) return nullptr;
    return std::static_pointer_cast<T>(record->object);
}

template <StorableRecord T>
void PersistentStorage::RegisterObject(std::string_view saveKey, std::shared_ptr<T>& obj,
                                       std::function<void(std::shared_ptr<T>)> reloaded) {
    obj = GetObject<T>(saveKey);
    if (!obj) {
        obj = std::make_shared<T>();
        SetObject(saveKey, obj);
    }
    if (!reloaded) return;
    Loaded.Add(
        [this, key = std::string(saveKey), reloaded = std::move(reloaded)] {
            std::shared_ptr<T> record = GetObject<T>(key);
            if (!record) {
                record = std::make_shared<T>();
                SetObject(key, record);
            }
            reloaded(record);
        },
        this);
}

}  // namespace Corvane::Common
