// Base of the singleton scene components: one live instance, found in the loaded scenes when first asked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Corvane::Common {

/// A second instance destroys its own object when it wakes; a missing instance is looked for again on the
/// next read, so one loaded later is still found.
template <class T>
class Manager : public Engine::Component {
public:
    /// The instance: the stored one, else the first T in the loaded scenes (inactive ones too), else null.
    static T* Instance() {
        if (!_isInstanceCached || !_instance) {
            Engine::World* world = Engine::World::Current();
            SetInstance(world ? world->template FindObjectOfType<T>(true) : nullptr);
        }
        return _instance.Get();
    }
    /// Stores `instance`; cached only when it is not null.
    static void SetInstance(T* instance) {
        _instance = Engine::Ref<T>(instance);
        _isInstanceCached = instance != nullptr;
    }
    /// True while a live instance is stored.
    static bool HasInstance() { return static_cast<bool>(_instance); }

    /// Creation: a second instance removes its whole object; the first becomes the instance.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (HasInstance() && _instance.Get() != self) {
            GetWorld().Destroy(GetGameObject());
            return;
        }
        SetInstance(self);
        Initialize();
    }
    /// Destruction: the instance forgets itself.
    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) SetInstance(nullptr);
    }
    /// Quit: the instance is forgotten.
    void OnApplicationQuit() override { SetInstance(nullptr); }
    /// Runs once when this component becomes the instance.
    virtual void Initialize() {}

private:
    static inline Engine::Ref<T> _instance;
    static inline bool _isInstanceCached = false;
};

}  // namespace Corvane::Common
