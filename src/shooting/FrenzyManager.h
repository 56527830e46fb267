// The frenzy mode as the game flow drives it: whether a frenzy runs, and its volley inputs.
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Corvane {

/// The frenzy service.
class FrenzyManager : public Engine::Injectable {
public:
    /// A complete volley is about to be fired.
    Engine::Event<> OnFrenzyCharging;

    /// True while a frenzy runs (its shots are free).
    virtual bool IsFrenzyActive() const = 0;
    /// One volley input was given (frenzy or multishot booster).
    virtual void OnFrenzyTargetSelected() = 0;
};

}  // namespace Corvane
