// Relays the firing frame of the cannon's animations to the cannon.
#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Corvane {

/// Sits next to the Animator of an animated cannon model; its clips call "Shooted" at the firing frame.
class CannonAnimationEvents : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    CannonAnimationEvents();

    /// The firing frame was reached.
    Engine::Event<> OnShooted;

    /// Called by the "Shoot" and "Perfect" clips.
    void Shooted() { OnShooted.Raise(); }
};

}  // namespace Corvane
