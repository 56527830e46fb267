// Base of everything that lives in a world: a unique instance id and a liveness registry for weak refs.
#pragma once

#include <cstdint>

namespace Engine {

/// Something with an instance id. Ids are unique for the process lifetime and never reused.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique id of this object (positive).
    int GetInstanceID() const { return _instanceId; }
    /// False once the object was destroyed (Destroy ran or DestroyImmediate), even if memory is not yet freed.
    bool IsAlive() const { return !_destroyed; }
    /// Looks up a live object by id; nullptr when destroyed or unknown.
    static Object* FindById(int instanceId);

protected:
    Object();
    /// Marks the object destroyed so weak references stop resolving to it.
    void MarkDestroyed();

private:
    int _instanceId;
    bool _destroyed = false;
};

/// A weak, id-checked reference: Get() returns nullptr once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    /// References `target` (may be nullptr).
    Ref(T* target) : _id(target ? static_cast<const Object*>(target)->GetInstanceID() : 0), _ptr(target) {}
    /// The target while it is alive, else nullptr.
    T* Get() const {
        if (!_id) return nullptr;
        Object* o = Object::FindById(_id);
        return o && o->IsAlive() ? _ptr : nullptr;
    }
    /// Same as Get().
    T* operator->() const { return Get(); }
    /// True while the target is alive.
    explicit operator bool() const { return Get() != nullptr; }
    /// Forgets the target.
    void Reset() { _id = 0; _ptr = nullptr; }

private:
    int _id = 0;
    T* _ptr = nullptr;
};

}  // namespace Engine
