// A node of the scene: name, activation, layer, tag, a transform, children and components.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class World;

/// A scene object. Parents own their children; scenes own root objects; the world owns scenes.
class GameObject final : public Object {
public:
    ~GameObject() override;

    /// The object's name.
    const std::string& GetName() const { return _name; }
    /// Renames the object.
    void SetName(std::string name) { _name = std::move(name); }
    /// The object's tag ("Untagged" by default).
    const std::string& GetTag() const { return _tag; }
    /// Sets the tag.
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// True when the tag equals `tag`.
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    /// Layer index 0..31.
    int GetLayer() const { return _layer; }
    /// Sets the layer (0..31; other values are clamped).
    void SetLayer(int layer);

    /// The object's own active flag.
    bool ActiveSelf() const { return _activeSelf; }
    /// True when this object and all its ancestors are active (and the object is not being built).
    bool ActiveInHierarchy() const;
    /// Active in the hierarchy for an object whose parent is known to be (a walk down a tree): its own flag is
    /// set and it is not being built. Checks no ancestor.
    bool ActiveBelowActiveParent() const { return _activeSelf && !_building; }
    /// Activates or deactivates; components below get OnEnable/OnDisable on effective changes.
    void SetActive(bool active);

    /// The transform (position, rotation, scale, parent).
    Transform& GetTransform() { return _transform; }
    /// The transform (read-only).
    const Transform& GetTransform() const { return _transform; }
    /// The world this object lives in.
    World& GetWorld() const { return *_world; }
    /// The scene holding this object's root.
    Scene* GetScene() const;

    /// Adds a component of type T (constructed with `args`); it wakes at once when the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        AttachComponent(std::move(c), HooksOf<T>());
        return ref;
    }
    /// Adds an already constructed component; `hooks` says which per-frame hooks it overrides.
    Component& AttachComponent(std::unique_ptr<Component> component, uint8_t hooks);

    /// First component of type T on this object (destroyed ones are skipped). The latest answers are kept, per
    /// type, until a component is added or destroyed: a failed cast walks the whole class tree comparing type
    /// names, and interfaces and physics ask the same objects for the same types every frame.
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& l : _lookups)
            if (l.type == type) return static_cast<T*>(l.found);
        T* first = nullptr;
        for (const auto& c : _components)
            if (!c->_destroying)
                if ((first = dynamic_cast<T*>(c.get()))) break;
        // Kept as the pointer the cast produced (a cross cast to an interface may move it).
        _lookups[_nextLookup] = {type, const_cast<void*>(static_cast<const void*>(first))};
        _nextLookup = static_cast<uint8_t>((_nextLookup + 1) % _lookups.size());
        return first;
    }
    /// Every component of type T on this object, appended to `out`.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (!c->_destroying)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    /// First T on this object or a descendant (depth first); inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every T on this object and its descendants, appended to `out` in depth-first order.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        GetComponents(out);
        for (const auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
    }
    /// First T on this object or an ancestor.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (includeInactive || o->ActiveInHierarchy())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// Components in attachment order (including ones being destroyed this frame).
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return _components; }

    /// Parent object, or nullptr for a root.
    GameObject* GetParent() const { return _parent; }
    /// Children in sibling order.
    const std::vector<std::unique_ptr<GameObject>>& GetChildren() const { return _children; }
    /// Number of children.
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Child at `index` (nullptr when out of range).
    GameObject* GetChild(int index) const;
    /// Descendant by slash-separated path of names ("Body/Head"); nullptr when missing.
    GameObject* Find(std::string_view path) const;
    /// Re-parents under `parent` (nullptr: root of the current scene); keeps the world pose when asked.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    /// Position among siblings.
    int GetSiblingIndex() const;
    /// Moves to `index` among siblings (clamped).
    void SetSiblingIndex(int index);
    /// Moves to the end of the sibling list (drawn last in interfaces).
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    /// Moves to the front of the sibling list.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Slash-separated path of names from the root.
    std::string GetPath() const;
    /// Makes every component run Start again before its next Update (pooled object reuse).
    void ResetStartInChildren();

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name);

    /// Forgets the remembered look-ups (the component list or a component's destroyed flag changed).
    void ForgetLookups() const {
        _lookups = {};
        _nextLookup = 0;
    }
    /// One remembered GetComponent answer.
    struct Lookup {
        const std::type_info* type = nullptr;
        void* found = nullptr;
    };

    World* _world;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _building = false;  ///< under construction (template load): inactive until finished
    bool _destroying = false;
    Scene* _scene = nullptr;  ///< set on roots
    GameObject* _parent = nullptr;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    /// GetComponent's latest answers (nullptr answers too), kept in the object itself: no allocation, and the
    /// look-up reads memory the object's other fields share.
    mutable std::array<Lookup, 4> _lookups{};
    mutable uint8_t _nextLookup = 0;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine
