// Per-object cache of component look-ups, on the object itself or among its ancestors.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Corvane::Common {

/// Remembers each look-up (found or absent) per object, type and kind, for the life of the scene. A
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
        table[obj.GetInstanceID()][type] = e;
    }
    template <class T>
    static T* Resolve(const Entry& e) {
        if (!e.id) return nullptr;
        Engine::Object* alive = Engine::Object::FindById(e.id);
        return alive && alive->IsAlive() ? static_cast<T*>(e.component) : nullptr;
    }

    Table _cache;
    Table _parentCache;
    int _lookups = 0;
};

}  // namespace Corvane::Common
