// Per-object cache of component look-ups, on the object itself or among its ancestors.
#pragma once

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Corvane::Common {

/// Remembers each look-up (found or absent) per object, type and kind, while the object exists. A
/// recorded absence stays: a component added later is not seen through the cache. A cached component that
/// is destroyed reads as absent.
class ComponentCache {
public:
    /// The cached entry for (obj, T), else a fresh look-up on the object.
    template <class T>
    T* GetComponent(const Engine::GameObject& obj) {
        if (const Entry* e = Find(_cache, obj, typeid(T))) return Resolve<T>(*e);
        return GetAndCacheComponent<T>(obj);
    }
    /// Looks T up on the object, records the result and returns it.
    template <class T>
    T* GetAndCacheComponent(const Engine::GameObject& obj) {
        T* found = obj.GetComponent<T>();
        Store(_cache, obj, typeid(T), found);
        return found;
    }
    /// Records the look-up result of T on the object.
    template <class T>
    void CacheComponent(const Engine::GameObject& obj) {
        GetAndCacheComponent<T>(obj);
    }
    /// Records `component` as the object's T.
    template <class T>
    void CacheComponent(const Engine::GameObject& obj, T* component) {
        Store(_cache, obj, typeid(T), component);
    }
    /// The cached entry of the ancestor look-up, else a fresh one (the object first, then its ancestors).
    template <class T>
    T* GetComponentInParent(const Engine::GameObject& obj) {
        if (const Entry* e = Find(_parentCache, obj, typeid(T))) return Resolve<T>(*e);
        return GetAndCacheComponentInParent<T>(obj);
    }
    /// Looks T up on the object and its ancestors (nearest first, inactive ones too), records and returns it.
    template <class T>
    T* GetAndCacheComponentInParent(const Engine::GameObject& obj) {
        T* found = obj.GetComponentInParent<T>(true);
        Store(_parentCache, obj, typeid(T), found);
        return found;
    }
    /// Records the ancestor look-up result of T.
    template <class T>
    void CacheComponentInParent(const Engine::GameObject& obj) {
        GetAndCacheComponentInParent<T>(obj);
    }
    /// Records `component` as the ancestor look-up result of T.
    template <class T>
    void CacheComponentInParent(const Engine::GameObject& obj, T* component) {
        Store(_parentCache, obj, typeid(T), component);
    }
    /// Number of entries recorded so far (every look-up not answered from the cache records one).
    int LookupCount() const { return _lookups; }
    /// Number of objects with recorded look-ups (diagnostics and tests).
    size_t ObjectCount() const { return _cache.size() + _parentCache.size(); }

private:
    struct Entry {
        int id = 0;                         ///< instance id of the component, 0 for a recorded absence
        Engine::Component* component = nullptr;
    };
    using Table = std::unordered_map<int, std::unordered_map<std::type_index, Entry>>;

    static const Entry* Find(const Table& table, const Engine::GameObject& obj, std::type_index type) {
        auto o = table.find(obj.GetInstanceID());
        if (o == table.end()) return nullptr;
        auto t = o->second.find(type);
        return t == o->second.end() ? nullptr : &t->second;
    }
    template <class T>
    void Store(Table& table, const Engine::GameObject& obj, std::type_index type, T* component) {
        ++_lookups;
        Entry e;
        if (component) {
            e.component = component;
            e.id = component->GetInstanceID();
        }
        DropDeadObjects(table, &table == &_cache ? _cachePurgeAt : _parentCachePurgeAt);
        table[obj.GetInstanceID()][type] = e;
    }
    /// Drops the entries of objects that no longer exist whenever a table has doubled since the last time:
    /// ids are never reused, so those entries can never be hit again, and a long run creates thousands of
    /// castle pieces a level.
    static void DropDeadObjects(Table& table, size_t& purgeAt) {
        if (table.size() < purgeAt) return;
        std::erase_if(table, [](const auto& entry) { return Engine::Object::FindById(entry.first) == nullptr; });
        purgeAt = std::max<size_t>(kMinPurgeSize, table.size() * 2);
    }
    template <class T>
    static T* Resolve(const Entry& e) {
        if (!e.id) return nullptr;
        Engine::Object* alive = Engine::Object::FindById(e.id);
        return alive && alive->IsAlive() ? static_cast<T*>(e.component) : nullptr;
    }

    static constexpr size_t kMinPurgeSize = 1024;

    Table _cache;
    Table _parentCache;
    size_t _cachePurgeAt = kMinPurgeSize;
    size_t _parentCachePurgeAt = kMinPurgeSize;
    int _lookups = 0;
};

}  // namespace Corvane::Common
