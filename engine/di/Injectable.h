// Base of every object that receives collaborators from the container: services and scene components.
#pragma once

#include <cstdint>

#include "engine/di/Injector.h"

namespace Engine {

/// Declares what an object needs (C++ has no reflection, so the object lists its own fields) and the hook
/// that runs once they are set. Components inherit it next to Component:
///   class Cannon : public Engine::Component, public Engine::Injectable { ... };
/// Each object is injected at most once in its life, whoever asks first (its binding's container at start-up,
/// the scene pass before its first frame, or a lazy look-up); copies start uninjected.
class Injectable {
public:
    virtual ~Injectable() = default;

    /// Fills the injected fields, e.g. `in.Get(_saveManager); in.Get(_uiCamera, "UI"); in.Optional(_ads);`.
    virtual void InjectFields(Injector& /*in*/) {}
    /// Runs once after InjectFields: read configuration and subscribe to other services here.
    virtual void Inject() {}
    /// True once Inject() has returned.
    bool IsInjected() const { return _injectState == State::Done; }

protected:
    Injectable() = default;
    Injectable(const Injectable&) {}
    Injectable& operator=(const Injectable&) { return *this; }

private:
    friend class Container;
    enum class State : uint8_t { Fresh, Injecting, Done };
    State _injectState = State::Fresh;
};

}  // namespace Engine
