// A list of records kept in the persistent store under numbered keys ("key0", "key1", ...).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/storage/PersistentListData.h"
#include "common/storage/PersistentStorage.h"
#include "engine/core/Event.h"

namespace Corvane::Common {

/// Mirrors its elements into the store on every save and reloads them on every load. The store must outlive
/// it.
template <StorableRecord T>
class PersistentList {
public:
    /// A list backed by `storage`; call Init before use.
    explicit PersistentList(PersistentStorage& storage) : storage(storage) {}

    /// Raised before the elements are written into the store.
    Engine::Event<> Saving;
    /// Raised after the elements were reloaded from the store.
    Engine::Event<> Loaded;
    /// Raised before the elements are reloaded from the store.
    Engine::Event<> Loading;

    /// The elements; add, remove or reorder freely, the store sees them at the next save.
    std::vector<std::shared_ptr<T>>& List() { return _list; }

    /// Binds the list to `persistentStorageKey`, loads it and follows the store's saves and loads from now
    /// on.
    void Init(std::string persistentStorageKey) {
        _persistentStorageKey = std::move(persistentStorageKey);
        Load();
        _savingSubscription = PersistentStorage::Saving.Subscribe([this] { SaveElements(); });
        _loadedSubscription = PersistentStorage::Loaded.Subscribe([this] { Load(); });
    }

    /// Rebuilds the elements from the stored keys; keys whose records vanished are dropped from the index.
    void Load() {
        Loading.Raise();
        _list.clear();
        _data = storage.GetObject<PersistentListData>(_persistentStorageKey);
        if (_data) {
            std::erase_if(_data->keys, [this](const std::string& key) {
                std::shared_ptr<T> element = storage.GetObject<T>(key);
                if (!element) return true;
                _list.push_back(std::move(element));
                return false;
            });
        } else {
            _data = std::make_shared<PersistentListData>();
            storage.SetObject(_persistentStorageKey, _data);
        }
        Loaded.Raise();
    }

    /// Deletes the numbered element keys of the index from the store and empties the index.
    void DeleteElementsFromStorage() {
        if (!_data) return;
        for (size_t i = 0; i < _data->keys.size(); ++i)
            storage.DeleteKey(_persistentStorageKey + std::to_string(i));
        _data->keys.clear();
    }

    /// Writes every element under the list key followed by its position, and records those keys in the index.
    void SaveElements() {
        Saving.Raise();
        DeleteElementsFromStorage();
        if (!_data) return;
        for (size_t i = 0; i < _list.size(); ++i) {
            std::string key = _persistentStorageKey + std::to_string(i);
            storage.SetObject(key, _list[i]);
            _data->keys.push_back(std::move(key));
        }
    }

    /// The store the elements live in.
    PersistentStorage& storage;

private:
    std::vector<std::shared_ptr<T>> _list;
    std::string _persistentStorageKey;
    std::shared_ptr<PersistentListData> _data;
    Engine::Subscription _savingSubscription;
    Engine::Subscription _loadedSubscription;
};

}  // namespace Corvane::Common
